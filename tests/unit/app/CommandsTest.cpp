// The context-menu commands: which system calls each item makes on each kind of node, and
// ending a process only when the system took the termination.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FormFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;

constexpr sys::ProcessId ProcessId = 0x80000010u;
constexpr sys::Hwnd WindowHandle = 0x500;

class Commands : public FormFixture {
 protected:
  void SetUp() override {
    system.SetSystemTime({100, 0});
    system.AddThread(20, ProcessId).usage = 1;
    system.AddProcess(ProcessId).creation = {50, 0};
    target = &system.AddWindow(WindowHandle, 20);
    target->title = "Target";
    LastTask();  // the right tree, before any baseline
    FirstTask();
    system.ClearCalls();
  }
  gui::TTreeNode* NodeAt(gui::TTreeView& tree, int level) {
    for (gui::TTreeNode* node = tree.Items().GetFirstNode(); node; node = node->GetNext())
      if (node->Level() == level) return node;
    return nullptr;
  }
  // Selects the node of that level, then chooses the menu item through a right click.
  void Choose(gui::TTreeView& tree, int level, const std::string& caption) {
    Backend().SelectNode(tree, NodeAt(tree, level));
    ASSERT_TRUE(Backend().RightClickAndChoose(tree, caption)) << caption;
  }
  std::vector<std::string> SystemCalls() {
    std::vector<std::string> calls;
    for (const std::string& call : system.Calls())
      if (call.rfind("GetLastError", 0) != 0 && call.rfind("SetLastError", 0) != 0 &&
          call.rfind("FormatMessageA", 0) != 0 && call.rfind("GetCurrentProcessId", 0) != 0)
        calls.push_back(call);
    return calls;
  }
  sys::ScriptedWindow* target = nullptr;
};

struct ShowCase {
  bool right;
  const char* caption;
  std::vector<std::string> calls;
};

class ShowStates : public Commands, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(ShowStates, OnAWindowNodeTheItemSetsItsShowStatesAndElsewhereNothing) {
  const ShowCase& c = GetParam();
  gui::TTreeView& tree = c.right ? *form->ListaTask1 : *form->ListaTask;
  for (int level : {0, 1, 2}) {
    Choose(tree, level, c.caption);
    EXPECT_THAT(SystemCalls(), IsEmpty()) << "level " << level;
  }
  Choose(tree, 3, c.caption);
  EXPECT_EQ(SystemCalls(), c.calls);
  EXPECT_EQ(NodeAt(tree, 3)->ImageIndex(), c.right ? 3 : 4) << "the node keeps its picture";
}

INSTANTIATE_TEST_SUITE_P(
    Items, ShowStates,
    ::testing::Values(ShowCase{false, "ShowNormal", {"ShowWindowAsync(1280, 1)"}},
                      ShowCase{false, "Minimize", {"ShowWindowAsync(1280, 6)"}},
                      ShowCase{false, "Hide", {"ShowWindowAsync(1280, 6)", "ShowWindowAsync(1280, 0)"}},
                      ShowCase{true, "ShowNormal", {"ShowWindowAsync(1280, 1)"}},
                      ShowCase{true, "Minimize", {"ShowWindowAsync(1280, 6)"}},
                      ShowCase{true, "Hide", {"ShowWindowAsync(1280, 0)"}},
                      ShowCase{true, "Show", {"ShowWindowAsync(1280, 8)"}},
                      ShowCase{true, "Showmin", {"ShowWindowAsync(1280, 7)"}}));

// A program that stopped reading its messages leaves every item returning at once (a call that
// waited for it would end this test as a hang); the change waits for the program.
TEST_F(Commands, WindowItemsOnAHungProgramReturnAtOnce) {
  target->hung = true;
  for (const char* caption : {"ShowNormal", "Minimize", "Hide", "Show", "Showmin"})
    Choose(*form->ListaTask1, 3, caption);
  Choose(*form->ListaTask, 3, "Hide");
  EXPECT_EQ(SystemCalls().size(), 7u);
  EXPECT_TRUE(system.Window(WindowHandle).visible);
  target->hung = false;
  Choose(*form->ListaTask1, 3, "Minimize");
  EXPECT_TRUE(system.Window(WindowHandle).minimised);
}

