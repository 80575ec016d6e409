// Every call of a whole session that can fail is made to fail, one at a time, and every
// promise of the main window must still hold after every step.
#include <gtest/gtest.h>

#include <iostream>

#include "SweepSession.h"

namespace {

TEST(FaultSweep, AnySingleCallMayFail) {
  const sweep::SessionResult recording = sweep::RunSession({});
  ASSERT_TRUE(recording.broken.empty()) << sweep::Describe(recording);
  ASSERT_GT(recording.failableCalls, 0);
  for (int position = 1; position <= recording.failableCalls; ++position) {
    const sweep::SessionResult run = sweep::RunSession({position});
    EXPECT_EQ(run.failed.size(), 1u) << "call " << position << " was not made";
    EXPECT_TRUE(run.broken.empty()) << sweep::Describe(run);
  }
  std::cout << "swept " << recording.failableCalls << " calls\n";
}

// The controls make the copies of class icons; each may be refused, as the system refuses one
// when the process has used up its quota of icons.
TEST(FaultSweep, AnyIconCopyMayBeRefused) {
  const sweep::SessionResult recording = sweep::RunSession({});
  ASSERT_GT(recording.iconCopies, 0);
  for (int copy = 1; copy <= recording.iconCopies; ++copy) {
    const sweep::SessionResult run = sweep::RunSessionRefusingIconCopy(copy);
    EXPECT_EQ(run.iconCopies, recording.iconCopies - 1) << "copy " << copy << " was not refused";
    EXPECT_TRUE(run.broken.empty()) << "copy " << copy << " refused:\n" << sweep::Describe(run);
  }
  std::cout << "refused each of " << recording.iconCopies << " icon copies\n";
}

// Each item the tree views make may be refused, as TVM_INSERTITEMA refuses one when the process
// has used up its memory or its quota: the build then says so in the error box (no tree drawn
// short without a word), the window stays usable and the later builds draw whole trees.
TEST(FaultSweep, AnyTreeItemMayBeRefused) {
  const sweep::SessionResult recording = sweep::RunSession({});
  ASSERT_GT(recording.treeItems, 0);
  for (int item = 1; item <= recording.treeItems; ++item) {
    const sweep::SessionResult run = sweep::RunSessionRefusingTreeItem(item);
    EXPECT_LT(run.treeItems, recording.treeItems) << "item " << item << " was not refused";
    EXPECT_TRUE(run.broken.empty()) << "item " << item << " refused:\n" << sweep::Describe(run);
  }
  std::cout << "refused each of " << recording.treeItems << " tree items\n";
}

}  // namespace
