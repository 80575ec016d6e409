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

// OnClick runs after the control selected the clicked item; a click below the items leaves the
// selection, and OnClick runs all the same.
TEST_F(TreeCase, AClickSelectsTheItemBeforeOnClickAndAClickBesideKeepsTheSelection) {
  std::vector<std::string> seen;
  tree->SetOnClick([&](core::TComponent*) { seen.push_back(SelectedText()); });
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

// OnKeyDown runs before the control acts on the key, so it sees the selection the key leaves.
struct KeyRow {
  std::uint16_t key;
  const char* name;
  const char* after;
};
const KeyRow Keys[] = {
    {gui::VkDown, "Down", "Third"},     {gui::VkUp, "Up", "First"},
    {gui::VkHome, "Home", "Task"},      {gui::VkEnd, "End", "Fourth"},
    {gui::VkBack, "Backspace", "Task"}, {gui::VkNext, "Page Down", "Fourth"},
    {gui::VkPrior, "Page Up", "Task"},  {'F', "the letter F", "Fourth"},
};

TEST_F(TreeCase, KeyDownSeesTheSelectionBeforeTheKeyMovesIt) {
  for (const KeyRow& row : Keys) {
    SCOPED_TRACE(row.name);
    tree->SetSelected(nodes[1]);
    world.Settle();
    std::string seen;
    tree->SetOnKeyDown([&](core::TComponent*, std::uint16_t&, gui::TShiftState) {
      if (seen.empty()) seen = SelectedText();
    });
    world.Press(*tree, row.key);
    EXPECT_EQ(seen, "Second");
    EXPECT_EQ(SelectedText(), row.after);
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
