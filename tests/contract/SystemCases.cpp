// Contract cases of the system roles: thread snapshots, other programs' windows, a hung
// thread, processes that end, files as the save uses them, error texts, atoms and the
// notification area. Each holds on the scripted system as on Windows; where Wine departs from
// Windows' documentation the case says so.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "tests/contract/SystemCase.h"

namespace contract {
namespace {

// --- Thread snapshots

TEST_F(SystemCase, ASnapshotListsEveryThreadWithUsageZeroAndEndsWithError18) {
  const OtherProgram other = world.StartOther();
  const sys::KernelHandle snapshot = system().CreateToolhelp32Snapshot(sys::Th32csSnapThread, 0);
  ASSERT_NE(snapshot, sys::InvalidHandleValue);
  std::vector<sys::ThreadId> own;
  std::vector<std::uint32_t> usages;
  sys::ThreadEntry entry{};
  entry.dwSize = sizeof entry;
  for (sys::Bool read = system().Thread32First(snapshot, &entry); read;
       read = system().Thread32Next(snapshot, &entry)) {
    if (entry.th32OwnerProcessID == other.process) own.push_back(entry.th32ThreadID);
    usages.push_back(entry.cntUsage);
    EXPECT_EQ(entry.dwSize, 28u);
  }
  EXPECT_EQ(system().GetLastError(), sys::ErrorNoMoreFiles);
  EXPECT_FALSE(system().Thread32Next(snapshot, &entry)) << "the end stays the end";
  EXPECT_EQ(system().GetLastError(), sys::ErrorNoMoreFiles);
  std::sort(own.begin(), own.end());
  std::vector<sys::ThreadId> expected{other.mainThread, other.hungThread};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(own, expected);
  // Windows documents cntUsage as no longer used, always 0.
  EXPECT_TRUE(std::all_of(usages.begin(), usages.end(), [](std::uint32_t usage) { return usage == 0; }));
  EXPECT_TRUE(system().CloseHandle(snapshot));
  EXPECT_FALSE(system().CloseHandle(snapshot)) << "closed once";
  EXPECT_EQ(system().GetLastError(), sys::ErrorInvalidHandle);
}

TEST_F(SystemCase, AnEntryWithAShortSizeIsNotRead) {
  world.StartOther();
  const sys::KernelHandle snapshot = system().CreateToolhelp32Snapshot(sys::Th32csSnapThread, 0);
  sys::ThreadEntry entry{};
  entry.dwSize = sizeof entry - 1;
  EXPECT_FALSE(system().Thread32First(snapshot, &entry));
  // Windows documents only the failure; its ToolHelp answers ERROR_BAD_LENGTH.
  EXPECT_EQ(system().GetLastError(), world.Expected(Documented<std::uint32_t>{
                                         sys::ErrorBadLength, sys::ErrorInsufficientBuffer,
                                         "Wine exception: it answers ERROR_INSUFFICIENT_BUFFER"}));
  entry.dwSize = sizeof entry;
  EXPECT_TRUE(system().Thread32First(snapshot, &entry));
  system().CloseHandle(snapshot);
}

// --- Other programs' windows

TEST_F(SystemCase, AThreadsWindowsComeInZOrderNewestOnTopAndTheBottomMoveSendsOneLast) {
  const OtherProgram other = world.StartOther();
  const std::vector<sys::Hwnd> three{other["first"], other["second"], other["third"]};
  EXPECT_EQ(Among(ThreadWindows(other.mainThread), three),
            (std::vector<sys::Hwnd>{other["third"], other["second"], other["first"]}));
  EXPECT_TRUE(
      system().SetWindowPos(other["third"], sys::HwndBottom, 0, 0, 0, 0, sys::SwpNoActivate | SwpNoMoveSize));
  EXPECT_EQ(Among(ThreadWindows(other.mainThread), three),
            (std::vector<sys::Hwnd>{other["second"], other["first"], other["third"]}));
  EXPECT_TRUE(system().SetWindowPos(other["third"], sys::HwndTop, 0, 0, 0, 0,
                                    sys::SwpNoActivate | SwpNoMoveSize | sys::SwpAsyncWindowPos));
  EXPECT_TRUE(world.Eventually([&] {
    return ThreadWindows(other.mainThread).front() != other["first"] &&
           Among(ThreadWindows(other.mainThread), three).front() == other["third"];
  })) << "the asynchronous move is carried out by the window's thread";
}

TEST_F(SystemCase, EveryGuiThreadHasAHiddenDefaultImeWindow) {
  const OtherProgram other = world.StartOther();
  for (sys::ThreadId thread : {other.mainThread, other.hungThread}) {
    int ime = 0;
    for (sys::Hwnd window : ThreadWindows(thread))
      if (ClassName(window) == "IME") {
        ++ime;
        EXPECT_EQ(Title(window), "Default IME");
        EXPECT_FALSE(system().IsWindowVisible(window));
      }
    EXPECT_EQ(ime, 1) << "thread " << thread;
  }
}

TEST_F(SystemCase, TitlesAndClassNamesAreCutAt29CharactersAndANul) {
  const OtherProgram other = world.StartOther();
  char text[30];
  std::memset(text, 'x', sizeof text);
  EXPECT_EQ(system().GetWindowTextA(other["long"], text, 30), 29);
  EXPECT_STREQ(text, "Contract window with a forty-");
  std::memset(text, 'x', sizeof text);
  EXPECT_EQ(system().GetClassNameA(other["long"], text, 30), 29);
  EXPECT_STREQ(text, "TarmelonContractHelperLongCla");
}

// What a tree build asks of a window, answered for one that is gone: zeros, empty texts and
// the invalid-window error.
TEST_F(SystemCase, ADestroyedWindowAnswersEveryBuildQueryWithNothing) {
  const sys::Hwnd gone = world.StartOther()["destroyed"];
  const auto failsWithInvalidWindow = [&](const char* query, std::uint32_t answer,
                                          std::uint32_t error = sys::ErrorInvalidWindowHandle) {
    EXPECT_EQ(answer, 0u) << query;
    EXPECT_EQ(system().GetLastError(), error) << query;
  };
  char text[30];
  std::memset(text, 'x', sizeof text);
  failsWithInvalidWindow(
      "GetClassNameA", static_cast<std::uint32_t>(system().GetClassNameA(gone, text, 30)),
      world.Expected(Documented<std::uint32_t>{sys::ErrorInvalidWindowHandle, sys::ErrorInvalidParameter,
                                               "Wine exception: GetClassNameA answers "
                                               "ERROR_INVALID_PARAMETER"}));
  std::memset(text, 'x', sizeof text);
  failsWithInvalidWindow("GetWindowTextA",
                         static_cast<std::uint32_t>(system().GetWindowTextA(gone, text, 30)));
  EXPECT_STREQ(text, "") << "GetWindowTextA empties the buffer";
  failsWithInvalidWindow("GetWindowLongA",
                         static_cast<std::uint32_t>(system().GetWindowLongA(gone, sys::GwlHwndParent)));
  failsWithInvalidWindow("GetParent", system().GetParent(gone));
  failsWithInvalidWindow("GetClassLongA", system().GetClassLongA(gone, sys::GclHIcon));
  EXPECT_FALSE(system().IsWindowVisible(gone));
  EXPECT_FALSE(system().IsIconic(gone));
}

// Windows: "If the callback function returns FALSE on any enumerated window, or if there are
// no windows found in the thread […], the return value is FALSE."
TEST_F(SystemCase, AnEnumerationStoppedByItsCallbackAnswersFalse) {
  const OtherProgram other = world.StartOther();
  int calls = 0;
  EXPECT_FALSE(system().EnumThreadWindows(
      other.mainThread,
      [](sys::Hwnd, std::intptr_t count) -> sys::Bool {
        ++*reinterpret_cast<int*>(count);
        return 0;
      },
      reinterpret_cast<std::intptr_t>(&calls)));
  EXPECT_EQ(calls, 1);
}

// What the commands and the guard send to a window that is gone fails with the invalid-window
// error and waits for nothing.
TEST_F(SystemCase, ADestroyedWindowTakesNoMessageAndNoShowState) {
  const sys::Hwnd gone = world.StartOther()["destroyed"];
  std::uintptr_t answer = 0;
  EXPECT_EQ(system().SendMessageTimeoutA(gone, sys::WmNull, 0, 0, sys::SmtoAbortIfHung, 50, &answer), 0);
  EXPECT_EQ(system().GetLastError(), sys::ErrorInvalidWindowHandle);
  EXPECT_FALSE(system().ShowWindowAsync(gone, sys::SwMinimize));
  EXPECT_EQ(system().GetLastError(), sys::ErrorInvalidWindowHandle);
  EXPECT_FALSE(system().PostMessageA(gone, sys::WmNull, 0, 0));
  EXPECT_EQ(system().GetLastError(), sys::ErrorInvalidWindowHandle);
  EXPECT_FALSE(system().SetWindowPos(gone, sys::HwndBottom, 0, 0, 0, 0,
                                     sys::SwpNoActivate | SwpNoMoveSize | sys::SwpAsyncWindowPos));
  EXPECT_EQ(system().GetLastError(), sys::ErrorInvalidWindowHandle);
}

// GetParent answers the owner of a pop-up window only; GWL_HWNDPARENT the owner of any.
TEST_F(SystemCase, GetParentGivesThePopUpsOwnerAndTheOwnerStyleEveryOwner) {
  const OtherProgram other = world.StartOther();
  const sys::Hwnd owner = other["first"];
  EXPECT_EQ(system().GetParent(other["popup"]), owner);
  EXPECT_EQ(static_cast<sys::Hwnd>(system().GetWindowLongA(other["popup"], sys::GwlHwndParent)), owner);
  EXPECT_EQ(system().GetParent(other["owned"]), 0u);
  EXPECT_EQ(static_cast<sys::Hwnd>(system().GetWindowLongA(other["owned"], sys::GwlHwndParent)), owner);
  EXPECT_EQ(system().GetParent(owner), 0u);
  EXPECT_EQ(system().GetWindowLongA(owner, sys::GwlHwndParent), 0);
}

// ShowWindow answers whether the window was visible before; the states leave it as the menu
// items promise.
TEST_F(SystemCase, TheShowStatesOfTheMenuDoWhatTheirTablePromises) {
  const sys::Hwnd window = world.StartOther()["second"];
  struct Row {
    std::int32_t command;
    bool wasVisible;
    bool visible;
    bool minimised;
  };
  const Row rows[] = {{sys::SwMinimize, true, true, true}, {sys::SwHide, true, false, true},
                      {sys::SwShowNa, false, true, true},  {sys::SwShowNormal, true, true, false},
                      {sys::SwHide, true, false, false},   {sys::SwShowMinNoActive, false, true, true},
                      {sys::SwRestore, true, true, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.command);
    EXPECT_EQ(system().ShowWindow(window, row.command) != 0, row.wasVisible);
    EXPECT_EQ(system().IsWindowVisible(window) != 0, row.visible);
    EXPECT_EQ(system().IsIconic(window) != 0, row.minimised);
  }
  EXPECT_TRUE(system().ShowWindowAsync(window, sys::SwMinimize)) << "the request is taken";
  EXPECT_TRUE(world.Eventually([&] { return system().IsIconic(window) != 0; }));
}

// --- A thread that reads no messages

TEST_F(SystemCase, TheProbeOfAHungWindowFailsWithTimeout) {
  const OtherProgram other = world.StartOther();
  std::uintptr_t answer = 1;
  EXPECT_EQ(system().SendMessageTimeoutA(other["hung"], sys::WmNull, 0, 0, sys::SmtoAbortIfHung, 50, &answer),
            0);
  EXPECT_EQ(system().GetLastError(), sys::ErrorTimeout);
  EXPECT_NE(
      system().SendMessageTimeoutA(other["first"], sys::WmNull, 0, 0, sys::SmtoAbortIfHung, 50, &answer), 0);
}

// What Tarmelon does to another program's windows returns at once however that program
// hangs; the synchronous forms wait for it.
TEST_F(SystemCase, TheCallsTarmelonMakesOnAHungWindowDoNotWait) {
  const sys::Hwnd hung = world.StartOther()["hung"];
  const std::uint32_t async = sys::SwpNoActivate | SwpNoMoveSize | sys::SwpAsyncWindowPos;
  char text[30];
  const std::pair<const char*, std::function<void()>> calls[] = {
      {"ShowWindowAsync", [&] { system().ShowWindowAsync(hung, sys::SwMinimize); }},
      {"SetWindowPos async", [&] { system().SetWindowPos(hung, sys::HwndBottom, 0, 0, 0, 0, async); }},
      {"PostMessageA", [&] { system().PostMessageA(hung, sys::WmNull, 0, 0); }},
      {"queries",
       [&] {
         system().IsWindowVisible(hung);
         system().IsIconic(hung);
         system().GetWindowLongA(hung, sys::GwlExStyle);
         system().GetWindowTextA(hung, text, 30);
         system().GetClassNameA(hung, text, 30);
         system().GetClassLongA(hung, sys::GclHIcon);
         system().GetParent(hung);
       }},
  };
  for (const auto& [name, call] : calls) EXPECT_FALSE(world.Waits(call)) << name;
  EXPECT_TRUE(world.Waits([&] { system().ShowWindow(hung, sys::SwMinimize); })) << "ShowWindow";
  EXPECT_TRUE(world.Waits([&] {
    system().SetWindowPos(hung, sys::HwndBottom, 0, 0, 0, 0, sys::SwpNoActivate | SwpNoMoveSize);
  })) << "SetWindowPos";
}

// --- Processes

TEST_F(SystemCase, ARunningProcessHasNoExitTime) {
  const OtherProgram other = world.StartOther();
  Times times = ProcessTimes(other.process);
  ASSERT_TRUE(times.read);
  EXPECT_NE(Ticks(times.creation), 0u);
  EXPECT_EQ(Ticks(times.exit), 0u);
}

TEST_F(SystemCase, AnEndedProcessStillHeldOpensWithAnExitTimeAndRefusesTermination) {
  const OtherProgram other = world.StartOther();
  world.EndOther(true);
  const Times times = ProcessTimes(other.process);
  ASSERT_TRUE(times.read) << "another holder keeps the process object";
  EXPECT_NE(Ticks(times.exit), 0u);
  const sys::KernelHandle process = system().OpenProcess(sys::ProcessTerminate, 0, other.process);
  ASSERT_NE(process, 0u);
  const sys::Bool ended = system().TerminateProcess(process, 0);
  // Windows: "After a process has terminated, call to TerminateProcess with open handles to the
  // process fails with ERROR_ACCESS_DENIED (5)".
  EXPECT_EQ(ended != 0,
            world.Expected(Documented<bool>{false, true, "Wine exception: it accepts the termination"}));
  if (!ended) {
    EXPECT_EQ(system().GetLastError(), sys::ErrorAccessDenied);
  }
  system().CloseHandle(process);
}

TEST_F(SystemCase, AnEndedProcessThatNothingHoldsCannotBeOpened) {
  const OtherProgram other = world.StartOther();
  world.EndOther(false);
  EXPECT_TRUE(world.Eventually([&] {
    const sys::KernelHandle process = system().OpenProcess(sys::ProcessTerminate, 0, other.process);
    if (process) system().CloseHandle(process);
    return process == 0 && system().GetLastError() == sys::ErrorInvalidParameter;
  }));
}

// An ended process takes its threads out of the snapshot and its windows with it.
TEST_F(SystemCase, TerminationEndsTheProcessWithItsThreadsAndWindows) {
  const OtherProgram other = world.StartOther();
  const sys::KernelHandle process = system().OpenProcess(sys::ProcessTerminate, 0, other.process);
  ASSERT_NE(process, 0u);
  EXPECT_TRUE(system().TerminateProcess(process, 0));
  system().CloseHandle(process);
  EXPECT_TRUE(world.Eventually(
      [&] { return !system().IsWindowVisible(other["first"]) && ThreadWindows(other.mainThread).empty(); }));
  const sys::KernelHandle snapshot = system().CreateToolhelp32Snapshot(sys::Th32csSnapThread, 0);
  sys::ThreadEntry entry{};
  entry.dwSize = sizeof entry;
  bool listed = false;
  for (sys::Bool read = system().Thread32First(snapshot, &entry); read;
       read = system().Thread32Next(snapshot, &entry))
    listed = listed || entry.th32OwnerProcessID == other.process;
  system().CloseHandle(snapshot);
  EXPECT_FALSE(listed);
}

TEST_F(SystemCase, AHandleWithoutTheRightIsRefused) {
  const OtherProgram other = world.StartOther();
  const sys::KernelHandle query = system().OpenProcess(sys::ProcessQueryLimitedInformation, 0, other.process);
  ASSERT_NE(query, 0u);
  EXPECT_FALSE(system().TerminateProcess(query, 0));
  EXPECT_EQ(system().GetLastError(), sys::ErrorAccessDenied);
  system().CloseHandle(query);
  const sys::KernelHandle terminate = system().OpenProcess(sys::ProcessTerminate, 0, other.process);
  sys::FileTime a{}, b{}, c{}, d{};
  EXPECT_FALSE(system().GetProcessTimes(terminate, &a, &b, &c, &d));
  EXPECT_EQ(system().GetLastError(), sys::ErrorAccessDenied);
  system().CloseHandle(terminate);
}

// --- Files as the save uses them

TEST_F(SystemCase, AFileOpenedWithoutSharingCannotBeOpenedAgain) {
  const sys::KernelHandle first = Create("Contract.txt", sys::CreateAlways);
  ASSERT_NE(first, sys::InvalidHandleValue);
  EXPECT_EQ(Create("Contract.txt", sys::CreateAlways), sys::InvalidHandleValue);
  EXPECT_EQ(system().GetLastError(), sys::ErrorSharingViolation);
  system().CloseHandle(first);
}

TEST_F(SystemCase, ANewFileIsNotCreatedOverAnExistingOne) {
  Write("Contract.txt", "old");
  EXPECT_EQ(Create("Contract.txt", sys::CreateNew), sys::InvalidHandleValue);
  EXPECT_EQ(system().GetLastError(), sys::ErrorFileExists);
  const sys::KernelHandle fresh = Create("Contract.new", sys::CreateNew);
  EXPECT_NE(fresh, sys::InvalidHandleValue);
  system().CloseHandle(fresh);
  EXPECT_EQ(Read("Contract.txt"), "old");
}

TEST_F(SystemCase, MovesRefuseAMissingSourceAnExistingTargetWithoutTheFlagAndAnOpenTarget) {
  EXPECT_FALSE(system().MoveFileExA("Missing.txt", "Contract.txt", sys::MovefileReplaceExisting));
  EXPECT_EQ(system().GetLastError(), sys::ErrorFileNotFound);
  Write("Contract.txt", "old");
  Write("Contract.new", "new");
  EXPECT_FALSE(system().MoveFileExA("Contract.new", "Contract.txt", 0));
  EXPECT_EQ(system().GetLastError(), sys::ErrorAlreadyExists);
  // Windows documents only that a file must be closed before it can be moved or replaced.
  const sys::KernelHandle open = Create("Contract.txt", sys::OpenExisting);
  EXPECT_FALSE(system().MoveFileExA("Contract.new", "Contract.txt", sys::MovefileReplaceExisting));
  const std::uint32_t error = system().GetLastError();
  EXPECT_TRUE(error == sys::ErrorSharingViolation || error == sys::ErrorAccessDenied) << error;
  system().CloseHandle(open);
  EXPECT_EQ(Read("Contract.txt"), "old");
  EXPECT_TRUE(system().MoveFileExA("Contract.new", "Contract.txt",
                                   sys::MovefileReplaceExisting | sys::MovefileWriteThrough));
  EXPECT_EQ(Read("Contract.txt"), "new");
  EXPECT_EQ(system().GetFileAttributesA("Contract.new"), sys::InvalidFileAttributes);
}

TEST_F(SystemCase, AReadOnlyFileIsNeitherOpenedForWritingNorReplacedNorDeleted) {
  Write("Contract.txt", "kept");
  Write("Contract.new", "new");
  world.SetReadOnly("Contract.txt", true);
  EXPECT_EQ(system().GetFileAttributesA("Contract.txt") & sys::FileAttributeReadonly,
            sys::FileAttributeReadonly);
  // Windows: "Applications can read the file, but cannot write to it or delete it."
  EXPECT_FALSE(system().DeleteFileA("Contract.txt"));
  EXPECT_EQ(system().GetLastError(), sys::ErrorAccessDenied);
  // Wine maps the mark to the file's write permission, which root is never denied.
  const sys::KernelHandle written = Create("Contract.txt", sys::OpenExisting);
  const bool refused = written == sys::InvalidHandleValue;
  if (refused) {
    EXPECT_EQ(system().GetLastError(), sys::ErrorAccessDenied);
  } else {
    system().CloseHandle(written);
  }
  EXPECT_EQ(refused, world.Expected(Documented<bool>{true, false,
                                                     "Wine exception: run as root it opens it for writing"}));
  const bool replaced =
      system().MoveFileExA("Contract.new", "Contract.txt", sys::MovefileReplaceExisting) != 0;
  EXPECT_EQ(replaced,
            world.Expected(Documented<bool>{false, true, "Wine exception: run as root it replaces it"}));
  EXPECT_EQ(Read("Contract.txt"), replaced ? "new" : "kept");
  world.SetReadOnly("Contract.txt", false);
}

// Every code the program puts in front of the user has the system's own words.
TEST_F(SystemCase, EveryReportedErrorCodeHasItsSystemText) {
  constexpr const char* Brief = "Wine exception: its message table words each code briefly";
  const std::pair<std::uint32_t, Documented<std::string>> texts[] = {
      {2, {"The system cannot find the file specified.", "File not found.", Brief}},
      {5, {"Access is denied.", "Access denied.", Brief}},
      {6, {"The handle is invalid.", "Invalid handle.", Brief}},
      {32,
       {"The process cannot access the file because it is being used by another process.",
        "Sharing violation.", Brief}},
      {80, {"The file exists.", "File exists.", Brief}},
      {87, {"The parameter is incorrect.", "Invalid parameter.", Brief}},
      {112, {"There is not enough space on the disk.", "Disk full.", Brief}},
      {183, {"Cannot create a file when that file already exists.", "File already exists.", Brief}},
  };
  for (const auto& [code, text] : texts) {
    char buffer[256] = {};
    const std::uint32_t length = system().FormatMessageA(code, buffer, sizeof buffer);
    EXPECT_EQ(std::string(buffer, length), world.Expected(text) + "\r\n") << code;
  }
}

// --- Atoms and the notification area

TEST_F(SystemCase, AnAtomCountsItsReferencesWhateverTheCase) {
  const std::string name = std::string("OnlyOneContract ") + world.Name();
  const sys::Atom atom = system().GlobalAddAtomA(name.c_str());
  ASSERT_NE(atom, 0);
  EXPECT_EQ(system().GlobalAddAtomA(name.c_str()), atom);
  std::string upper = name;
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  EXPECT_EQ(system().GlobalFindAtomA(upper.c_str()), atom);
  EXPECT_EQ(system().GlobalDeleteAtom(atom), 0) << "deleted once";
  EXPECT_EQ(system().GlobalFindAtomA(name.c_str()), atom) << "one reference left";
  EXPECT_EQ(system().GlobalDeleteAtom(atom), 0);
  EXPECT_EQ(system().GlobalFindAtomA(name.c_str()), 0);
  // Windows: "If the function fails, the return value is the nAtom parameter."
  EXPECT_EQ(system().GlobalDeleteAtom(atom), atom) << "gone";
}

TEST_F(SystemCase, AnIconIsAddedOnceThenChangedAndRemoved) {
  gui::TForm& form = world.OpenForm();
  sys::NotifyIconData data{88, form.Handle(), 7, sys::NifMessage | sys::NifTip, sys::WmUser + 1,
                           0,  "Contract"};
  EXPECT_FALSE(system().Shell_NotifyIconA(sys::NimModify, &data)) << "nothing to change yet";
  EXPECT_TRUE(system().Shell_NotifyIconA(sys::NimAdd, &data));
  EXPECT_FALSE(system().Shell_NotifyIconA(sys::NimAdd, &data)) << "added once";
  std::strcpy(data.szTip, "Changed");
  EXPECT_TRUE(system().Shell_NotifyIconA(sys::NimModify, &data));
  EXPECT_TRUE(system().Shell_NotifyIconA(sys::NimDelete, &data));
  EXPECT_FALSE(system().Shell_NotifyIconA(sys::NimDelete, &data)) << "removed once";
  world.CloseForm();
}

}  // namespace
}  // namespace contract
