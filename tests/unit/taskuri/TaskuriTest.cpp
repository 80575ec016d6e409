// TTaskuri against a scripted system: the baseline, which windows of new threads are
// recorded and how, the active window, and what failures leave behind.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "components/Taskuri/Taskuri.h"
#include "core/StoredForm.h"
#include "system/scripted/ScriptedSystem.h"
#include "tests/unit/support/StoredSettings.h"

namespace {

using Texts = std::vector<std::string>;

class TaskuriTest : public ::testing::Test {
 protected:
  // One new thread (7, process 70) with one window (16) shaped by the test.
  sys::ScriptedWindow& OneNewWindow() {
    system.AddThread(7, 70);
    return system.AddWindow(16, 7);
  }

  const FereastraCurenta& Record(int index) const {
    return *taskuri.FerestreCurente().at(static_cast<size_t>(index));
  }

  sys::ScriptedSystem system;
  sys::ChosenSystem chosen{system};
  TTaskuri taskuri{nullptr};
};

// Each row: one window of a new thread, and how a mode-1 snapshot records it.
struct WindowKind {
  const char* kind;
  bool visible;
  sys::Hwnd owner;
  std::uint32_t exStyle;
  bool minimised;
  const char* className;
  bool hung;
  bool recorded;
  std::int32_t appWindow;
  const char* recordedClass;
};

const WindowKind WindowKinds[] = {
    {"application window", true, 0, 0, false, "Editor", false, true, 1, "ok"},
    {"unowned dialog class shown as application window", true, 0, 0, false, "#32770", false, true, 1, "ok"},
    {"minimised application window", true, 0, 0, true, "Editor", false, true, 1, "ok"},
    {"owned dialog box", true, 99, 0, false, "#32770", false, true, 0, "#32770"},
    {"tool-window dialog box", true, 0, sys::WsExToolWindow, false, "#32770", false, true, 0, "#32770"},
    {"class name holding the dialog class", true, 99, 0, false, "My#32770Box", false, true, 0, "My#32770Box"},
    {"invisible unowned window", false, 0, 0, false, "Editor", false, false, 0, ""},
    {"invisible dialog box", false, 0, 0, false, "#32770", false, false, 0, ""},
    {"owned window", true, 99, 0, false, "Editor", false, false, 0, ""},
    {"tool window", true, 0, sys::WsExToolWindow, false, "Palette", false, false, 0, ""},
    {"minimised owned dialog box", true, 99, 0, true, "#32770", false, false, 0, ""},
    {"hung application window", true, 0, 0, false, "Editor", true, false, 0, ""},
    {"hung dialog box", true, 99, 0, false, "#32770", true, false, 0, ""},
    {"near miss of the dialog class", true, 99, 0, false, "#3277", false, false, 0, ""},
};

TEST(TaskuriWindowKinds, RecordsApplicationWindowsAndDialogBoxesOnly) {
  for (const WindowKind& row : WindowKinds) {
    SCOPED_TRACE(row.kind);
    sys::ScriptedSystem rowSystem;
    sys::ChosenSystem chosen(rowSystem);
    rowSystem.AddThread(7, 70);
    sys::ScriptedWindow& window = rowSystem.AddWindow(16, 7);
    window.visible = row.visible;
    window.owner = row.owner;
    window.exStyle = row.exStyle;
    window.minimised = row.minimised;
    window.className = row.className;
    window.hung = row.hung;
    window.title = "Title";
    window.classIcon = 500;
    TTaskuri rowTaskuri(nullptr);

    EXPECT_TRUE(rowTaskuri.CitesteTaskuri(1));

    ASSERT_EQ(rowTaskuri.FerestreCurente().size(), row.recorded ? 1u : 0u);
    EXPECT_EQ(rowTaskuri.TaskuriCurente().Strings(), row.recorded ? Texts{"7"} : Texts{});
    EXPECT_EQ(rowTaskuri.ProceseCurente().Strings(), row.recorded ? Texts{"70"} : Texts{});
    if (!row.recorded) continue;
    const FereastraCurenta& record = *rowTaskuri.FerestreCurente()[0];
    EXPECT_EQ(record.AppWindow, row.appWindow);
    EXPECT_STREQ(record.ClassName, row.recordedClass);
    EXPECT_STREQ(record.Text, "Title");
    EXPECT_EQ(record.Handle, 16u);
    EXPECT_EQ(record.Proces, 70u);
    EXPECT_EQ(record.Icon, row.appWindow ? 500u : 0u);
    EXPECT_EQ(record.Foreground, 0);
  }
}

TEST_F(TaskuriTest, AsksEachWindowWithTheseArguments) {
  OneNewWindow();
  ASSERT_TRUE(taskuri.CitesteTaskuri(1));
  EXPECT_EQ(system.Calls(),
            (Texts{"CreateToolhelp32Snapshot(4, 0)", "Thread32First(4, 28)", "EnumThreadWindows(7)",
                   "SendMessageTimeoutA(16, 0, 0, 0, 2, 50)", "IsWindowVisible(16)", "GetWindowLongA(16, -8)",
                   "GetWindowLongA(16, -20)", "IsIconic(16)", "GetWindowTextA(16, 30)",
                   "GetForegroundWindow()", "GetClassLongA(16, -14)",
                   // the thread's hidden IME window, skipped
                   "SendMessageTimeoutA(4294901756, 0, 0, 0, 2, 50)", "IsWindowVisible(4294901756)",
                   "GetWindowLongA(4294901756, -8)", "GetWindowLongA(4294901756, -20)", "Thread32Next(4, 28)",
                   "GetLastError()", "CloseHandle(4)"}));
  EXPECT_EQ(system.OpenHandleCount(), 0);
}

TEST_F(TaskuriTest, ApplicationWindowRecordHoldsMarkerNotClassName) {
  OneNewWindow().className = "RealClassName";
  ASSERT_TRUE(taskuri.CitesteTaskuri(1));
  const char expected[30] = "ok";
  EXPECT_EQ(std::memcmp(Record(0).ClassName, expected, sizeof expected), 0);
  EXPECT_TRUE(system.CallsNamed("GetClassNameA").empty());
}

TEST_F(TaskuriTest, DialogBoxWhoseClassNameCannotBeReadIsSkipped) {
  OneNewWindow().owner = 99;
  system.Fail("GetClassNameA").For(16);
  ASSERT_TRUE(taskuri.CitesteTaskuri(1));
  EXPECT_TRUE(taskuri.FerestreCurente().empty());
}

TEST_F(TaskuriTest, ModeZeroKeepsEveryThreadAsTheBaseline) {
  system.AddThread(3, 30);
  system.AddThread(1, 30);
  system.AddThread(3, 31);  // a duplicate id stays a duplicate
  ASSERT_TRUE(taskuri.CitesteTaskuri(0));
  EXPECT_EQ(taskuri.TaskuriInitiale().Strings(), (Texts{"3", "1", "3"}));

  system.RemoveThread(1);
  ASSERT_TRUE(taskuri.CitesteTaskuri(0));
  EXPECT_EQ(taskuri.TaskuriInitiale().Strings(), (Texts{"3", "3"}));
  EXPECT_TRUE(system.CallsNamed("EnumThreadWindows").empty());
}

TEST_F(TaskuriTest, ModeOneLooksOnlyAtThreadsOutsideTheBaseline) {
  system.AddThread(1, 10);
  system.AddWindow(11, 1);
  ASSERT_TRUE(taskuri.CitesteTaskuri(0));
  system.AddThread(2, 20);
  system.AddWindow(21, 2);

  ASSERT_TRUE(taskuri.CitesteTaskuri(1));
  EXPECT_EQ(system.CallsNamed("EnumThreadWindows"), Texts{"EnumThreadWindows(2)"});
  EXPECT_EQ(taskuri.TaskuriCurente().Strings(), Texts{"2"});
  EXPECT_EQ(taskuri.ProceseCurente().Strings(), Texts{"20"});
  ASSERT_EQ(taskuri.FerestreCurente().size(), 1u);
  EXPECT_EQ(Record(0).Handle, 21u);
  EXPECT_EQ(taskuri.TaskuriInitiale().Strings(), Texts{"1"});
}

TEST_F(TaskuriTest, ModeOneBeforeAnyBaselineTreatsEveryThreadAsNew) {
  system.AddThread(1, 10);
  system.AddWindow(11, 1);
  system.AddThread(2, 10);
  system.AddWindow(21, 2);
  ASSERT_TRUE(taskuri.CitesteTaskuri(1));
  EXPECT_EQ(taskuri.TaskuriCurente().Strings(), (Texts{"1", "2"}));
  EXPECT_EQ(taskuri.ProceseCurente().Strings(), Texts{"10"});
}

TEST_F(TaskuriTest, OtherModesWalkTheSnapshotAndChangeNothing) {
  system.AddThread(1, 10);
  system.AddWindow(11, 1);
  ASSERT_TRUE(taskuri.CitesteTaskuri(1));
  system.AddThread(2, 10);
  system.ClearCalls();

  EXPECT_TRUE(taskuri.CitesteTaskuri(2));
  EXPECT_TRUE(taskuri.CitesteTaskuri(-1));

  EXPECT_EQ(system.CallsNamed("Thread32Next").size(), 4u);
  EXPECT_TRUE(system.CallsNamed("EnumThreadWindows").empty());
  EXPECT_TRUE(taskuri.TaskuriInitiale().Strings().empty());
  EXPECT_EQ(taskuri.TaskuriCurente().Strings(), Texts{"1"});
  EXPECT_EQ(taskuri.FerestreCurente().size(), 1u);
}

TEST_F(TaskuriTest, ThreadsOfOneProcessAndThreadsWithoutRecordedWindows) {
  system.AddThread(1, 10);
  system.AddWindow(11, 1);
  system.AddThread(2, 10);  // no windows
  system.AddThread(3, 30);
  system.AddWindow(31, 3).visible = false;  // skipped
  system.AddThread(4, 10);
  system.AddWindow(41, 4);
  ASSERT_TRUE(taskuri.CitesteTaskuri(1));
  EXPECT_EQ(taskuri.TaskuriCurente().Strings(), (Texts{"1", "4"}));
  EXPECT_EQ(taskuri.ProceseCurente().Strings(), Texts{"10"});
}

TEST_F(TaskuriTest, IdentifiersWithTheTopBitSetAreUnsignedDecimalText) {
  system.AddThread(0x80000001u, 0xFFFFFFF0u);
  ASSERT_TRUE(taskuri.CitesteTaskuri(0));
  EXPECT_EQ(taskuri.TaskuriInitiale().Strings(), Texts{"2147483649"});

  system.AddThread(0xFFFFFFFFu, 0xFFFFFFF0u);
  system.AddWindow(0x80000010u, 0xFFFFFFFFu);
  system.AddWindow(0x80000020u, 0x80000001u);
  ASSERT_TRUE(taskuri.CitesteTaskuri(1));
  EXPECT_EQ(system.CallsNamed("EnumThreadWindows"), Texts{"EnumThreadWindows(4294967295)"});
  EXPECT_EQ(taskuri.TaskuriCurente().Strings(), Texts{"4294967295"});
  EXPECT_EQ(taskuri.ProceseCurente().Strings(), Texts{"4294967280"});
  EXPECT_EQ(Record(0).Handle, 0x80000010u);
  EXPECT_EQ(Record(0).Proces, 0xFFFFFFF0u);
}

TEST_F(TaskuriTest, NoSnapshotClearsAsTheModeSaysAndSucceeds) {
  OneNewWindow();
  ASSERT_TRUE(taskuri.CitesteTaskuri(0));
  system.AddThread(8, 80);
  system.AddWindow(17, 8);
  ASSERT_TRUE(taskuri.CitesteTaskuri(1));
  ASSERT_EQ(taskuri.FerestreCurente().size(), 1u);
  system.Fail("CreateToolhelp32Snapshot");
  system.ClearCalls();

  EXPECT_TRUE(taskuri.CitesteTaskuri(1));
  EXPECT_TRUE(taskuri.TaskuriCurente().Strings().empty());
  EXPECT_TRUE(taskuri.ProceseCurente().Strings().empty());
  EXPECT_TRUE(taskuri.FerestreCurente().empty());
  EXPECT_EQ(taskuri.TaskuriInitiale().Strings(), Texts{"7"});
  EXPECT_TRUE(taskuri.CitesteTaskuri(0));
  EXPECT_TRUE(taskuri.TaskuriInitiale().Strings().empty());
  EXPECT_TRUE(system.CallsNamed("CloseHandle").empty());
}

TEST_F(TaskuriTest, EmptySnapshotSucceedsAndClosesItsHandle) {
  EXPECT_TRUE(taskuri.CitesteTaskuri(1));
  EXPECT_EQ(system.CallsNamed("CloseHandle"), Texts{"CloseHandle(4)"});
  EXPECT_EQ(system.OpenHandleCount(), 0);
}

TEST_F(TaskuriTest, FailingThreadReadEndsTheWalkKeepingWhatWasCollected) {
  for (sys::ThreadId id = 1; id <= 4; ++id) system.AddThread(id, 10);
  system.Fail("Thread32Next").OnCall(2).WithError(sys::ErrorAccessDenied);
  EXPECT_FALSE(taskuri.CitesteTaskuri(0));
  EXPECT_EQ(taskuri.TaskuriInitiale().Strings(), (Texts{"1", "2"}));
  EXPECT_EQ(system.OpenHandleCount(), 0);

  EXPECT_TRUE(taskuri.CitesteTaskuri(0));  // the rule struck once only
  EXPECT_EQ(taskuri.TaskuriInitiale().Count(), 4);
}

TEST_F(TaskuriTest, WindowGoneBeforeItIsExaminedLeavesNothing) {
  OneNewWindow().vanishAfterCalls = 0;
  system.AddWindow(18, 7).vanishAfterCalls = 1;  // answers the probe, then is gone
  system.AddWindow(19, 7);
  ASSERT_TRUE(taskuri.CitesteTaskuri(1));
  ASSERT_EQ(taskuri.FerestreCurente().size(), 1u);
  EXPECT_EQ(Record(0).Handle, 19u);
}

TEST_F(TaskuriTest, DialogBoxAfterTheForegroundWindowIsReportedActive) {
  system.AddThread(1, 10);
  sys::ScriptedWindow& dialog = system.AddWindow(12, 1);
  dialog.owner = 11;
  dialog.className = "#32770";
  system.AddWindow(11, 1);  // on top, so enumerated first
  system.SetForeground(11);
  ASSERT_TRUE(taskuri.CitesteTaskuri(1));
  EXPECT_EQ(taskuri.Activa(), 12u);
  EXPECT_EQ(taskuri.ProcActiv(), 10u);
  EXPECT_EQ(Record(0).Foreground, 1);
  EXPECT_EQ(Record(1).Foreground, 0);
}

TEST_F(TaskuriTest, ForegroundWindowAfterADialogBoxIsNotTakenAsActive) {
  system.AddThread(1, 10);
  system.AddWindow(11, 1);
  sys::ScriptedWindow& dialog = system.AddWindow(12, 1);  // on top, so enumerated first
  dialog.exStyle = sys::WsExToolWindow;
  dialog.className = "#32770";
  system.SetForeground(11);
  ASSERT_TRUE(taskuri.CitesteTaskuri(1));
  EXPECT_EQ(taskuri.Activa(), 12u);
  EXPECT_EQ(Record(1).Handle, 11u);
  EXPECT_EQ(Record(1).Foreground, 0);
  EXPECT_TRUE(system.CallsNamed("GetForegroundWindow").empty());
}

TEST_F(TaskuriTest, ActiveWindowIsTheLastThreadsAndSurvivesSnapshotsWithoutOne) {
  system.AddThread(1, 10);
  system.AddWindow(11, 1);
  system.AddThread(2, 20);
  system.AddWindow(21, 2);
  system.AddThread(3, 30);
  system.AddWindow(31, 3);  // recorded, but not the foreground window
  system.SetForeground(21);
  ASSERT_TRUE(taskuri.CitesteTaskuri(1));
  EXPECT_EQ(taskuri.Activa(), 21u);
  EXPECT_EQ(taskuri.ProcActiv(), 20u);

  system.SetForeground(0);
  ASSERT_TRUE(taskuri.CitesteTaskuri(1));
  EXPECT_EQ(taskuri.Activa(), 21u);
  EXPECT_EQ(taskuri.ProcActiv(), 20u);
}

TEST_F(TaskuriTest, MinimisedApplicationWindowGoesToTheBottom) {
  OneNewWindow().minimised = true;
  system.AddThread(8, 80);
  system.AddWindow(17, 8);  // on top of 16
  system.SetForeground(16);
  ASSERT_TRUE(taskuri.CitesteTaskuri(1));
  EXPECT_EQ(system.CallsNamed("SetWindowPos"), Texts{"SetWindowPos(16, 1, 0, 0, 0, 0, 16400)"});
  EXPECT_EQ(system.ZOrder().front(), 17u);
  EXPECT_EQ(system.ZOrder().back(), 16u);
  EXPECT_EQ(Record(0).Foreground, 0);
  EXPECT_EQ(Record(0).AppWindow, 1);
  EXPECT_EQ(taskuri.Activa(), 0u);
}

TEST_F(TaskuriTest, TitleIsCutToItsFirst29Characters) {
  const std::string title = "0123456789012345678901234567890123456789";
  OneNewWindow().title = title;
  ASSERT_TRUE(taskuri.CitesteTaskuri(1));
  EXPECT_EQ(std::string(Record(0).Text), title.substr(0, 29));
}

TEST_F(TaskuriTest, ModeOneReplacesTheRecordsOfTheLastOne) {
  OneNewWindow();
  ASSERT_TRUE(taskuri.CitesteTaskuri(1));
  system.AddThread(8, 80);
  system.AddWindow(17, 8);
  ASSERT_TRUE(taskuri.CitesteTaskuri(1));
  ASSERT_EQ(taskuri.FerestreCurente().size(), 2u);
  EXPECT_EQ(Record(0).Handle, 16u);
  EXPECT_EQ(Record(1).Handle, 17u);
  EXPECT_EQ(taskuri.TaskuriCurente().Strings(), (Texts{"7", "8"}));
}  // the component releases these records at its end

TEST(TaskuriStoredForm, IsCreatedByClassNameWithItsStoredSettings) {
  sys::ScriptedSystem system;  // the component takes its roles from it
  sys::ChosenSystem chosen(system);
  core::RegisterComponentClass<TTaskuri>("TTaskuri");  // a host registers the classes its form names
  core::TComponent form(nullptr);
  core::StoredComponent stored{"TForm1", "Form1", {}, {}};
  stored.children.push_back(
      {"TTaskuri", "Taskuri1", {{"Activa", std::int32_t{-2}}, {"ProcActiv", std::int32_t{0}}}, {}});
  core::ReadComponent(form, stored);

  TTaskuri& taskuri = core::FindOwned<TTaskuri>(form, "Taskuri1");
  EXPECT_EQ(taskuri.Activa(), 0xFFFFFFFEu);
  taskuri.SetActiva(0);
  const std::vector<core::StoredProperty> settings = gui::StoredSettingsOf(taskuri);
  ASSERT_EQ(settings.size(), 2u);
  EXPECT_EQ(settings[0].name, "Activa");
  EXPECT_EQ(settings[0].value, core::StoredValue(std::int32_t{0}));
  EXPECT_EQ(settings[1].name, "ProcActiv");
  EXPECT_EQ(settings[1].value, core::StoredValue(std::int32_t{0}));
}

}  // namespace
