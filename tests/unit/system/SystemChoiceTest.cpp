// The scoped choice of system: what a component is bound to, what holds again when a choice
// ends, and the endings that would leave a component without its system.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "system/System.h"
#include "system/scripted/ScriptedSystem.h"

namespace {

TEST(SystemChoice, BindsEachComponentToTheChoiceOfItsMakingAndRestoresTheEarlierOne) {
  EXPECT_THROW(sys::BoundSystem{}, std::logic_error);
  sys::ScriptedSystem outer;
  sys::ScriptedSystem inner;
  {
    sys::ChosenSystem outerChoice(outer);
    sys::BoundSystem before;
    {
      sys::ChosenSystem innerChoice(inner);
      sys::BoundSystem during;
      EXPECT_EQ(&during.System(), &inner);
      EXPECT_EQ(&before.System(), &outer);
    }
    sys::BoundSystem after;
    EXPECT_EQ(&after.System(), &outer);
  }
  EXPECT_THROW(sys::BoundSystem{}, std::logic_error);
}

using SystemChoiceDeathTest = ::testing::Test;

TEST_F(SystemChoiceDeathTest, StopsTheProgramWhenAChoiceEndsUnderALiveComponentOrOutOfOrder) {
  EXPECT_DEATH(
      {
        sys::ScriptedSystem system;
        auto choice = std::make_unique<sys::ChosenSystem>(system);
        sys::BoundSystem component;
        choice.reset();
      },
      "ended while a component made under it lives");
  EXPECT_DEATH(
      {
        sys::ScriptedSystem first;
        sys::ScriptedSystem second;
        auto earlier = std::make_unique<sys::ChosenSystem>(first);
        sys::ChosenSystem later(second);
        earlier.reset();
      },
      "ended before a choice made after it");
}

}  // namespace
