// "Save": the left tree as indented lines in Taskuri.txt whatever the windows are called, the
// user's other files left alone, a failed save that leaves the previous file as it was, the
// file that was written as the one that lands, and a target that another program holds for a
// moment.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "FormFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Save : public FormFixture {
 protected:
  void SaveNow() { Backend().Click(*form->Button3); }
  std::string Content(const std::string& name) {
    const sys::ScriptedFile* file = system.File(name);
    return file ? file->content : "<no file>";
  }
  std::string Saved() { return Content("Taskuri.txt"); }
  // The node texts of the left tree as the control holds them, one line each.
  std::string Shown() {
    std::string lines;
    for (const std::string& item : Backend().NativeTree(*form->ListaTask)) lines += item + "\r\n";
    return lines;
  }
};

constexpr const char* Tree = "Task\r\n\tSystem\r\n\t\t20\r\n";

TEST_F(Save, WritesEveryNodeWithATabPerLevel) {
  system.AddThread(20, 10);
  system.AddWindow(0x500, 20).title = "Window";
  FirstTask();
  SaveNow();
  EXPECT_EQ(Saved(), "Task\r\n\tSystem\r\n\t\t20\r\n\t\t\tWindow\r\n\t\t\tDefault IME\r\n");
  EXPECT_THAT(Messages(), IsEmpty());
  EXPECT_THAT(system.CallsNamed("Sleep"), IsEmpty()) << "nothing held the file, so nothing was waited for";
}

// A refused item is told when the tree is built; the nodes the control could not show are
// left out of the file as they are out of sight.
TEST_F(Save, AfterTheControlRefusedAnItemTheFileIsTheTreeAsShown) {
  system.AddThread(20, 10);
  system.AddThread(21, 10);
  system.AddWindow(0x500, 20).title = "Window";
  Backend().RefuseTreeInsert(4);
  FirstTask();
  ASSERT_EQ(Backend().Refusals(), 1);
  Backend().ClearMessages();
  SaveNow();
  EXPECT_THAT(Messages(), IsEmpty());
  EXPECT_EQ(Saved(), Shown());
  EXPECT_EQ(Saved(), "Task\r\n\tSystem\r\n\t\t20\r\n\t\t\tDefault IME\r\n\t\t21\r\n");  // no "Window"
}

TEST_F(Save, ALongTitleIsSavedCutAsTheTreeShowsIt) {
  system.AddThread(20, 10);
  system.AddWindow(0x500, 20).title = "A title that is much longer than twenty-nine characters";
  FirstTask();
  SaveNow();
  EXPECT_EQ(Saved(),
            "Task\r\n\tSystem\r\n\t\t20\r\n\t\t\tA title that is much longer t\r\n\t\t\tDefault IME\r\n");
}

TEST_F(Save, AnEmptyNodeTextGivesALineOfTabsAndTheRightTreeIsNeverSaved) {
  system.AddThread(20, 10);
  sys::ScriptedWindow& window = system.AddWindow(0x500, 20);
  window.className = "";
  window.title = "";
  FirstTask();
  system.AddThread(30, 11);
  LastTask();
  SaveNow();
  EXPECT_EQ(Saved(), "Task\r\n\tSystem\r\n\t\t20\r\n\t\t\t\r\n\t\t\tDefault IME\r\n");
}

TEST_F(Save, BeforeAnySnapshotTheFileIsEmptyAndASecondSaveReplacesIt) {
  SaveNow();
  EXPECT_EQ(Saved(), "");
  system.AddThread(20, 10);
  FirstTask();
  SaveNow();
  EXPECT_EQ(Saved(), Tree);
}

TEST_F(Save, AReadOnlyFileKeepsItsContentAndTheUserIsTold) {
  system.AddFile("Taskuri.txt", "previous").readOnly = true;
  system.AddThread(20, 10);
  FirstTask();
  SaveNow();
  EXPECT_EQ(Saved(), "previous");
  EXPECT_THAT(Messages(), ElementsAre("Cannot create file Taskuri.txt. Access is denied."));
  EXPECT_EQ(system.OpenHandleCount(), 0);
}

