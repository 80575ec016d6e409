// The order in which a tree's events see the selection: a click after the tree selected
// the clicked node, a key press before the tree moves, a right click not at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/Form.h"
#include "gui/PopupMenu.h"
#include "gui/TreeView.h"
#include "gui/memory/MemoryBackend.h"

namespace gui {
namespace {

class TreeEvents : public ::testing::Test {
 protected:
  TreeEvents() {
    tree.SetParent(&form);
    root = tree.Items().Add(nullptr, "Task");
    first = tree.Items().AddChild(root, "First");
    second = tree.Items().AddChild(root, "Second");
    memory.ExpandNode(tree, *root, true);
  }
  std::string SelectedText() const { return tree.Selected() ? tree.Selected()->Text() : "none"; }

  MemoryApplication app;
  MemoryBackend& memory = app.Backend();
  TForm form{nullptr};
  TTreeView tree{&form};
  TTreeNode* root;
  TTreeNode* first;
  TTreeNode* second;
  std::vector<std::string> seen;
};

TEST_F(TreeEvents, ClickRunsAfterTheClickedNodeIsSelected) {
  tree.SetOnClick([&](core::TComponent* sender) {
    EXPECT_EQ(sender, &tree);
    seen.push_back(SelectedText());
  });
  memory.ClickNode(tree, second);
  memory.ClickNode(tree, nullptr);  // empty space: the selection stays
  EXPECT_EQ(seen, (std::vector<std::string>{"Second", "Second"}));
}

TEST_F(TreeEvents, KeyDownRunsBeforeTheTreeMovesTheSelection) {
  tree.SetOnKeyDown([&](core::TComponent*, std::uint16_t&, TShiftState) { seen.push_back(SelectedText()); });
  memory.SelectNode(tree, root);
  memory.KeyDown(tree, VkDown);
  memory.KeyDown(tree, VkDown);
  memory.KeyDown(tree, VkShift);
  EXPECT_EQ(seen, (std::vector<std::string>{"Task", "First", "Second"}));
  EXPECT_EQ(SelectedText(), "Second");
  memory.KeyDown(tree, VkUp);
  EXPECT_EQ(SelectedText(), "First");
}

TEST_F(TreeEvents, RightClickOpensTheMenuWithoutChangingTheSelection) {
  TPopupMenu menu(&form);
  TMenuItem kill(&form);
  kill.SetCaption("Tarmelon");
  TMenuItem line(&form);
  line.SetCaption("-");
  TMenuItem hide(&form);
  hide.SetCaption("Hide");
  for (TMenuItem* item : {&kill, &line, &hide}) menu.Add(item);
  hide.SetOnClick([&](core::TComponent* sender) {
    EXPECT_EQ(sender, &hide);
    seen.push_back(SelectedText());
  });
  tree.SetPopupMenu(&menu);
  memory.SelectNode(tree, first);

  EXPECT_TRUE(memory.RightClickAndChoose(tree, "Hide"));
  EXPECT_FALSE(memory.RightClickAndChoose(tree, "-"));
  EXPECT_EQ(seen, (std::vector<std::string>{"First"}));
  ASSERT_EQ(memory.LastPopupMenu().size(), 3u);
  EXPECT_EQ(memory.LastPopupMenu()[1].caption, "-");
}

}  // namespace
}  // namespace gui
