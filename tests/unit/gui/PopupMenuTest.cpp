// A tree's popup menu as the in-memory backend opens it: its items in their order, the line
// among them, and the line no item that can be chosen. How a right click and the chosen item
// meet the selection is a contract case (TreeCase).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/Form.h"
#include "gui/PopupMenu.h"
#include "gui/TreeView.h"
#include "gui/memory/MemoryBackend.h"

namespace gui {
namespace {

TEST(PopupMenu, OpensWithItsItemsInOrderAndItsLineCannotBeChosen) {
  MemoryApplication app;
  MemoryBackend& memory = app.Backend();
  TForm form{nullptr};
  TTreeView tree{&form};
  tree.SetParent(&form);
  TPopupMenu menu(&form);
  TMenuItem kill(&form);
  kill.SetCaption("Tarmelon");
  TMenuItem line(&form);
  line.SetCaption("-");
  TMenuItem hide(&form);
  hide.SetCaption("Hide");
  for (TMenuItem* item : {&kill, &line, &hide}) menu.Add(item);
  int hidden = 0;
  hide.SetOnClick([&](core::TComponent*) { ++hidden; });
  tree.SetPopupMenu(&menu);

  EXPECT_TRUE(memory.RightClickAndChoose(tree, "Hide"));
  EXPECT_FALSE(memory.RightClickAndChoose(tree, "-"));
  EXPECT_EQ(hidden, 1);
  std::vector<std::string> captions;
  for (const auto& entry : memory.LastPopupMenu()) captions.push_back(entry.caption);
  EXPECT_EQ(captions, (std::vector<std::string>{"Tarmelon", "-", "Hide"}));
}

}  // namespace
}  // namespace gui
