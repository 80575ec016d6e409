// The two task trees: their shape and pictures, the baseline filter, the failure rules of
// the builds, and the release of every record.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <utility>

#include "FailingRecords.h"
#include "FormFixture.h"
#include "components/Taskuri/Taskuri.h"

namespace {

using ::testing::ElementsAre;

class TaskTrees : public FormFixture {};

// A window kind as the scripted system describes it, and the node each tree makes of it.
struct WindowCase {
  const char* kind;
  bool visible;
  sys::Hwnd owner;
  bool minimised;
  sys::Hicon classIcon;
  const char* title;
  int leftPicture;
  int rightPicture;
};

// The hidden window that every thread with windows has.
const std::string ImeRow = "3 Default IME [4/4/4]";

class WindowPictures : public FormFixture, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(WindowPictures, EachTreeGivesTheWindowItsPicture) {
  const WindowCase& c = GetParam();
  system.AddThread(20, 10);
  sys::ScriptedWindow& window = system.AddWindow(0x500, 20);
  window.visible = c.visible;
  window.owner = c.owner;
  window.minimised = c.minimised;
  window.classIcon = c.classIcon;
  window.title = c.title;
  window.className = "Cls";

  LastTask();  // before any baseline, so the right tree shows the thread too
  FirstTask();

