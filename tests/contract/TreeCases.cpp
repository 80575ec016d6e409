// Contract cases of the controls the program talks to: the tree with its selection and the
// events it raises, the memo's text and the picture list. They go through the class layer,
// so each world's backend answers as its control does. The order of a tree's selection
// changes under the user's clicks and keys is the control's, which Windows does not document:
// the cases state what the control does under Wine.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gui/Icon.h"
#include "gui/backend/Backend.h"
#include "gui/ImageList.h"
#include "gui/Memo.h"
#include "gui/PopupMenu.h"
#include "tests/contract/World.h"

namespace contract {
namespace {

// A form with one tree: "Task" with the children "First", "Second", "Third" and "Fourth",
// "Second" with the child "Inner"; "Task" opened.
class TreeCase : public ::testing::Test {
 protected:
  void SetUp() override {
    world.Begin();
    form = &world.OpenForm();
    tree = new gui::TTreeView(form);
    tree->SetParent(form);
    tree->SetBounds(8, 8, 209, 303);
    Fill();
  }
  void Fill() {
    gui::TTreeNodes& items = tree->Items();
    items.Clear();
    root = items.Add(nullptr, "Task");
    nodes.clear();
    for (const char* text : {"First", "Second", "Third", "Fourth"})
      nodes.push_back(items.AddChild(root, text));
    inner = items.AddChild(nodes[1], "Inner");
    world.Settle();
    world.Expand(*tree, *root);
    world.Settle();
  }
  void TearDown() override {
    world.CloseForm();
    world.End();
  }
  std::string SelectedText() const { return tree->Selected() ? tree->Selected()->Text() : "none"; }
  gui::TTreeNode* Node(const std::string& text) const {
    for (gui::TTreeNode* node = tree->Items().GetFirstNode(); node; node = node->GetNext())
      if (node->Text() == text) return node;
    return nullptr;
  }