// A folder the user may read but not write, such as Program Files: the program asks for no
// elevation, so Windows does not redirect the file elsewhere but refuses to make it.
TEST_F(Save, AFolderThatRefusesNewFilesIsToldWithTheSystemsReason) {
  system.AddFile("Taskuri.txt", "previous");
  system.Fail("CreateFileA").WithError(sys::ErrorAccessDenied);
  SaveNow();
  EXPECT_EQ(Saved(), "previous");
  EXPECT_THAT(Messages(), ElementsAre("Cannot create file Taskuri.txt. Access is denied."));
}

TEST_F(Save, AShortWriteLeavesThePreviousFileAndNamesTheFailure) {
  system.AddFile("Taskuri.txt", "previous");
  for (sys::ThreadId id = 20; id < 60; ++id) system.AddThread(id, 10);
  FirstTask();
  system.LimitDiskSpace(40);
  SaveNow();
  EXPECT_EQ(Saved(), "previous");
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], "Cannot write file Taskuri.txt: There is not enough space on the disk.");
  EXPECT_EQ(system.OpenHandleCount(), 0);
}

TEST_F(Save, AFailingWriteLeavesThePreviousFile) {
  system.AddFile("Taskuri.txt", "previous");
  system.AddThread(20, 10);
  FirstTask();
  system.Fail("WriteFile").WithError(sys::ErrorGenFailure);
  SaveNow();
  EXPECT_EQ(Saved(), "previous");
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].rfind("Cannot write file Taskuri.txt: ", 0), 0u) << Messages()[0];
}

// Titles and class names are any program's to choose. Whatever bytes they hold, the saved file
// reads back as the tree, line for line, and the tree, the details and the file agree.
struct ForeignText {
  const char* what;
  std::string title;
  std::string className;
  std::string shown;       // the text of the window node and of its process node
  std::string classShown;  // the class name in the details
};

void PrintTo(const ForeignText& text, std::ostream* out) { *out << text.what; }

std::string Bytes(char from, char to) {
  std::string bytes;
  for (char byte = from; byte <= to; ++byte) bytes += byte;
  return bytes;
}

class ForeignTexts : public Save, public ::testing::WithParamInterface<ForeignText> {
 protected:
  // The saved file read back as "<tabs> <text>" rows; a line without its line end is marked.
  std::vector<std::string> ReadBack() {
    std::vector<std::string> rows;
    const std::string saved = Saved();
    for (std::size_t start = 0; start < saved.size();) {
      const std::size_t end = saved.find("\r\n", start);
      if (end == std::string::npos) {
        rows.push_back("<no line end> " + saved.substr(start));
        break;
      }
      const std::string line = saved.substr(start, end - start);
      const std::size_t tabs = std::min(line.find_first_not_of('\t'), line.size());
      rows.push_back(std::to_string(tabs) + " " + line.substr(tabs));
      start = end + 2;
    }
    return rows;
  }
};