  const std::string name = *c.title ? c.title : "Cls";
  const std::string process = c.classIcon ? name : "System";
  const int leftProcessPicture = c.classIcon ? 6 : 1;
  EXPECT_THAT(Rows(*form->ListaTask), ElementsAre("0 Task [0/0/-1]",
                                                  "1 " + process + " [" + std::to_string(leftProcessPicture) +
                                                      "/" + std::to_string(leftProcessPicture) + "/1]",
                                                  "2 20 [2/2/2]",
                                                  "3 " + name + " [" + std::to_string(c.leftPicture) + "/" +
                                                      std::to_string(c.leftPicture) + "/4]",
                                                  ImeRow));
  const gui::TTreeNode* rightWindow = NodeWithText(*form->ListaTask1, "20")->GetFirstChild();
  ASSERT_NE(rightWindow, nullptr);
  EXPECT_EQ(rightWindow->ImageIndex(), c.rightPicture) << c.kind;
  EXPECT_EQ(rightWindow->SelectedIndex(), c.rightPicture) << c.kind;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, WindowPictures,
    ::testing::Values(WindowCase{"plain application window", true, 0, false, 0, "Plain", 4, 3},
                      WindowCase{"window with a class icon", true, 0, false, 0x77, "Iconed", 6, 6},
                      WindowCase{"owned window", true, 0x900, false, 0, "Owned", 4, 4},
                      WindowCase{"invisible window", false, 0, false, 0, "Hidden", 4, 4},
                      WindowCase{"minimised window", true, 0, true, 0, "Small", 4, 3},
                      WindowCase{"window without a title", true, 0, false, 0, "", 4, 3}),
    [](const auto& test) {
      std::string name = test.param.kind;
      for (char& ch : name)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST_F(TaskTrees, ThreadsGroupUnderTheirProcessInSnapshotOrder) {
  system.AddThread(21, 10);
  system.AddThread(31, 30);
  system.AddThread(22, 10);
  FirstTask();
  EXPECT_THAT(Rows(*form->ListaTask), ElementsAre("0 Task [0/0/-1]", "1 System [1/1/1]", "2 21 [2/2/2]",
                                                  "2 22 [2/2/2]", "1 System [1/1/1]", "2 31 [2/2/2]"));
}

TEST_F(TaskTrees, ProcessTakesNameAndIconOfItsLastIconedWindow) {
  system.AddThread(20, 10);
  system.AddThread(21, 10);
  sys::ScriptedWindow& first = system.AddWindow(0x500, 20);
  first.title = "First";
  first.classIcon = 0x71;
  system.AddWindow(0x504, 20).title = "No icon";
  sys::ScriptedWindow& second = system.AddWindow(0x508, 21);
  second.title = "Second";
  second.classIcon = 0x72;

  FirstTask();

  const gui::TTreeNode* process = form->ListaTask->Items().GetFirstNode()->GetFirstChild();
  EXPECT_EQ(process->Text(), "Second");
  EXPECT_EQ(static_cast<const Myprocessw*>(process->Data())->Text, "Second");
  EXPECT_EQ(process->ImageIndex(), 7);
  EXPECT_EQ(process->SelectedIndex(), 7);
  // Six base pictures, then one copy per iconed window, equal icons not shared.
  EXPECT_EQ(form->ImageList1->Count(), 8);
  EXPECT_EQ(Backend().IconCopies().size(), 2u);
  EXPECT_EQ(Backend().LiveIcons(), 0) << "the copies are released once the list holds them";
}

TEST_F(TaskTrees, WindowRecordHoldsWhatTheSnapshotSaw) {
  system.AddThread(20, 10);
  sys::ScriptedWindow& window = system.AddWindow(0x500, 20);
  window.className = "AVeryLongWindowClassNameOfMoreThan29";
  window.title = "A title that is much longer than twenty-nine characters";
  window.owner = 0x900;
  window.popup = true;
  window.minimised = true;
  FirstTask();

  const auto* record =
      static_cast<const MyWindW*>(NodeWithText(*form->ListaTask, "20")->GetFirstChild()->Data());
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->ClassName, "AVeryLongWindowClassNameOfMor");
  EXPECT_EQ(record->Text, "A title that is much longer t");
  EXPECT_EQ(record->Handle, 0x500u);
  EXPECT_EQ(record->ID, 0x900u);
  EXPECT_EQ(record->HandleParent, 0x900u) << "GetParent answers a pop-up window's owner";
  EXPECT_EQ(record->Visible, 1);
  EXPECT_EQ(record->State, "Minimize");
}

TEST_F(TaskTrees, LastTaskShowsOnlyWhatStartedSinceFirstTaskWhileOnlyIsTicked) {
  system.AddThread(20, 10);
  system.AddThread(30, 11);
  FirstTask();
  system.AddThread(21, 10);
  system.AddThread(40, 12);

  LastTask();
  EXPECT_THAT(Rows(*form->ListaTask1), ElementsAre("0 Task [0/0/-1]", "1 System [1/1/1]", "2 21 [2/2/2]",
                                                   "1 System [1/1/1]", "2 40 [2/2/2]"));

  Backend().Click(*form->only);
  ASSERT_FALSE(form->only->Checked());
  LastTask();
  EXPECT_EQ(form->ListaTask1->Items().Count(), 1 + 3 + 4);
}

TEST_F(TaskTrees, LastTaskBeforeAnyFirstTaskShowsEveryThread) {
  system.AddThread(20, 10);
  system.AddThread(21, 11);
  ASSERT_TRUE(form->only->Checked());
  LastTask();
  EXPECT_EQ(form->ListaTask1->Items().Count(), 5);
  EXPECT_EQ(form->ListaTask->Items().Count(), 0) << "the left tree is left alone";
}

TEST_F(TaskTrees, IdentifiersWithTheTopBitSetAreUnsignedTextAndFoundAgain) {
  system.AddThread(0x80000001u, 0xFFFFFFF0u);
  system.AddThread(0x80000002u, 0xFFFFFFF0u);
  FirstTask();
  EXPECT_THAT(Rows(*form->ListaTask), ElementsAre("0 Task [0/0/-1]", "1 System [1/1/1]",
                                                  "2 2147483649 [2/2/2]", "2 2147483650 [2/2/2]"));
  gui::TTreeNode* root = form->ListaTask->Items().GetFirstNode();
  EXPECT_EQ(form->CautNod(root, "4294967280"), root->GetFirstChild());
  EXPECT_EQ(form->CautNod(root, "4294967281"), nullptr);
  EXPECT_TRUE(form->Taskuri1->TaskuriInitiale().Contains("2147483649"));

  system.AddThread(0x80000003u, 0xFFFFFFF0u);
  LastTask();
  EXPECT_THAT(Rows(*form->ListaTask1),
              ElementsAre("0 Task [0/0/-1]", "1 System [1/1/1]", "2 2147483651 [2/2/2]"));
}

TEST_F(TaskTrees, NoSnapshotLeavesTheRootAlone) {
  system.AddThread(20, 10);
  system.Fail("CreateToolhelp32Snapshot");
  FirstTask();
  LastTask();
  EXPECT_THAT(Rows(*form->ListaTask), ElementsAre("0 Task [0/0/-1]"));
  EXPECT_THAT(Rows(*form->ListaTask1), ElementsAre("0 Task [0/0/-1]"));
  EXPECT_TRUE(form->Button4->Enabled());
  EXPECT_TRUE(form->Button1->Enabled());
  EXPECT_FALSE(Backend().RedrawSuspended(*form->ListaTask));
}

TEST_F(TaskTrees, AFailingThreadReadEndsTheWalkAndClosesTheSnapshot) {
  for (sys::ThreadId id = 20; id < 25; ++id) system.AddThread(id, 10);
  system.Fail("Thread32Next").OnCall(2);
  LastTask();
  EXPECT_THAT(Rows(*form->ListaTask1),
              ElementsAre("0 Task [0/0/-1]", "1 System [1/1/1]", "2 20 [2/2/2]", "2 21 [2/2/2]"));
  EXPECT_EQ(system.OpenHandleCount(), 0);
}

TEST_F(TaskTrees, AWindowGoneBeforeItIsExaminedStillGetsANode) {
  system.AddThread(20, 10);
  sys::ScriptedWindow& window = system.AddWindow(0x500, 20);
  window.title = "Going";
  window.classIcon = 0x71;
  window.vanishAfterCalls = 0;
  FirstTask();

  const gui::TTreeNode* node = NodeWithText(*form->ListaTask, "20")->GetFirstChild();
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(Row(*node), "3  [4/4/4]");
  const auto* record = static_cast<const MyWindW*>(node->Data());
  EXPECT_EQ(record->Handle, 0x500u);
  EXPECT_EQ(record->ClassName, "");
  EXPECT_EQ(record->Icon, 0u);
  EXPECT_EQ(record->Visible, 0);
  EXPECT_EQ(record->State, "Show Normal");
}

TEST_F(TaskTrees, ARefusedIconLeavesWindowAndProcessWithoutPicture) {
  system.AddThread(20, 10);
  sys::ScriptedWindow& window = system.AddWindow(0x500, 20);
  window.title = "Iconed";
  window.classIcon = 0x71;
  // The copy fails, and the list refuses the empty icon it is then given.
  Backend().RefuseIconCopy(1);
  FirstTask();
  EXPECT_THAT(Rows(*form->ListaTask), ElementsAre("0 Task [0/0/-1]", "1 Iconed [-1/-1/1]", "2 20 [2/2/2]",
                                                  "3 Iconed [-1/-1/4]", ImeRow));
  EXPECT_EQ(form->ImageList1->Count(), 6);
}

TEST_F(TaskTrees, ARecordThatCannotBeMadeIsReportedAndSkipped) {
  system.AddThread(20, 10);
  system.AddThread(21, 10);
  system.AddWindow(0x500, 21).title = "One";
  system.AddWindow(0x504, 21).title = "Two";  // on top, so listed first
  FailingRecords records;
  records.failThreadRecord = 1;
  records.failWindowRecord = 1;
  form->SetRecordFactory(records);

  FirstTask();

  EXPECT_THAT(Messages(), ElementsAre("eror0", "eror1"));
  EXPECT_THAT(Rows(*form->ListaTask),
              ElementsAre("0 Task [0/0/-1]", "1 System [1/1/1]", "2 21 [2/2/2]", "3 One [4/4/4]", ImeRow));
}

// An error other than lack of memory is not the build's to handle: it reaches the error box,
// and the window stays usable.
class ThrowingRecords : public RecordFactory {
 public:
  std::unique_ptr<ThreadRecord> NewThreadRecord(const sys::ThreadEntry&) override {
    throw std::runtime_error("Broken record");
  }
};

TEST_F(TaskTrees, AnErrorThatEscapesABuildLeavesItsButtonAndDrawingRestored) {
  system.AddThread(20, 10);
  ThrowingRecords records;
  form->SetRecordFactory(records);
  FirstTask();
  ASSERT_EQ(Backend().Messages().size(), 1u);
  EXPECT_EQ(Backend().Messages()[0].text, "Broken record.");
  EXPECT_EQ(Backend().Messages()[0].caption, "Tarmelon");
  EXPECT_TRUE(form->Button4->Enabled());
  EXPECT_FALSE(Backend().RedrawSuspended(*form->ListaTask));
  EXPECT_EQ(system.OpenHandleCount(), 0);
}

// Records of a build during which the user goes on: the action runs once, as the first thread
// record is made.
class RecordsWhileTheUserWorks : public RecordFactory {
 public:
  explicit RecordsWhileTheUserWorks(std::function<void()> meanwhile) : meanwhile_(std::move(meanwhile)) {}
  std::unique_ptr<ThreadRecord> NewThreadRecord(const sys::ThreadEntry& entry) override {
    if (meanwhile_) std::exchange(meanwhile_, nullptr)();
    return RecordFactory::NewThreadRecord(entry);
  }

