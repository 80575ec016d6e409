// The saved form of a task tree.
#include "app/TreeText.h"

std::string TreeText(const gui::TTreeView& tree) {
  std::string text;
  for (const gui::TTreeNode* node = tree.Items().GetFirstNode(); node; node = node->GetNext()) {
    text.append(static_cast<std::size_t>(node->Level()), '\t');
    text += node->Text();
    text += "\r\n";
  }
  return text;
}
