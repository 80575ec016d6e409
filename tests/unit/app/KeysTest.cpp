// The window's own keys: Ctrl+C in a tree copies the selected node to the clipboard, F5 runs
// Last Task and Shift+F5 or Ctrl+F5 First Task, as the buttons' clicks do.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "FormFixture.h"

namespace {

constexpr std::uint16_t VkF5 = 0x74;
constexpr std::uint16_t KeyC = 'C';

class Keys : public FormFixture {
 protected:
  // Process 16, its thread 32 and the thread's window 48.
  void SetUp() override {
    system.AddThread(32, 16, 1);
    sys::ScriptedWindow& window = system.AddWindow(48, 32);
    window.title = "Window";
    window.className = "SomeClass";
    FirstTask();
  }
  const std::optional<std::string>& Clipboard() { return Backend().Clipboard().Text(); }
  gui::TTreeNode* Root() { return form->ListaTask->Items().GetFirstNode(); }
  void CtrlC(gui::TTreeNode* selected) {
    Backend().SelectNode(*form->ListaTask, selected);
    Backend().KeyDown(*form->ListaTask, KeyC, {gui::ssCtrl});
  }
};

TEST_F(Keys, CtrlCInATreeCopiesTheSelectedNodeAndAWindowNodesDetailsLines) {
  gui::TTreeNode* process = Root()->GetFirstChild();
  gui::TTreeNode* thread = process->GetFirstChild();
  const struct {
    gui::TTreeNode* node;
    const char* copied;
  } rows[] = {
      {Root(), "Task"},
      {process, "System"},
      {thread, "32"},
      {thread->GetFirstChild(),
       "Window\r\nHandle       : 48\r\nHandleParent : 0\r\nStyle        : Visible\r\n"
       "State        : Show Normal\r\nID           : 0\r\nClassName    : SomeClass"},
  };
  for (const auto& row : rows) {
    CtrlC(row.node);
    EXPECT_EQ(Clipboard(), std::optional<std::string>(row.copied)) << row.node->Text();
    EXPECT_EQ(Backend().Clipboard().Owner(), gui::Application->Handle());
  }
  // The memo is refreshed as by any key: for the node selected before it.
  EXPECT_EQ(form->Descriere->Lines().Strings().front(), "Handle       : 48");
}

TEST_F(Keys, OtherChordsOrNoSelectionCopyNothing) {
  Backend().KeyDown(*form->ListaTask, KeyC, {gui::ssCtrl});  // nothing selected yet
  Backend().SelectNode(*form->ListaTask, Root());
  for (const gui::TShiftState shift :
       {gui::TShiftState{}, gui::TShiftState{gui::ssShift}, gui::TShiftState{gui::ssCtrl, gui::ssAlt}})
    Backend().KeyDown(*form->ListaTask, KeyC, shift);
  Backend().KeyDown(*form->Descriere, KeyC, {gui::ssCtrl});  // a memo copies its own selection
  EXPECT_EQ(Clipboard(), std::nullopt);
}

TEST_F(Keys, AClipboardThatCannotBeHadIsReportedAndKeepsWhatItHeld) {
  CtrlC(Root());
  Backend().Clipboard().RefuseNext();
  CtrlC(Root()->GetFirstChild());
  EXPECT_EQ(Messages(), std::vector<std::string>{"Cannot copy to the clipboard."});
  EXPECT_EQ(Clipboard(), std::optional<std::string>("Task"));
}

// A thread started since the last builds shows in the tree that a key rebuilt, and only there.
TEST_F(Keys, F5RunsLastTaskAndShiftOrCtrlF5FirstTaskFromAnyControlAsTheirButtonsDo) {
  const struct {
    const char* keys;
    gui::TShiftState shift;
    bool left;
  } rows[] = {{"F5", {}, false}, {"Shift+F5", {gui::ssShift}, true}, {"Ctrl+F5", {gui::ssCtrl}, true}};
  std::uint32_t thread = 100;
  for (const auto& row : rows)
    for (gui::TWinControl* control :
         {static_cast<gui::TWinControl*>(form->ListaTask), static_cast<gui::TWinControl*>(form->Descriere1),
          static_cast<gui::TWinControl*>(form->Button3)}) {
      LastTask();
      FirstTask();
      system.AddThread(++thread, 16, 1);
      Backend().KeyDown(*control, VkF5, row.shift);
      gui::TTreeView* rebuilt = row.left ? form->ListaTask : form->ListaTask1;
      gui::TTreeView* other = row.left ? form->ListaTask1 : form->ListaTask;
      EXPECT_NE(NodeWithText(*rebuilt, std::to_string(thread)), nullptr)
          << row.keys << " in " << control->Name();
      EXPECT_EQ(NodeWithText(*other, std::to_string(thread)), nullptr)
          << row.keys << " in " << control->Name();
      EXPECT_TRUE(form->Button1->Enabled() && form->Button4->Enabled());
    }
}

TEST_F(Keys, F5DoesNothingWhileItsButtonIsDisabledOrWithAlt) {
  LastTask();
  system.AddThread(100, 16, 1);
  Backend().KeyDown(*form->ListaTask, VkF5, {gui::ssAlt});
  form->Button1->SetEnabled(false);
  Backend().KeyDown(*form->ListaTask, VkF5, {});
  EXPECT_EQ(NodeWithText(*form->ListaTask1, "100"), nullptr);
}

}  // namespace