 private:
  std::function<void()> meanwhile_;
};

// The tree view refuses an item of a build (its thread node here), as when the process has used
// up its memory or its quota: the error box says so, nothing below the refused item lands
// elsewhere, the input that came during the build is dropped and the button enabled again,
// and the next build draws the whole tree.
TEST_F(TaskTrees, AnItemTheTreeRefusesIsReportedAndTheNextBuildDrawsTheWholeTree) {
  system.AddThread(20, 10);
  system.AddWindow(0x500, 20).title = "Win";
  system.AddThread(30, 11);
  bool clickedMeanwhile = false;
  RecordsWhileTheUserWorks records([&] { Backend().PostInput([&] { clickedMeanwhile = true; }); });
  form->SetRecordFactory(records);
  Backend().RefuseTreeInsert(3);
  FirstTask();
  EXPECT_THAT(Messages(), ElementsAre("The tree view could not add an item."));
  EXPECT_EQ(Backend().Messages().at(0).caption, "Tarmelon");
  EXPECT_EQ(Backend().Messages().at(0).icon, gui::MessageIcon::Error);
  EXPECT_THAT(Backend().NativeTree(*form->ListaTask), ElementsAre("Task", "\tSystem", "\tSystem", "\t\t30"));
  EXPECT_TRUE(form->Button4->Enabled());
  EXPECT_FALSE(Backend().RedrawSuspended(*form->ListaTask));
  gui::Application->Run();
  EXPECT_FALSE(clickedMeanwhile) << "the input that came during the build was not dropped";

  Backend().ClearMessages();
  FirstTask();
  EXPECT_THAT(Messages(), ElementsAre());
  EXPECT_THAT(Backend().NativeTree(*form->ListaTask), ElementsAre("Task", "\tSystem", "\t\t20", "\t\t\tWin",
                                                                  "\t\t\tDefault IME", "\tSystem", "\t\t30"));
}

TEST_F(TaskTrees, ClicksAndKeysThatCameDuringABuildAreDroppedThoseAfterItAreNot) {
  system.AddThread(20, 10);
  bool postedMeanwhileRan = false;
  RecordsWhileTheUserWorks records([&] {
    Backend().PostInput([&] { Backend().Click(*form->Button4); });
    Backend().PostInput([&] { Backend().Click(*form->Button4); });
    Backend().PostInput([&] { Backend().TypeInto(*form->Descriere, " typed during the build"); });
    Backend().Post([&] { postedMeanwhileRan = true; });
  });
  form->SetRecordFactory(records);
  FirstTask();
  Backend().PostInput([&] { Backend().TypeInto(*form->Descriere, " typed after it"); });
  Backend().PostInput([&] { Backend().Click(*form->Button1); });
  gui::Application->Run();

  EXPECT_EQ(system.CallsNamed("CreateToolhelp32Snapshot").size(), 3u)
      << "the baseline and the left tree once, then the right tree";
  EXPECT_EQ(Backend().NativeMemoText(*form->Descriere), "Descriere typed after it");
  EXPECT_TRUE(postedMeanwhileRan) << "a posted message is no input";
}

// A build's message box runs a loop of its own, where the window can be closed: the close
// releases every node, and the build, once the box is closed, touches none of them again and
// shows no other box.
TEST_F(TaskTrees, AWindowClosedWhileABuildShowsAMessageEndsTheBuildThere) {
  system.AddThread(20, 10);
  system.AddThread(21, 10);
  system.AddWindow(0x500, 21).title = "Refused";
  sys::ScriptedWindow& iconed = system.AddWindow(0x504, 21);
  iconed.title = "Iconed";
  iconed.classIcon = 0x71;
  system.AddThread(31, 30);
  FailingRecords records;
  records.failThreadRecord = 1;
  records.failWindowRecord = 1;
  form->SetRecordFactory(records);
  const int liveIcons = Backend().LiveIcons();
  Backend().WhileNextMessageIsOpen([&] { Backend().RequestClose(*form); });

  FirstTask();

  EXPECT_TRUE(gui::Application->Terminated());
  EXPECT_THAT(Messages(), ElementsAre("eror0"));
  EXPECT_EQ(Backend().Messages()[0].owner, form->Handle()) << "the box keeps the main window from input";
  EXPECT_EQ(form->ListaTask->Items().Count(), 0);
  EXPECT_TRUE(form->Button4->Enabled());
  EXPECT_FALSE(Backend().RedrawSuspended(*form->ListaTask));
  EXPECT_EQ(system.OpenHandleCount(), 0);
  EXPECT_EQ(Backend().LiveIcons(), liveIcons);
}

TEST_F(TaskTrees, RebuildReplacesTreeAndPicturesAndCloseReleasesEverything) {
  system.AddThread(20, 10);
  sys::ScriptedWindow& window = system.AddWindow(0x500, 20);
  window.title = "Iconed";
  window.classIcon = 0x71;
  FirstTask();
  FirstTask();
  LastTask();
  EXPECT_EQ(form->ListaTask->Items().Count(), 5) << "with the thread's Default IME window";
  EXPECT_EQ(form->ImageList1->Count(), 7) << "six base pictures and the second build's icon";
  EXPECT_EQ(form->ListaTask1->Items().Count(), 1) << "nothing started since the baseline";

  system.AddThread(40, 12);
  LastTask();
  ASSERT_GT(form->ListaTask1->Items().Count(), 1);
  Backend().RequestClose(*form);
  EXPECT_EQ(form->ListaTask->Items().Count(), 0);
  EXPECT_EQ(form->ListaTask1->Items().Count(), 0);
  EXPECT_EQ(system.OpenHandleCount(), 0);
}

TEST_F(TaskTrees, ABuildPaintsTheTreeOnceAtItsEnd) {
  for (sys::ThreadId id = 20; id < 30; ++id) system.AddThread(id, 10 + id % 3);
  const int before = Backend().RepaintCount(*form->ListaTask);
  FirstTask();
  EXPECT_EQ(Backend().RepaintCount(*form->ListaTask) - before, 1);
}

}  // namespace
