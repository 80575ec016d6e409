// "Save": the left tree as indented lines in Taskuri.txt whatever the windows are called, the
// user's other files left alone, and a failed save that leaves the previous file as it was.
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
};

TEST_F(Save, WritesEveryNodeWithATabPerLevel) {
  system.AddThread(20, 10);
  system.AddWindow(0x500, 20).title = "Window";
  FirstTask();
  SaveNow();
  EXPECT_EQ(Saved(), "Task\r\n\tSystem\r\n\t\t20\r\n\t\t\tWindow\r\n\t\t\tDefault IME\r\n");
  EXPECT_THAT(Messages(), IsEmpty());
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
  EXPECT_EQ(Saved(), "Task\r\n\tSystem\r\n\t\t20\r\n");
}

TEST_F(Save, AReadOnlyFileKeepsItsContentAndTheUserIsTold) {
  system.AddFile("Taskuri.txt", "previous").readOnly = true;
  system.AddThread(20, 10);
  FirstTask();
  SaveNow();
  EXPECT_EQ(Saved(), "previous");
  EXPECT_THAT(Messages(), ElementsAre("Cannot create file Taskuri.txt."));
  EXPECT_EQ(system.OpenHandleCount(), 0);
}

TEST_F(Save, AFileThatCannotBeCreatedIsReported) {
  system.AddFile("Taskuri.txt", "previous");
  system.Fail("CreateFileA").WithError(sys::ErrorAccessDenied);
  SaveNow();
  EXPECT_EQ(Saved(), "previous");
  EXPECT_THAT(Messages(), ElementsAre("Cannot create file Taskuri.txt."));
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
  EXPECT_EQ(Saved(), "Task\r\n\tSystem\r\n\t\t20\r\n");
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
  EXPECT_THAT(Messages(), ElementsAre("Cannot create file Taskuri.txt."));
  EXPECT_EQ(Content("Taskuri.txt.100.new"), "the user's");
  EXPECT_EQ(system.FileNames().size(), 101u);
}

// Calls that fail on the way to putting the new file in place. Each call is made once: a close
// that failed is final (the handle may still be open, so the file cannot be removed), and the
// removal is tried once. What stays behind is new text under a name that was nobody's.
struct SaveFault {
  const char* what;
  std::vector<std::pair<const char*, int>> failing;  // call name, its occurrence in the save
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
  for (const auto& [call, occurrence] : fault.failing) system.Fail(call).OnCall(occurrence);
  system.ClearCalls();
  SaveNow();
  EXPECT_EQ(Saved(), "previous");
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].rfind(fault.message, 0), 0u) << Messages()[0];
  EXPECT_EQ(system.CallsNamed("CloseHandle").size(), 1u);
  EXPECT_EQ(system.CallsNamed("DeleteFileA"), std::vector<std::string>{"DeleteFileA(\"Taskuri.txt.1.new\")"});
  const bool closeFailed = std::any_of(fault.failing.begin(), fault.failing.end(), [](const auto& failing) {
    return failing.first == std::string("CloseHandle");
  });
  EXPECT_EQ(system.OpenHandleCount(), closeFailed ? 1 : 0) << "only a handle whose close failed stays open";
  if (!fault.leftBehind) {
    EXPECT_THAT(system.FileNames(), ElementsAre("taskuri.txt"));
    return;
  }
  EXPECT_THAT(system.FileNames(), ElementsAre("taskuri.txt", "taskuri.txt.1.new"));
  const std::string whole = "Task\r\n\tSystem\r\n\t\t20\r\n";
  const std::string left = Content("Taskuri.txt.1.new");
  EXPECT_EQ(whole.compare(0, left.size(), left), 0)
      << "the file left behind holds more than new text: " << left;
}

INSTANTIATE_TEST_SUITE_P(
    Calls, SaveFaults,
    ::testing::Values(
        SaveFault{"close", {{"CloseHandle", 1}}, "Cannot write file Taskuri.txt: ", true},
        SaveFault{"write", {{"WriteFile", 1}}, "Cannot write file Taskuri.txt: ", false},
        SaveFault{"write_then_close",
                  {{"WriteFile", 1}, {"CloseHandle", 1}},
                  "Cannot write file Taskuri.txt: ",
                  true},
        SaveFault{"write_then_delete", {{"WriteFile", 1}, {"DeleteFileA", 1}}, "Cannot write file ", true},
        SaveFault{"rename", {{"MoveFileExA", 1}}, "Cannot create file Taskuri.txt.", false},
        SaveFault{"rename_then_delete",
                  {{"MoveFileExA", 1}, {"DeleteFileA", 1}},
                  "Cannot create file Taskuri.txt.",
                  true}),
    [](const auto& test) { return std::string(test.param.what); });

}  // namespace