// A change the system refuses at once is told, with its reason, and the left "Hide" then does
// not hide a window it could not minimise. The system refuses an elevated program's window to
// a program that is not (UIPI), and a window that is gone; a 0 without an error is a window of
// this thread that was hidden before, and no refusal.
TEST_F(Commands, AWindowChangeTheSystemRefusesIsToldWithItsReason) {
  const struct {
    const char* why;
    std::function<void()> describe;
    const char* message;
  } Refusals[] = {
      {"elevated", [&] { target->elevated = true; }, "Cannot change window 1280: Access is denied."},
      {"gone", [&] { target->destroyed = true; }, "Cannot change window 1280: Invalid window handle."},
      {"hidden window of this thread",
       [&] {
         system.SetCurrentProcess(ProcessId);
         target->ofCallingThread = true;
         target->visible = false;
       },
       nullptr},
  };
  for (const auto& refusal : Refusals) {
    SCOPED_TRACE(refusal.why);
    Backend().ClearMessages();
    system.ClearCalls();
    target->elevated = target->destroyed = false;  // as the row before left it
    refusal.describe();
    Choose(*form->ListaTask, 3, "Hide");
    if (refusal.message) {
      EXPECT_THAT(Messages(), ElementsAre(refusal.message));
      EXPECT_THAT(SystemCalls(), ElementsAre("ShowWindowAsync(1280, 6)"));
    } else {
      EXPECT_THAT(Messages(), IsEmpty());
      EXPECT_THAT(SystemCalls(), ElementsAre("ShowWindowAsync(1280, 6)", "ShowWindowAsync(1280, 0)"));
    }
    EXPECT_EQ(NodeAt(*form->ListaTask, 3)->ImageIndex(), 4) << "the node stays as it was";
  }
}

TEST_F(Commands, ShowAndShowminExistOnlyOnTheRight) {
  Backend().SelectNode(*form->ListaTask, NodeAt(*form->ListaTask, 3));
  EXPECT_FALSE(Backend().RightClickAndChoose(*form->ListaTask, "Show"));
  EXPECT_FALSE(Backend().RightClickAndChoose(*form->ListaTask, "Showmin"));
  EXPECT_THAT(SystemCalls(), IsEmpty());
}

class EndProcess : public Commands, public ::testing::WithParamInterface<bool> {
 protected:
  gui::TTreeView& Tree() { return GetParam() ? *form->ListaTask1 : *form->ListaTask; }
};

TEST_P(EndProcess, EndsTheProcessAndMarksTheNode) {
  Choose(Tree(), 1, "Tarmelon");
  EXPECT_THAT(
      SystemCalls(),
      ElementsAre("OpenProcess(4097, 0, 2147483664)", MatchesRegex("GetProcessTimes\\([0-9]+\\)"),
                  MatchesRegex("TerminateProcess\\([0-9]+, 0\\)"), MatchesRegex("CloseHandle\\([0-9]+\\)")));
  EXPECT_FALSE(system.Process(ProcessId).running);
  gui::TTreeNode* process = NodeAt(Tree(), 1);
  EXPECT_EQ(process->ImageIndex(), 5);
  EXPECT_EQ(process->SelectedIndex(), 1) << "the marker shows once another node is selected";
  EXPECT_EQ(process->Text(), "System");
  EXPECT_EQ(process->Count(), 1);
  EXPECT_THAT(Messages(), IsEmpty());
}

TEST_P(EndProcess, OtherNodesAreLeftAlone) {
  for (int level : {0, 2, 3}) {
    Choose(Tree(), level, "Tarmelon");
    EXPECT_THAT(SystemCalls(), IsEmpty()) << "level " << level;
  }
  EXPECT_TRUE(system.Process(ProcessId).running);
}

TEST_P(EndProcess, AProcessThatCannotBeOpenedIsReportedAndNotMarked) {
  system.Fail("OpenProcess").WithError(sys::ErrorAccessDenied);
  Choose(Tree(), 1, "Tarmelon");
  EXPECT_THAT(SystemCalls(), ElementsAre("OpenProcess(4097, 0, 2147483664)"));
  EXPECT_THAT(Messages(), ElementsAre("Cannot end process 2147483664: Access is denied."));
  EXPECT_EQ(NodeAt(Tree(), 1)->ImageIndex(), 1);
}

// A refused termination asks the process's times again: one that ended after they were read
// refuses with "Access is denied.", which is not the reason; the user reads that it ended.
TEST_P(EndProcess, ARefusedTerminationIsReportedWithItsTrueReasonAndTheHandleClosed) {
  const struct {
    const char* why;
    std::function<void()> describe;
    const char* message;
  } Refusals[] = {
      {"refused", [&] { system.Fail("TerminateProcess").WithError(sys::ErrorAccessDenied); },
       "Cannot end process 2147483664: Access is denied."},
      {"ended meanwhile", [&] { system.AddProcess(ProcessId).endsAfterCalls = 2; },  // open, times
       "Cannot end process 2147483664: The process has already ended."},
  };
  for (const auto& refusal : Refusals) {
    SCOPED_TRACE(refusal.why);
    refusal.describe();
    Choose(Tree(), 1, "Tarmelon");
    EXPECT_THAT(
        SystemCalls(),
        ElementsAre("OpenProcess(4097, 0, 2147483664)", MatchesRegex("GetProcessTimes\\([0-9]+\\)"),
                    MatchesRegex("TerminateProcess\\([0-9]+, 0\\)"),
                    MatchesRegex("GetProcessTimes\\([0-9]+\\)"), MatchesRegex("CloseHandle\\([0-9]+\\)")));
    EXPECT_THAT(Messages(), ElementsAre(refusal.message));
    EXPECT_EQ(NodeAt(Tree(), 1)->ImageIndex(), 1);
    EXPECT_EQ(system.OpenHandleCount(), 0);
    Backend().ClearMessages();
    system.ClearCalls();
  }
  EXPECT_FALSE(system.Process(ProcessId).running) << "it ended by itself";
}

