// Every call of a whole session that can fail is made to fail, one at a time, and every
// promise of the main window must still hold after every step.
#include <gtest/gtest.h>

#include <iostream>
#include <string>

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

// The controls' own calls that the system refuses when the process has used up its quota of
// objects or its memory: copies of class icons, tree items (TVM_INSERTITEMA) and windows
// (CreateWindowExA). Each of a session's calls of a kind is refused in turn. A refused copy
// leaves a window without a picture; a refused item or window is told in the error box (no
// tree drawn short, no window missing, without a word), and the window stays usable: the later
// builds draw whole trees.
struct RefusalCase {
  const char* kind;
  sweep::ControlCall call;
};

class ControlCalls : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ControlCalls, EachMayBeRefused) {
  const RefusalCase& c = GetParam();
  const sweep::SessionResult recording = sweep::RunSession({});
  const int made = sweep::Made(recording, c.call);
  ASSERT_GT(made, 0);
  for (int nth = 1; nth <= made; ++nth) {
    const sweep::SessionResult run = sweep::RunSessionRefusing(c.call, nth);
    EXPECT_EQ(run.refused, 1) << c.kind << " " << nth << " was not refused";
    EXPECT_TRUE(run.broken.empty()) << c.kind << " " << nth << " refused:\n" << sweep::Describe(run);
  }
  std::cout << "refused each of " << made << " " << c.kind << "\n";
}

INSTANTIATE_TEST_SUITE_P(FaultSweep, ControlCalls,
                         ::testing::Values(RefusalCase{"icon copies", sweep::ControlCall::IconCopy},
                                           RefusalCase{"tree items", sweep::ControlCall::TreeItem},
                                           RefusalCase{"windows", sweep::ControlCall::Window}),
                         [](const auto& test) {
                           std::string name = test.param.kind;
                           for (char& ch : name)
                             if (ch == ' ') ch = '_';
                           return name;
                         });

}  // namespace
