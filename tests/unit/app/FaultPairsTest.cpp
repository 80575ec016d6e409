// Every pair of calls of a whole session that can fail is made to fail: the first at each
// position of the session, the second at each later position of the session that the first
// failure leaves. Every promise of the main window must still hold after every step.
#include <gtest/gtest.h>

#include <chrono>
#include <iostream>

#include "SweepSession.h"

namespace {

TEST(FaultPairs, AnyTwoCallsMayFail) {
  const auto start = std::chrono::steady_clock::now();
  const sweep::SessionResult recording = sweep::RunSession({});
  ASSERT_TRUE(recording.broken.empty()) << sweep::Describe(recording);
  long pairs = 0;
  for (int first = 1; first <= recording.failableCalls; ++first) {
    const int calls = sweep::RunSession({first}).failableCalls;
    for (int second = first + 1; second <= calls; ++second, ++pairs) {
      const sweep::SessionResult run = sweep::RunSession({first, second});
      EXPECT_EQ(run.failed.size(), 2u) << "calls " << first << " and " << second << " were not both made";
      EXPECT_TRUE(run.broken.empty()) << sweep::Describe(run);
    }
  }
  const auto seconds =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start).count();
  std::cout << "swept " << pairs << " pairs of the session's " << recording.failableCalls << " calls in "
            << seconds << " s\n";
}

}  // namespace
