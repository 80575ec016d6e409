// The details memos under the trees: the lines of each node kind, which memo a tree writes,
// and when a refresh happens.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "FormFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class DetailsPane : public FormFixture {
 protected:
  // One process 0x80000010 with thread 0x80000020 (usage 3) and its window 0x80000030.
  void SetUp() override {
    system.AddThread(0x80000020u, 0x80000010u, 3);
    sys::ScriptedWindow& window = system.AddWindow(0x80000030u, 0x80000020u);
    window.title = "Window";
    window.className = "SomeClass";
    window.owner = 0x80000040u;
    window.popup = true;  // GetParent answers the owner of a pop-up window
    FirstTask();
  }
  gui::TTreeNode* Root() { return form->ListaTask->Items().GetFirstNode(); }
  gui::TTreeNode* Process() { return Root()->GetFirstChild(); }
  gui::TTreeNode* Thread() { return Process()->GetFirstChild(); }
  gui::TTreeNode* Window() { return Thread()->GetFirstChild(); }
  std::vector<std::string> Left() { return form->Descriere->Lines().Strings(); }
  std::vector<std::string> Right() { return form->Descriere1->Lines().Strings(); }
};

TEST_F(DetailsPane, EachNodeKindShowsItsLinesAsUnsignedDecimals) {
  Backend().ClickNode(*form->ListaTask, Process());
  EXPECT_THAT(Left(), ElementsAre("Proces : 2147483664"));
  Backend().ClickNode(*form->ListaTask, Thread());
  EXPECT_THAT(Left(), ElementsAre("Proces : 2147483664", "Usage  : 3"));
  Backend().ClickNode(*form->ListaTask, Window());
  EXPECT_THAT(Left(), ElementsAre("Handle       : 2147483696", "HandleParent : 2147483712",
                                  "Style        : Visible", "State        : Show Normal",
                                  "ID           : 2147483712", "ClassName    : SomeClass"));
}

TEST_F(DetailsPane, WindowLinesFollowVisibilityAndStateAtSnapshotTime) {
  struct Case {
    bool visible;
    bool minimised;
    const char* style;
    const char* state;
  };
  for (const Case& c : {Case{true, false, "Style        : Visible", "State        : Show Normal"},
                        Case{false, false, "Style        : Hide", "State        : Show Normal"},
                        Case{true, true, "Style        : Visible", "State        : Minimize"}}) {
    sys::ScriptedWindow& window = const_cast<sys::ScriptedWindow&>(system.Window(0x80000030u));
    window.visible = c.visible;
    window.minimised = c.minimised;
    FirstTask();
    Backend().ClickNode(*form->ListaTask, Window());
    window.minimised = !c.minimised;  // a later change is not shown
    Backend().ClickNode(*form->ListaTask, Window());
    ASSERT_EQ(Left().size(), 6u);
    EXPECT_EQ(Left()[2], c.style);
    EXPECT_EQ(Left()[3], c.state);
  }
}

TEST_F(DetailsPane, TheRootLeavesTheMemoAsItWas) {
  EXPECT_THAT(Left(), ElementsAre("Descriere"));
  Backend().ClickNode(*form->ListaTask, Root());
  EXPECT_THAT(Left(), ElementsAre("Descriere"));
  Backend().ClickNode(*form->ListaTask, Process());
  Backend().TypeInto(*form->Descriere, " typed");
  Backend().ClickNode(*form->ListaTask, Root());
  EXPECT_THAT(Left(), ElementsAre("Proces : 2147483664 typed"));
}

TEST_F(DetailsPane, EachTreeWritesOnlyItsOwnMemo) {
  LastTask();  // nothing new: the right tree is the root alone
  system.AddThread(77, 78, 1);
  LastTask();
  Backend().ClickNode(*form->ListaTask1, form->ListaTask1->Items().GetFirstNode()->GetFirstChild());
  EXPECT_THAT(Right(), ElementsAre("Proces : 78"));
  EXPECT_THAT(Left(), ElementsAre("Descriere"));
  Backend().ClickNode(*form->ListaTask, Process());
  EXPECT_THAT(Right(), ElementsAre("Proces : 78"));
  EXPECT_THAT(Left(), ElementsAre("Proces : 2147483664"));
}

