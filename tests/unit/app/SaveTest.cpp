// "Save": the left tree as indented lines in Taskuri.txt, and a failed save that leaves the
// previous file as it was.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "FormFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Save : public FormFixture {
 protected:
  void SaveNow() { Backend().Click(*form->Button3); }
  std::string Saved() {
    const sys::ScriptedFile* file = system.File("Taskuri.txt");
    return file ? file->content : "<no file>";
  }
};

TEST_F(Save, WritesEveryNodeWithATabPerLevel) {
  system.AddThread(20, 10);
  system.AddWindow(0x500, 20).title = "Window";
  FirstTask();
  SaveNow();
  EXPECT_EQ(Saved(), "Task\r\n\tSystem\r\n\t\t20\r\n\t\t\tWindow\r\n");
  EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(Save, ALongTitleIsSavedCutAsTheTreeShowsIt) {
  system.AddThread(20, 10);
  system.AddWindow(0x500, 20).title = "A title that is much longer than twenty-nine characters";
  FirstTask();
  SaveNow();
  EXPECT_EQ(Saved(), "Task\r\n\tSystem\r\n\t\t20\r\n\t\t\tA title that is much longer t\r\n");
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
  EXPECT_EQ(Saved(), "Task\r\n\tSystem\r\n\t\t20\r\n\t\t\t\r\n");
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

// Calls that fail on the way to putting the new file in place, one after the other.
struct SaveFault {
  const char* what;
  std::vector<std::pair<const char*, int>> failing;  // call name, its occurrence in the save
  const char* message;
};

class SaveFaults : public Save, public ::testing::WithParamInterface<SaveFault> {};

TEST_P(SaveFaults, LeaveThePreviousFileAndNoNewFileBehind) {
  system.AddFile("Taskuri.txt", "previous");
  system.AddThread(20, 10);
  FirstTask();
  for (const auto& [call, occurrence] : GetParam().failing) system.Fail(call).OnCall(occurrence);
  SaveNow();
  EXPECT_EQ(Saved(), "previous");
  EXPECT_EQ(system.File("Taskuri.txt.new"), nullptr);
  EXPECT_EQ(system.OpenHandleCount(), 0);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].rfind(GetParam().message, 0), 0u) << Messages()[0];
}

INSTANTIATE_TEST_SUITE_P(
    Calls, SaveFaults,
    ::testing::Values(SaveFault{"close", {{"CloseHandle", 1}}, "Cannot write file Taskuri.txt: "},
                      SaveFault{"close_twice", {{"CloseHandle", 1}, {"CloseHandle", 2}}, "Cannot write file "},
                      SaveFault{"close_then_delete", {{"CloseHandle", 1}, {"DeleteFileA", 1}}, "Cannot write file "},
                      SaveFault{"write_then_delete", {{"WriteFile", 1}, {"DeleteFileA", 1}}, "Cannot write file "},
                      SaveFault{"rename_then_delete", {{"MoveFileExA", 1}, {"DeleteFileA", 1}},
                                "Cannot create file Taskuri.txt."}),
    [](const auto& test) { return std::string(test.param.what); });

}  // namespace
