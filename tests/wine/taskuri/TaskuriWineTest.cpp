// TTaskuri on the real system: a baseline before the fixture program starts, a mode-1
// snapshot once its windows exist, and each of its windows recorded or left out as it should.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

#include "components/Taskuri/Taskuri.h"
#include "system/DecimalText.h"
#include "system/win32/NativeHandles.h"
#include "system/win32/Win32System.h"
#include "tests/wine/support/RunningProgram.h"
#include "tests/wine/support/WindowReport.h"

namespace {

constexpr char Report[] = "fixture-windows.txt";

const FereastraCurenta* RecordOf(const TTaskuri& taskuri, sys::Hwnd window) {
  for (const auto& record : taskuri.FerestreCurente())
    if (record->Handle == window) return record.get();
  return nullptr;
}

// How a mode-1 snapshot is to record each of the fixture's windows.
struct Expected {
  const char* name;
  bool recorded;
  std::int32_t appWindow;
  const char* className;
  const char* text;
};

const Expected ExpectedWindows[] = {
    {"application", true, 1, "ok", "Fixture application"},
    {"dialog", true, 0, "#32770", "Fixture dialog"},
    {"tool", false, 0, "", ""},
    {"owned", false, 0, "", ""},
    {"invisible", false, 0, "", ""},
    {"long", true, 1, "ok", "Fixture window with a forty-l"},
    {"empty", true, 1, "ok", ""},
    {"unicode", true, 1, "ok", "???????"},
    {"forged", true, 1, "ok", "Fixture\r\n\tforged \x1b[31mred"},
    {"forged-class", true, 1, "ok", ""},
    {"minimised", true, 1, "ok", "Fixture minimised"},
    {"hung", false, 0, "", ""},
};

// A thread of this process with one application window whose class has an icon: Wine gives
// class icons of its own process's windows only, so this is where the icon field is seen.
class IconWindowThread {
 public:
  IconWindowThread() {
    thread_ = CreateThread(nullptr, 0, Run, this, 0, &id_);
    WaitForSingleObject(ready_, 30000);
  }
  ~IconWindowThread() {
    PostThreadMessageA(id_, WM_QUIT, 0, 0);
    WaitForSingleObject(thread_, 30000);
    CloseHandle(thread_);
    CloseHandle(ready_);
  }
  IconWindowThread(const IconWindowThread&) = delete;
  IconWindowThread& operator=(const IconWindowThread&) = delete;

  sys::Hwnd Window() const { return static_cast<sys::Hwnd>(reinterpret_cast<UINT_PTR>(window_)); }
  HICON Icon() const { return icon_; }

 private:
  static DWORD WINAPI Run(void* self) {
    auto& owner = *static_cast<IconWindowThread*>(self);
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hIcon = owner.icon_;
    windowClass.lpszClassName = "TaskuriWineTestIconClass";
    RegisterClassA(&windowClass);
    owner.window_ = CreateWindowExA(0, windowClass.lpszClassName, "Test icon window", WS_OVERLAPPEDWINDOW, 0,
                                    0, 200, 100, nullptr, nullptr, windowClass.hInstance, nullptr);
    ShowWindow(owner.window_, SW_SHOWNOACTIVATE);  // the fixture's dialog stays the active window
    SetEvent(owner.ready_);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
    DestroyWindow(owner.window_);
    return 0;
  }