TEST_P(ForeignTexts, NeitherAddLinesNorLevelsToTheSavedTree) {
  const ForeignText& text = GetParam();
  system.AddThread(20, 10);
  sys::ScriptedWindow& window = system.AddWindow(0x500, 20);
  window.title = text.title;
  window.className = text.className;
  window.classIcon = 0x71;  // the process takes the window's name too
  FirstTask();
  SaveNow();
  std::vector<std::string> tree;
  for (const gui::TTreeNode* node = form->ListaTask->Items().GetFirstNode(); node; node = node->GetNext())
    tree.push_back(std::to_string(node->Level()) + " " + node->Text());
  EXPECT_THAT(tree, ElementsAre("0 Task", "1 " + text.shown, "2 20", "3 " + text.shown, "3 Default IME"));
  EXPECT_EQ(ReadBack(), tree);
  Backend().ClickNode(*form->ListaTask, NodeWithText(*form->ListaTask, "20")->GetFirstChild());
  const std::vector<std::string> details = form->Descriere->Lines().Strings();
  ASSERT_FALSE(details.empty());
  EXPECT_EQ(details.back(), "ClassName    : " + text.classShown);
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, ForeignTexts,
    ::testing::Values(
        ForeignText{"LineEndAndTab", "Line one\r\n\tInjected process", "C", "Line one   Injected process",
                    "C"},
        ForeignText{"LeadingTab", "\tDeeper", "C", " Deeper", "C"},
        ForeignText{"EscapeSequence", "\x1b[31mRed\x1b[0m", "C", " [31mRed [0m", "C"},
        ForeignText{"Bytes1To15", "<" + Bytes(1, 15) + ">", "C", "<" + std::string(15, ' ') + ">", "C"},
        ForeignText{"Bytes16To31", "<" + Bytes(16, 31) + ">", "C", "<" + std::string(16, ' ') + ">", "C"},
        ForeignText{"Delete", "<\x7f>", "Del\x7f", "< >", "Del "},
        ForeignText{"LettersOfTheCodePage", "Caf\xe9 \x80\xa0\xff", "C\xe9", "Caf\xe9 \x80\xa0\xff", "C\xe9"},
        ForeignText{"LineEndInAClassName", "", "Class\r\nTask", "Class  Task", "Class  Task"},
        ForeignText{"ControlBytesPastTheCut", std::string(29, 'x') + "\r\n\tInjected",
                    std::string(29, 'y') + "\n", std::string(29, 'x'), std::string(29, 'y')},
        ForeignText{"ControlBytesAtTheCut", std::string(27, 'x') + "\r\n\tInjected",
                    std::string(28, 'y') + "\t", std::string(27, 'x') + "  ", std::string(28, 'y') + " "}),
    [](const auto& test) { return std::string(test.param.what); });

// A user's files beside Taskuri.txt, under the one name the new text had once or under the
// names it takes now, are left as they are: the new text goes under a name none of them has.
TEST_F(Save, LeavesTheUsersFilesBesideItAlone) {
  system.AddFile("Taskuri.txt", "previous");
  system.AddFile("Taskuri.txt.new", "the user's");
  system.AddFile("Taskuri.txt.1.new", "the user's, read-only").readOnly = true;
  system.AddFile("Taskuri.txt.2.new", "the user's too");
  system.AddThread(20, 10);
  FirstTask();
  SaveNow();
  SaveNow();
  EXPECT_EQ(Saved(), Tree);
  EXPECT_THAT(Messages(), IsEmpty());
  EXPECT_EQ(Content("Taskuri.txt.new"), "the user's");
  EXPECT_EQ(Content("Taskuri.txt.1.new"), "the user's, read-only");
  EXPECT_TRUE(system.File("Taskuri.txt.1.new") && system.File("Taskuri.txt.1.new")->readOnly);
  EXPECT_EQ(Content("Taskuri.txt.2.new"), "the user's too");
  EXPECT_THAT(system.FileNames(),
              ElementsAre("taskuri.txt", "taskuri.txt.1.new", "taskuri.txt.2.new", "taskuri.txt.new"));
  EXPECT_EQ(system.OpenHandleCount(), 0);
}

TEST_F(Save, GivesUpWhenEveryNameForTheNewTextIsTaken) {
  system.AddFile("Taskuri.txt", "previous");
  for (int number = 1; number <= 100; ++number)
    system.AddFile("Taskuri.txt." + std::to_string(number) + ".new", "the user's");
  SaveNow();
  EXPECT_EQ(Saved(), "previous");
  EXPECT_THAT(Messages(), ElementsAre("Cannot create file Taskuri.txt. The file exists."));
  EXPECT_EQ(Content("Taskuri.txt.100.new"), "the user's");
  EXPECT_EQ(system.FileNames().size(), 101u);
}

// Calls that fail on the way to putting the new file in place. Each call is made once and the
// refusal is not waited out: only a move that meets the target held open is tried again. The
// new file is marked to go with its handle, once; what stays behind when the mark is refused
// is new text under a name that was nobody's.
struct Failing {
  const char* call;
  int occurrence;           // among the save's calls of that name
  std::uint32_t error = 0;  // 0: the call's own failure
};