// The processes no program may end: the System Idle Process (0), which the snapshot lists
// with a thread for each processor and which is not asked at all, and those running with more
// rights than Tarmelon, which refuse to open for it.
TEST_P(EndProcess, TheProcessesOfTheSystemAndOfElevatedProgramsAreNotEnded) {
  const struct {
    const char* what;
    sys::ProcessId process;
    bool elevated;
    const char* message;
    std::vector<std::string> calls;
  } Untouchable[] = {
      {"the System Idle Process",
       sys::SystemIdleProcess,
       false,
       "Cannot end process 0: The System Idle Process stands for the processors' unused time and cannot be "
       "ended.",
       {}},
      {"the System process",
       sys::SystemProcess,
       false,
       "Cannot end process 4: Access is denied.",
       {"OpenProcess(4097, 0, 4)"}},
      {"an elevated program",
       0x900,
       true,
       "Cannot end process 2304: Access is denied.",
       {"OpenProcess(4097, 0, 2304)"}},
  };
  for (const auto& process : Untouchable) {
    SCOPED_TRACE(process.what);
    system.AddThread(process.process * 2 + 1, process.process);
    system.AddProcess(process.process).elevated = process.elevated;
    (GetParam() ? LastTask() : FirstTask());
    gui::TTreeNode* node = Tree().Items().GetFirstNode()->GetFirstChild();
    while (node && static_cast<const Myprocessw*>(node->Data())->Proces != process.process)
      node = node->GetNextSibling();
    ASSERT_TRUE(node);
    Backend().ClearMessages();
    system.ClearCalls();
    Backend().SelectNode(Tree(), node);
    ASSERT_TRUE(Backend().RightClickAndChoose(Tree(), "Tarmelon"));
    EXPECT_EQ(SystemCalls(), process.calls);
    EXPECT_THAT(Messages(), ElementsAre(process.message));
    EXPECT_EQ(node->ImageIndex(), 1);
    EXPECT_TRUE(system.Process(process.process).running);
  }
}

TEST_P(EndProcess, AnIdReusedSinceTheSnapshotIsNotEnded) {
  // The process has ended and another one got its number after the snapshot, or within the
  // clock tick the snapshot was taken in (the clock reads 100 throughout), where it cannot be
  // told apart from one started just before the snapshot.
  const struct {
    const char* when;
    sys::FileTime created;
  } Reuses[] = {{"after the snapshot", {150, 0}}, {"in the snapshot's clock tick", {100, 0}}};
  for (const auto& reuse : Reuses) {
    SCOPED_TRACE(reuse.when);
    system.ClearCalls();
    system.AddProcess(ProcessId).creation = reuse.created;
    const std::size_t shown = Messages().size();
    Choose(Tree(), 1, "Tarmelon");
    EXPECT_THAT(SystemCalls(),
                ElementsAre("OpenProcess(4097, 0, 2147483664)", MatchesRegex("GetProcessTimes\\([0-9]+\\)"),
                            MatchesRegex("CloseHandle\\([0-9]+\\)")));
    EXPECT_TRUE(system.Process(ProcessId).running);
    ASSERT_EQ(Messages().size(), shown + 1);
    EXPECT_EQ(Messages().back().rfind("Cannot end process 2147483664: ", 0), 0u) << Messages().back();
    EXPECT_EQ(NodeAt(Tree(), 1)->ImageIndex(), 1);
  }
}

// Ended, and either still held by another program (it opens, with an exit time) or gone (the
// open fails with 87, "The parameter is incorrect."): either way the user reads that it ended.
TEST_P(EndProcess, AnEndedProcessIsReportedAsEndedAndNotMarked) {
  for (bool held : {true, false}) {
    SCOPED_TRACE(held ? "held" : "gone");
    sys::ScriptedProcess& ended = system.AddProcess(ProcessId);
    ended.running = false;
    ended.exit = {120, 0};
    ended.objectRemains = held;
    Backend().ClearMessages();
    Choose(Tree(), 1, "Tarmelon");
    EXPECT_THAT(Messages(), ElementsAre("Cannot end process 2147483664: The process has already ended."));
    EXPECT_THAT(system.CallsNamed("TerminateProcess"), IsEmpty());
    EXPECT_EQ(NodeAt(Tree(), 1)->ImageIndex(), 1);
    EXPECT_EQ(system.OpenHandleCount(), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Trees, EndProcess, ::testing::Values(false, true),
                         [](const auto& test) { return test.param ? "Right" : "Left"; });

}  // namespace
