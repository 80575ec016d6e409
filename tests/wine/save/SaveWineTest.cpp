// The save's whole-file replacement on the real system while another program acts on the names
// or holds the target open. The other program acts at a chosen call of the save: the system
// the save runs on passes every call to the real one and runs the action just before it.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "system/WholeFile.h"
#include "system/win32/Win32System.h"
#include "tests/wine/support/MessagePump.h"
#include "tests/wine/support/SystemText.h"
#include "tests/wine/support/WineHost.h"

namespace {

using winetest::SystemText;
using winetest::WaitFor;

// The real system, with an action run before the nth call of one name.
class ActedOnFiles final : public sys::IFiles, public sys::IClock {
 public:
  void Before(std::string call, int occurrence, std::function<void()> action) {
    call_ = std::move(call);
    occurrence_ = occurrence;
    action_ = std::move(action);
  }
  int Pauses() const { return pauses_; }

  sys::Bool CloseHandle(sys::KernelHandle handle) override { return real_.CloseHandle(handle); }
  std::uint32_t GetLastError() override { return real_.GetLastError(); }
  void SetLastError(std::uint32_t error) override { real_.SetLastError(error); }
  std::uint32_t FormatMessageA(std::uint32_t id, char* buffer, std::uint32_t size) override {
    return real_.FormatMessageA(id, buffer, size);
  }
  sys::KernelHandle CreateFileA(const char* name, std::uint32_t access, std::uint32_t share,
                                std::uint32_t creation, std::uint32_t attributes) override {
    Act(__func__);
    return real_.CreateFileA(name, access, share, creation, attributes);
  }
  sys::Bool ReadFile(sys::KernelHandle file, void* buffer, std::uint32_t size, std::uint32_t* read) override {
    return real_.ReadFile(file, buffer, size, read);
  }
  sys::Bool WriteFile(sys::KernelHandle file, const void* data, std::uint32_t size,
                      std::uint32_t* written) override {
    return real_.WriteFile(file, data, size, written);
  }
  sys::Bool FlushFileBuffers(sys::KernelHandle file) override { return real_.FlushFileBuffers(file); }
  sys::Bool GetFileInformationByHandle(sys::KernelHandle file, sys::FileInformation* information) override {
    return real_.GetFileInformationByHandle(file, information);
  }
  sys::Bool SetFileInformationByHandle(sys::KernelHandle file, std::uint32_t informationClass,
                                       void* information, std::uint32_t size) override {
    Act(__func__);
    return real_.SetFileInformationByHandle(file, informationClass, information, size);
  }
  std::uint32_t GetFileAttributesA(const char* name) override { return real_.GetFileAttributesA(name); }
  std::int32_t MultiByteToWideChar(std::uint32_t codePage, std::uint32_t flags, const char* text,
                                   std::int32_t length, char16_t* wide, std::int32_t wideLength) override {
    return real_.MultiByteToWideChar(codePage, flags, text, length, wide, wideLength);
  }
  void GetSystemTimeAsFileTime(sys::FileTime* now) override { real_.GetSystemTimeAsFileTime(now); }
  std::uint32_t GetTickCount() override { return real_.GetTickCount(); }
  void Sleep(std::uint32_t milliseconds) override {
    ++pauses_;
    Act(__func__);
    real_.Sleep(milliseconds);
  }

 private:
  void Act(const char* call) {
    if (call_ != call || --occurrence_ != 0) return;
    const std::function<void()> action = std::move(action_);
    action();
  }