TEST_F(DetailsPane, AKeyShowsTheNodeSelectedBeforeIt) {
  Backend().SelectNode(*form->ListaTask, Process());
  Backend().ExpandNode(*form->ListaTask, *Process(), true);
  Backend().ExpandNode(*form->ListaTask, *Thread(), true);
  Backend().KeyDown(*form->ListaTask, gui::VkDown);
  EXPECT_THAT(Left(), ElementsAre("Proces : 2147483664"));
  EXPECT_EQ(form->ListaTask->Selected(), Thread());
  Backend().KeyDown(*form->ListaTask, gui::VkDown);
  EXPECT_THAT(Left(), ElementsAre("Proces : 2147483664", "Usage  : 3"));
  Backend().KeyDown(*form->ListaTask, gui::VkShift);
  EXPECT_EQ(Left().size(), 6u) << "any key refreshes, Shift included";
}

// Every way of moving in a tree by key shows the node selected before the last key; the next
// key, Shift here, shows the node the keys moved to (the root writes nothing). Each row starts
// on the thread with everything open: Task, System, the thread, Window and the thread's hidden
// IME window, which the system gives every thread with a window.
enum class Shown { Root, Process, Thread, Window, Ime };
struct MovingKeys {
  const char* name;
  std::vector<std::uint16_t> keys;
  Shown beforeLastKey;
  Shown after;
};
const MovingKeys KeyRows[] = {
    {"Down", {gui::VkDown}, Shown::Thread, Shown::Window},
    {"Up", {gui::VkUp}, Shown::Thread, Shown::Process},
    {"Home", {gui::VkHome}, Shown::Thread, Shown::Root},
    {"End", {gui::VkEnd}, Shown::Thread, Shown::Ime},
    {"Page Up", {gui::VkPrior}, Shown::Thread, Shown::Root},
    {"Page Down", {gui::VkNext}, Shown::Thread, Shown::Ime},
    {"Backspace, to the parent", {gui::VkBack}, Shown::Thread, Shown::Process},
    {"a letter, to the next node it begins", {'W'}, Shown::Thread, Shown::Window},
    {"a letter, round to the top", {'S'}, Shown::Thread, Shown::Process},
    {"Left closes the thread, Left again goes up", {gui::VkLeft, gui::VkLeft}, Shown::Thread, Shown::Process},
    {"Left closes, Right opens, Right goes down",
     {gui::VkLeft, gui::VkRight, gui::VkRight},
     Shown::Thread,
     Shown::Window},
};

TEST_F(DetailsPane, EveryMovingKeyShowsTheNodeBeforeItAndTheNextKeyTheNodeItMovedTo) {
  const auto lines = [](Shown node) -> std::vector<std::string> {
    switch (node) {
      case Shown::Process: return {"Proces : 2147483664"};
      case Shown::Thread: return {"Proces : 2147483664", "Usage  : 3"};
      case Shown::Window:
        return {"Handle       : 2147483696",  "HandleParent : 2147483712", "Style        : Visible",
                "State        : Show Normal", "ID           : 2147483712", "ClassName    : SomeClass"};
      case Shown::Ime:
        return {"Handle       : 4294901756",  "HandleParent : 0", "Style        : Hide",
                "State        : Show Normal", "ID           : 0", "ClassName    : IME"};
      case Shown::Root: break;
    }
    return {};
  };
  for (const MovingKeys& row : KeyRows) {
    SCOPED_TRACE(row.name);
    FirstTask();
    Backend().ExpandNode(*form->ListaTask, *Process(), true);
    Backend().ExpandNode(*form->ListaTask, *Thread(), true);
    Backend().SelectNode(*form->ListaTask, Thread());
    for (std::uint16_t key : row.keys) Backend().KeyDown(*form->ListaTask, key);
    EXPECT_EQ(Left(), lines(row.beforeLastKey));
    Backend().KeyDown(*form->ListaTask, gui::VkShift);
    EXPECT_EQ(Left(), lines(row.after == Shown::Root ? row.beforeLastKey : row.after));
  }
}

TEST_F(DetailsPane, ANewSnapshotLeavesTheMemoUntilTheNextClick) {
  Backend().ClickNode(*form->ListaTask, Thread());
  const std::vector<std::string> before = Left();
  FirstTask();
  EXPECT_THAT(Left(), ElementsAreArray(before));
}

}  // namespace