struct SaveFault {
  const char* what;
  std::vector<Failing> failing;
  const char* message;
  bool leftBehind;  // the new file stays
};

void PrintTo(const SaveFault& fault, std::ostream* out) { *out << fault.what; }

class SaveFaults : public Save, public ::testing::WithParamInterface<SaveFault> {};

TEST_P(SaveFaults, LeaveThePreviousFileAndTryEachCallOnce) {
  const SaveFault& fault = GetParam();
  system.AddFile("Taskuri.txt", "previous");
  system.AddThread(20, 10);
  FirstTask();
  for (const Failing& failing : fault.failing) {
    sys::FailureRule& rule = system.Fail(failing.call).OnCall(failing.occurrence);
    if (failing.error) rule.WithError(failing.error);
  }
  system.ClearCalls();
  SaveNow();
  EXPECT_EQ(Saved(), "previous");
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].rfind(fault.message, 0), 0u) << Messages()[0];
  EXPECT_THAT(system.CallsNamed("Sleep"), IsEmpty());
  const std::vector<std::string> sets = system.CallsNamed("SetFileInformationByHandle");
  EXPECT_EQ(std::count_if(sets.begin(), sets.end(),
                          [](const std::string& call) { return call.find(", 4, ") != std::string::npos; }),
            1)
      << "the new file is marked to go once";
  EXPECT_EQ(system.OpenHandleCount(), 0);
  if (!fault.leftBehind) {
    EXPECT_THAT(system.FileNames(), ElementsAre("taskuri.txt"));
    return;
  }
  EXPECT_THAT(system.FileNames(), ElementsAre("taskuri.txt", "taskuri.txt.1.new"));
  const std::string whole = Tree;
  const std::string left = Content("Taskuri.txt.1.new");
  EXPECT_EQ(whole.compare(0, left.size(), left), 0)
      << "the file left behind holds more than new text: " << left;
}

INSTANTIATE_TEST_SUITE_P(
    Calls, SaveFaults,
    ::testing::Values(SaveFault{"write", {{"WriteFile", 1}}, "Cannot write file Taskuri.txt: ", false},
                      SaveFault{"flush", {{"FlushFileBuffers", 1}}, "Cannot write file Taskuri.txt: ", false},
                      SaveFault{"write_then_mark",
                                {{"WriteFile", 1}, {"SetFileInformationByHandle", 1}},
                                "Cannot write file Taskuri.txt: ",
                                true},
                      SaveFault{"identity",
                                {{"GetFileInformationByHandle", 1, sys::ErrorAccessDenied}},
                                "Cannot create file Taskuri.txt. Access is denied.",
                                false},
                      SaveFault{
                          "name", {{"MultiByteToWideChar", 1}}, "Cannot create file Taskuri.txt. ", false},
                      SaveFault{"move",
                                {{"SetFileInformationByHandle", 1, sys::ErrorInvalidParameter}},
                                "Cannot create file Taskuri.txt. The parameter is incorrect.",
                                false},
                      SaveFault{"move_then_mark",
                                {{"SetFileInformationByHandle", 1, sys::ErrorInvalidParameter},
                                 {"SetFileInformationByHandle", 2}},
                                "Cannot create file Taskuri.txt. The parameter is incorrect.",
                                true}),
    [](const auto& test) { return std::string(test.param.what); });

// Once the new file is in place, a close that fails loses nothing: the text was flushed before
// the move.
TEST_F(Save, AFailedCloseAfterTheMoveLeavesTheSavedFile) {
  system.AddFile("Taskuri.txt", "previous");
  system.AddThread(20, 10);
  FirstTask();
  system.Fail("CloseHandle");
  SaveNow();
  EXPECT_EQ(Saved(), Tree);
  EXPECT_THAT(Messages(), IsEmpty());
}

// Another program holds Taskuri.txt open (a scanner, an indexer, another copy saving): the move
// is tried again every 25 ms, 300 ms in all, and then given up with the system's reason.
struct Holder {
  const char* what;
  std::uint32_t heldFor;  // milliseconds from the save's start
  std::size_t pauses;
  bool saved;
};

void PrintTo(const Holder& holder, std::ostream* out) { *out << holder.what; }

