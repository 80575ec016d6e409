// The drawing half of a tree build on its own, fed with records made by hand: the shape,
// pictures and names of the tree, and the process nodes it finds for its own root.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "FormFixture.h"
#include "app/TaskTreeBuilder.h"

namespace {

using ::testing::ElementsAre;

class TaskTreeBuilderTest : public ::testing::Test {
 protected:
  TaskTreeBuilderTest() {
    for (int index = 0; index < 6; ++index) pictures.AddIcon(*Icon("base"));
  }

  std::unique_ptr<gui::TIcon> Icon(const std::string& picture) {
    auto icon = std::make_unique<gui::TIcon>();
    icon->SetHandle(app.Backend().LoadIconResource(picture, 16, 16));
    return icon;
  }

  static ThreadRead Thread(sys::ThreadId id, sys::ProcessId process) {
    sys::ThreadEntry entry{};
    entry.th32ThreadID = id;
    entry.th32OwnerProcessID = process;
    return {std::make_unique<ThreadRecord>(entry), {}};
  }

  // A visible unowned window; with a class icon when iconed.
  WindowRead Window(const std::string& title, const std::string& className, bool iconed) {
    WindowRead window{std::make_unique<MyWindW>(), nullptr};
    window.record->Text = title;
    window.record->ClassName = className;
    window.record->Visible = 1;
    if (iconed) {
      window.record->Icon = 0x71;
      window.classIconCopy = Icon(className);
    }
    return window;
  }

  gui::MemoryApplication app;
  gui::TTreeView tree{nullptr};
  gui::TImageList pictures{nullptr};
};

TEST_F(TaskTreeBuilderTest, GroupsThreadsUnderTheirProcessAndNamesEachAfterItsLastIconedWindow) {
  const sys::FileTime taken{0x1234, 0x5678};
  TaskTreeBuilder builder(tree, pictures, PlainWindows::MarkedApart, taken);

  ThreadRead first = Thread(21, 10);
  first.windows.push_back(Window("Plain", "PlainClass", false));
  first.windows.push_back(Window("", "Cls", true));
  const MyWindW* plainRecord = first.windows[0].record.get();
  const ThreadRecord* firstRecord = first.record.get();
  builder.Add(std::move(first));
  builder.Add(Thread(31, 30));
  ThreadRead late = Thread(22, 10);
  late.windows.push_back(Window("Late", "LateClass", true));
  builder.Add(std::move(late));

  EXPECT_THAT(Rows(tree), ElementsAre("0 Task [0/0/-1]", "1 Late [7/7/1]", "2 21 [2/2/2]", "3 Plain [3/3/4]",
                                      "3 Cls [6/6/4]", "2 22 [2/2/2]", "3 Late [7/7/4]", "1 System [1/1/1]",
                                      "2 31 [2/2/2]"));
  gui::TTreeNode* process = builder.Root().GetFirstChild();
  const auto& processRecord = static_cast<const Myprocessw&>(*process->Data());
  EXPECT_EQ(processRecord.Proces, 10u);
  EXPECT_EQ(processRecord.Text, "Late");
  EXPECT_EQ(processRecord.SnapshotTime.dwLowDateTime, 0x1234u);
  EXPECT_EQ(processRecord.SnapshotTime.dwHighDateTime, 0x5678u);
  EXPECT_EQ(process->GetFirstChild()->Data(), firstRecord) << "the nodes carry the records they were given";
  EXPECT_EQ(process->GetFirstChild()->GetFirstChild()->Data(), plainRecord);
  EXPECT_EQ(pictures.Count(), 8);
  EXPECT_EQ(app.Backend().LiveIcons(), 0) << "the copies are released once the list holds them";
}

TEST_F(TaskTreeBuilderTest, EachTreeFindsOnlyTheProcessNodesOfItsOwnRoot) {
  gui::TTreeView other{nullptr};
  TaskTreeBuilder left(tree, pictures, PlainWindows::LikeOtherWindows, {});
  left.Add(Thread(21, 10));
  TaskTreeBuilder right(other, pictures, PlainWindows::LikeOtherWindows, {});
  right.Add(Thread(22, 10));
  left.Add(Thread(23, 10));

  EXPECT_THAT(Rows(tree), ElementsAre("0 Task [0/0/-1]", "1 System [1/1/1]", "2 21 [2/2/2]", "2 23 [2/2/2]"));
  EXPECT_THAT(Rows(other), ElementsAre("0 Task [0/0/-1]", "1 System [1/1/1]", "2 22 [2/2/2]"));
}

}  // namespace