  World& world = TheWorld();
  gui::TForm* form = nullptr;
  gui::TTreeView* tree = nullptr;
  gui::TTreeNode* root = nullptr;
  gui::TTreeNode* inner = nullptr;
  std::vector<gui::TTreeNode*> nodes;
};

TEST_F(TreeCase, ItemsStandInTheOrderTheyWereAdded) {
  EXPECT_EQ(world.NativeItems(*tree),
            (std::vector<std::string>{"0 Task", "1 First", "1 Second", "2 Inner", "1 Third", "1 Fourth"}));
  tree->Items().AddChild(nodes[1], "Newest");
  nodes[2]->SetText("Renamed");
  world.Settle();
  EXPECT_EQ(world.NativeItems(*tree), (std::vector<std::string>{"0 Task", "1 First", "1 Second", "2 Inner",
                                                                "2 Newest", "1 Renamed", "1 Fourth"}));
}

// Deleting the selected item, or an item above it, moves the selection to the deleted item's
// next sibling, else its parent, else its previous sibling; with the whole tree gone nothing
// is selected. The same while drawing is suspended.
struct DeletionRow {
  const char* selected;
  const char* deleted;
  const char* after;
};
const DeletionRow Deletions[] = {
    {"Second", "Second", "Third"}, {"Fourth", "Fourth", "Task"}, {"Inner", "Inner", "Second"},
    {"Inner", "Second", "Third"},  {"First", "Third", "First"},  {"Second", "Task", "none"},
};

class SelectionAfterDeletion : public TreeCase, public ::testing::WithParamInterface<bool> {};

TEST_P(SelectionAfterDeletion, MovesToANeighbourOrClears) {
  const bool suspended = GetParam();
  for (const DeletionRow& row : Deletions) {
    SCOPED_TRACE(std::string(row.deleted) + " deleted with " + row.selected + " selected");
    Fill();
    tree->SetSelected(Node(row.selected));
    world.Settle();
    if (suspended) tree->Items().BeginUpdate();
    Node(row.deleted)->Delete();
    if (suspended) tree->Items().EndUpdate();
    world.Settle();
    EXPECT_EQ(SelectedText(), row.after);
  }
}

INSTANTIATE_TEST_SUITE_P(Drawing, SelectionAfterDeletion, ::testing::Values(false, true),
                         [](const auto& drawing) { return drawing.param ? "Suspended" : "Drawn"; });

TEST_F(TreeCase, TheProgramSelectsAndClearsTheSelection) {
  tree->SetSelected(inner);
  world.Settle();
  EXPECT_EQ(SelectedText(), "Inner");
  tree->SetSelected(nullptr);
  world.Settle();
  EXPECT_EQ(SelectedText(), "none");
}

TEST_F(TreeCase, FocusWithNothingSelectedSelectsTheFirstItem) {
  ASSERT_EQ(tree->Selected(), nullptr);
  world.Focus(*tree);
  EXPECT_EQ(SelectedText(), "Task");
}

// OnClick runs, from the tree, after the control selected the clicked item; a click below the
// items leaves the selection, and OnClick runs all the same.
TEST_F(TreeCase, AClickSelectsTheItemBeforeOnClickAndAClickBesideKeepsTheSelection) {
  std::vector<std::string> seen;
  tree->SetOnClick([&](core::TComponent* sender) {
    EXPECT_EQ(sender, tree);
    seen.push_back(SelectedText());
  });
  tree->SetSelected(nodes[0]);
  world.Click(*tree, nodes[2]);
  world.Click(*tree, nullptr);
  EXPECT_EQ(seen, (std::vector<std::string>{"Third", "Third"}));
}

TEST_F(TreeCase, ARightClickKeepsTheSelection) {
  tree->SetSelected(nodes[0]);
  world.RightClick(*tree, *nodes[3]);
  EXPECT_EQ(SelectedText(), "First");
}

// A right click opens the tree's popup menu without selecting: the item chosen runs its
// OnClick, from the item, on the node selected before.
TEST_F(TreeCase, ARightClickOpensThePopupMenuOnTheSelectionBefore) {
  gui::TPopupMenu menu(form);
  gui::TMenuItem kill(form);
  kill.SetCaption("Tarmelon");
  gui::TMenuItem hide(form);
  hide.SetCaption("Hide");
  menu.Add(&kill);
  menu.Add(&hide);
  tree->SetPopupMenu(&menu);
  std::vector<std::string> seen;
  hide.SetOnClick([&](core::TComponent* sender) {
    EXPECT_EQ(sender, &hide);
    seen.push_back(SelectedText());
  });
  tree->SetSelected(nodes[0]);
  world.Settle();
  world.RightClick(*tree, *nodes[3]);
  EXPECT_EQ(seen, std::vector<std::string>{"First"});
  EXPECT_EQ(SelectedText(), "First");
}

// OnKeyDown runs before the control acts on each key, so it sees the selection the key leaves.
// Each row starts on "Second", closed, and gives the selection after each of its keys.
struct KeyRow {
  const char* name;
  std::vector<std::uint16_t> keys;
  std::vector<std::string> after;
};
const KeyRow Keys[] = {
    {"Down", {gui::VkDown}, {"Third"}},
    {"Up", {gui::VkUp}, {"First"}},
    {"Home", {gui::VkHome}, {"Task"}},
    {"End", {gui::VkEnd}, {"Fourth"}},
    {"Backspace", {gui::VkBack}, {"Task"}},
    {"Page Down", {gui::VkNext}, {"Fourth"}},
    {"Page Up", {gui::VkPrior}, {"Task"}},
    {"the letter F", {'F'}, {"Fourth"}},
    {"Shift, which moves nothing", {gui::VkShift}, {"Second"}},
    {"Right opens the item, Right again goes to its first child",
     {gui::VkRight, gui::VkRight},
     {"Second", "Inner"}},
    {"Right opens, Left closes, Left again goes to the parent",
     {gui::VkRight, gui::VkLeft, gui::VkLeft},
     {"Second", "Second", "Task"}},
};

TEST_F(TreeCase, KeyDownSeesTheSelectionBeforeTheKeyMovesIt) {
  for (const KeyRow& row : Keys) {
    SCOPED_TRACE(row.name);
    Fill();
    tree->SetSelected(nodes[1]);
    world.Settle();
    std::vector<std::string> seen;
    tree->SetOnKeyDown(
        [&](core::TComponent*, std::uint16_t&, gui::TShiftState) { seen.push_back(SelectedText()); });
    std::vector<std::string> before{"Second"};
    for (std::size_t i = 0; i < row.keys.size(); ++i) {
      world.Press(*tree, row.keys[i]);
      EXPECT_EQ(SelectedText(), row.after[i]) << "after key " << i + 1;
    }
    before.insert(before.end(), row.after.begin(), row.after.end() - 1);
    EXPECT_EQ(seen, before);
  }
}

TEST_F(TreeCase, AMemoGivesBackItsLines) {
  gui::TMemo memo(form);
  memo.SetParent(form);
  memo.SetBounds(8, 320, 209, 100);
  memo.Lines().Add("Handle       : 1234");
  memo.Lines().Add("ClassName    : #32770");
  EXPECT_EQ(memo.Text(), "Handle       : 1234\r\nClassName    : #32770");
  EXPECT_EQ(memo.Lines().Count(), 2);
  EXPECT_EQ(memo.Lines()[1], "ClassName    : #32770");
  memo.SetText("typed\r\nby the user");
  EXPECT_EQ(memo.Lines().Strings(), (std::vector<std::string>{"typed", "by the user"}));
}

TEST_F(TreeCase, APictureListRefusesANullIconAndCopiesAnother) {
  gui::TImageList list(form);
  gui::TIcon none;
  EXPECT_EQ(list.AddIcon(none), -1);
  EXPECT_EQ(list.Count(), 0);
  gui::TIcon sample;
  sample.SetHandle(gui::ActiveBackend().CopyIcon(world.SampleIcon()));
  EXPECT_EQ(list.AddIcon(sample), 0);
  EXPECT_EQ(list.AddIcon(sample), 1);
  EXPECT_EQ(list.Count(), 2);
  gui::TIcon copy;
  list.GetIcon(1, copy);
  EXPECT_NE(copy.Handle(), 0u);
  list.GetIcon(2, copy);
  EXPECT_TRUE(copy.Empty()) << "past the last picture";
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
}

}  // namespace
}  // namespace contract