class HeldTarget : public Save, public ::testing::WithParamInterface<Holder> {};

TEST_P(HeldTarget, IsWaitedForAShortWhileOnly) {
  const Holder& holder = GetParam();
  system.AddFile("Taskuri.txt", "previous");
  system.AddThread(20, 10);
  FirstTask();
  system.HoldOpen("Taskuri.txt", holder.heldFor);
  system.ClearCalls();
  SaveNow();
  EXPECT_EQ(system.CallsNamed("Sleep"), std::vector<std::string>(holder.pauses, "Sleep(25)"));
  EXPECT_EQ(Saved(), holder.saved ? Tree : "previous");
  if (holder.saved)
    EXPECT_THAT(Messages(), IsEmpty());
  else
    EXPECT_THAT(Messages(), ElementsAre("Cannot create file Taskuri.txt. Access is denied."));
  EXPECT_THAT(system.FileNames(), ElementsAre("taskuri.txt"));
  EXPECT_EQ(system.OpenHandleCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Moves, HeldTarget,
                         ::testing::Values(Holder{"for_a_moment", 60, 3, true},
                                           Holder{"to_the_bound", 300, 12, true},
                                           Holder{"past_the_bound", 301, 12, false},
                                           Holder{"for_long", 5000, 12, false}),
                         [](const auto& test) { return std::string(test.param.what); });

// Another program acts on the names while the save runs, where the new file is checked before
// its move (the name is opened a second time) or after it (a third time). Whatever it put
// there stays as it was, and so do the user's files; Taskuri.txt is either the file the save
// wrote or the user is told.
struct Swap {
  const char* what;
  int beforeOpen;  // the save's CreateFileA that the other program acts before
  void (*act)(sys::ScriptedSystem&);
  const char* message;
  const char* saved;
  std::vector<std::string> names;
};

void PrintTo(const Swap& swap, std::ostream* out) { *out << swap.what; }

class Swaps : public Save, public ::testing::WithParamInterface<Swap> {};

TEST_P(Swaps, NeverMakeAnotherFileTaskuriTxtUntold) {
  const Swap& swap = GetParam();
  system.AddFile("Taskuri.txt", "previous");
  system.AddFile("Notes.txt", "the user's");
  system.AddThread(20, 10);
  FirstTask();
  system.BeforeCall("CreateFileA", swap.beforeOpen, [&] { swap.act(system); });
  SaveNow();
  EXPECT_THAT(Messages(), ElementsAre(swap.message));
  EXPECT_EQ(Saved(), swap.saved);
  EXPECT_EQ(Content("Notes.txt"), "the user's");
  EXPECT_EQ(system.FileNames(), swap.names);
  EXPECT_EQ(system.OpenHandleCount(), 0);
}

constexpr const char* NewFileReplaced =
    "Cannot create file Taskuri.txt. Another program replaced its new file Taskuri.txt.1.new, so Taskuri.txt "
    "was "
    "left as it was.";

INSTANTIATE_TEST_SUITE_P(
    Names, Swaps,
    ::testing::Values(
        Swap{"new_file_replaced",
             2,
             [](sys::ScriptedSystem& s) { s.ReplaceFile("Taskuri.txt.1.new", "theirs"); },
             NewFileReplaced,
             "previous",
             {"notes.txt", "taskuri.txt", "taskuri.txt.1.new"}},
        Swap{"new_file_linked_to_the_users",
             2,
             [](sys::ScriptedSystem& s) { s.LinkFile("Taskuri.txt.1.new", "Notes.txt"); },
             NewFileReplaced,
             "previous",
             {"notes.txt", "taskuri.txt", "taskuri.txt.1.new"}},
        Swap{"target_replaced_after_the_move",
             3,
             [](sys::ScriptedSystem& s) { s.ReplaceFile("Taskuri.txt", "theirs"); },
             "Cannot create file Taskuri.txt. Another program replaced the new file as it was put in place.",
             "theirs",
             {"notes.txt", "taskuri.txt"}}),
    [](const auto& test) { return std::string(test.param.what); });

}  // namespace