  sys::Win32System real_;
  std::string call_;
  int occurrence_ = 0;
  std::function<void()> action_;
  int pauses_ = 0;
};

std::string Content(const char* name) {
  std::ifstream file(name, std::ios::binary);
  if (!file) return "<no file>";
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

void Put(const char* name, const std::string& content) {
  std::ofstream(name, std::ios::binary | std::ios::trunc) << content;
}

bool Exists(const char* name) { return GetFileAttributesA(name) != INVALID_FILE_ATTRIBUTES; }

// Runs a command of the Linux host in the working folder and waits until it has finished: Wine
// starts a Linux program but hands back no handle to it, so the command leaves a mark last.
bool RunOnLinux(const std::string& command) {
  DeleteFileA("linux-done");
  std::string line = "/bin/sh -c \"" + command + " && : > linux-done\"";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  if (!CreateProcessA("Z:\\bin\\sh", line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &started))
    return false;
  if (started.hProcess) CloseHandle(started.hProcess);
  if (started.hThread) CloseHandle(started.hThread);
  return WaitFor([] { return Exists("linux-done"); });
}

class Save : public ::testing::Test {
 protected:
  // Whatever an earlier case left. A link is removed on the Linux side: Wine would remove the
  // file it leads to.
  void SetUp() override {
    if (winetest::RunsOnWine()) ASSERT_TRUE(RunOnLinux("rm -f Taskuri.txt*"));
    for (const char* name : {"Taskuri.txt", "Taskuri.txt.1.new", "Taskuri.txt.moved", "elsewhere\\notes.txt"})
      DeleteFileA(name);
    RemoveDirectoryA("elsewhere");
    Put("Taskuri.txt", "previous");
    CreateDirectoryA("elsewhere", nullptr);
    Put("elsewhere\\notes.txt", "the user's");
  }
  // The message of the save's failure, or "" when it succeeded.
  std::string SaveNow() {
    try {
      sys::ReplaceWholeFile(files_, files_, "Taskuri.txt", "Task\r\n");
      return {};
    } catch (const sys::EFileError& error) {
      return error.what();
    }
  }

  ActedOnFiles files_;
};

// On Windows, and under Wine for a Windows program, the new file's share mode keeps every
// other program from its name until it has been moved.
TEST_F(Save, AnotherWindowsProgramCannotTakeTheNewFilesName) {
  BOOL moved = TRUE, opened = TRUE;
  DWORD moveError = 0;
  files_.Before("SetFileInformationByHandle", 1, [&] {
    moved = MoveFileExA("Taskuri.txt.1.new", "Taskuri.txt.moved", MOVEFILE_REPLACE_EXISTING);
    moveError = ::GetLastError();
    const HANDLE other = ::CreateFileA("Taskuri.txt.1.new", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                       nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    opened = other != INVALID_HANDLE_VALUE;
    if (opened) ::CloseHandle(other);
  });
  EXPECT_EQ(SaveNow(), "");
  EXPECT_FALSE(moved);
  EXPECT_EQ(moveError, static_cast<DWORD>(ERROR_SHARING_VIOLATION));
  EXPECT_FALSE(opened);
  EXPECT_EQ(Content("Taskuri.txt"), "Task\r\n");
  EXPECT_FALSE(Exists("Taskuri.txt.1.new"));
  EXPECT_FALSE(Exists("Taskuri.txt.moved"));
}

// A Linux program ignores Windows' share modes and can make a name a link to a user's file
// elsewhere while the save runs. Before the check the save finds that the new file's name no
// longer holds its file and touches nothing. Between the check and the move, Wine's exception:
// it moves by the name the file was opened under, not the file the handle holds as Windows
// does, so the link itself becomes Taskuri.txt, and the check after the move tells the user;
// so it does when Taskuri.txt is made a link after the move. The user's file is never moved or
// changed.
struct LinuxSwap {
  const char* what;
  const char* linked;  // the name the Linux program makes a link
  const char* beforeCall;
  int occurrence;
  const char* message;
  const char* saved;
  bool newNameLeft;
};

class LinuxSwaps : public Save, public ::testing::WithParamInterface<LinuxSwap> {};

TEST_P(LinuxSwaps, NeverMakeTheUsersFileTaskuriTxtUntold) {
  if (!winetest::RunsOnWine()) GTEST_SKIP() << "only under Wine does a Linux program share the folder";
  const LinuxSwap& swap = GetParam();
  bool swapped = false;
  files_.Before(swap.beforeCall, swap.occurrence,
                [&] { swapped = RunOnLinux(std::string("ln -sf elsewhere/notes.txt ") + swap.linked); });
  EXPECT_EQ(SaveNow(), swap.message);
  EXPECT_TRUE(swapped);
  EXPECT_EQ(Content("elsewhere\\notes.txt"), "the user's");
  EXPECT_EQ(Content("Taskuri.txt"), swap.saved);
  EXPECT_EQ(Exists("Taskuri.txt.1.new"), swap.newNameLeft);
}

INSTANTIATE_TEST_SUITE_P(
    Wine, LinuxSwaps,
    ::testing::Values(LinuxSwap{"before_the_check", "Taskuri.txt.1.new", "CreateFileA", 2,
                                "Cannot create file Taskuri.txt. Another program replaced its new file "
                                "Taskuri.txt.1.new, so Taskuri.txt was left as it was.",
                                "previous", true},
                      LinuxSwap{"before_the_move", "Taskuri.txt.1.new", "SetFileInformationByHandle", 1,
                                "Cannot create file Taskuri.txt. Another program replaced the new file as it "
                                "was put in place.",
                                "the user's", false},
                      LinuxSwap{"after_the_move", "Taskuri.txt", "CreateFileA", 3,
                                "Cannot create file Taskuri.txt. Another program replaced the new file as it "
                                "was put in place.",
                                "the user's", false}),
    [](const auto& test) { return std::string(test.param.what); });

// Another program holds Taskuri.txt open, as a scanner does, from just before the move until
// the save has paused `pauses` times; the move is tried again 12 times, 25 ms apart.
struct Holder {
  const char* what;
  int releasedAfter;  // pauses; 0: not before the save ends
};

class HeldTarget : public Save, public ::testing::WithParamInterface<Holder> {};

TEST_P(HeldTarget, IsWaitedForAShortWhileOnly) {
  const Holder& holder = GetParam();
  HANDLE held = INVALID_HANDLE_VALUE;
  files_.Before("SetFileInformationByHandle", 1, [&] {
    held = ::CreateFileA("Taskuri.txt", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (holder.releasedAfter)
      files_.Before("Sleep", holder.releasedAfter, [&] {
        ::CloseHandle(held);
        held = INVALID_HANDLE_VALUE;
      });
  });
  const std::string message = SaveNow();
  if (held != INVALID_HANDLE_VALUE) ::CloseHandle(held);
  const bool saved = holder.releasedAfter != 0;
  EXPECT_EQ(message, saved ? "" : "Cannot create file Taskuri.txt. " + SystemText(ERROR_ACCESS_DENIED));
  EXPECT_EQ(files_.Pauses(), saved ? holder.releasedAfter : 12);
  EXPECT_EQ(Content("Taskuri.txt"), saved ? "Task\r\n" : "previous");
  EXPECT_FALSE(Exists("Taskuri.txt.1.new"));
}

INSTANTIATE_TEST_SUITE_P(Moves, HeldTarget,
                         ::testing::Values(Holder{"for_a_moment", 3}, Holder{"past_the_bound", 0}),
                         [](const auto& test) { return std::string(test.param.what); });

}  // namespace