  HICON icon_ = LoadIconA(nullptr, reinterpret_cast<LPCSTR>(IDI_APPLICATION));
  HANDLE ready_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  HWND window_ = nullptr;
  HANDLE thread_ = nullptr;
  DWORD id_ = 0;
};

class TaskuriOnWine : public ::testing::Test {
 protected:
  sys::Win32System system;
  sys::ChosenSystem chosen{system};
  TTaskuri taskuri{nullptr};
};

TEST_F(TaskuriOnWine, RecordsTheWindowsOfThreadsStartedAfterTheBaseline) {
  DeleteFileA(Report);
  ASSERT_TRUE(taskuri.CitesteTaskuri(0));
  ASSERT_TRUE(taskuri.TaskuriInitiale().Contains(sys::DecimalText(GetCurrentThreadId())));

  IconWindowThread iconWindow;
  winetest::RunningProgram fixture(TARMELON_FIXTURE_EXE, Report);
  ASSERT_TRUE(fixture.Started());
  const std::optional<winetest::WindowReport> report =
      winetest::AwaitWindowReport(Report, std::chrono::seconds(60));
  ASSERT_TRUE(report) << "the fixture reported no windows";
  const sys::ProcessId process = report->process;
  ASSERT_EQ(process, fixture.ProcessId());
  ASSERT_EQ(report->windows.size(), std::size(ExpectedWindows));
  const auto created = [&](const char* name) { return sys::FromNative((*report)[name]); };
  const auto threadOf = [&](const char* name) { return report->windows.at(name).thread; };
  const HWND minimised = (*report)["minimised"];
  ASSERT_NE(GetWindow(minimised, GW_HWNDNEXT), nullptr) << "something lies below the minimised window";

  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(taskuri.CitesteTaskuri(1));
  const auto elapsed =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  RecordProperty("snapshot_ms", static_cast<int>(elapsed.count()));
  std::printf("mode-1 snapshot with the hung window: %lld ms\n", static_cast<long long>(elapsed.count()));

  for (const Expected& expected : ExpectedWindows) {
    SCOPED_TRACE(expected.name);
    const FereastraCurenta* record = RecordOf(taskuri, created(expected.name));
    ASSERT_EQ(record != nullptr, expected.recorded);
    if (!record) continue;
    EXPECT_EQ(record->AppWindow, expected.appWindow);
    EXPECT_STREQ(record->ClassName, expected.className);
    EXPECT_STREQ(record->Text, expected.text);
    EXPECT_EQ(record->Proces, process);
  }
  const FereastraCurenta& app = *RecordOf(taskuri, created("application"));
  EXPECT_EQ(app.Icon, GetClassLongA(reinterpret_cast<HWND>(static_cast<UINT_PTR>(app.Handle)), GCL_HICON));
  const FereastraCurenta* ownIcon = RecordOf(taskuri, iconWindow.Window());
  ASSERT_NE(ownIcon, nullptr);
  EXPECT_NE(ownIcon->Icon, 0u);
  EXPECT_EQ(ownIcon->Icon, static_cast<sys::Hicon>(reinterpret_cast<UINT_PTR>(iconWindow.Icon())));
  EXPECT_STREQ(ownIcon->ClassName, "ok");
  EXPECT_EQ(RecordOf(taskuri, created("dialog"))->Icon, 0u);
  EXPECT_EQ(RecordOf(taskuri, created("minimised"))->Foreground, 0);
  EXPECT_EQ(GetWindow(minimised, GW_HWNDNEXT), nullptr) << "the minimised window went to the bottom";

  const std::string mainThread = sys::DecimalText(threadOf("application"));
  EXPECT_TRUE(taskuri.TaskuriCurente().Contains(mainThread));
  EXPECT_FALSE(taskuri.TaskuriCurente().Contains(sys::DecimalText(threadOf("hung"))));
  EXPECT_EQ(std::count(taskuri.ProceseCurente().Strings().begin(), taskuri.ProceseCurente().Strings().end(),
                       sys::DecimalText(process)),
            1);
  EXPECT_EQ(taskuri.Activa(), created("dialog")) << "the fixture's last dialog box";
  EXPECT_EQ(taskuri.ProcActiv(), process);

  ASSERT_TRUE(PostThreadMessageA(fixture.MainThreadId(), WM_QUIT, 0, 0));
  EXPECT_TRUE(winetest::WaitFor([&] { return fixture.HasEnded(); }, std::chrono::seconds(30)));
}

}  // namespace
