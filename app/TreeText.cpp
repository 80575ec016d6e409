// The saved form of a task tree.
#include "app/TreeText.h"

// A node that the control refused has no item, and neither has any node below it: the user
// never sees them, so the file leaves them out too.
std::string TreeText(const gui::TTreeView& tree) {
  std::string text;
  for (const gui::TTreeNode* node = tree.Items().GetFirstNode(); node; node = node->GetNext()) {
    if (!node->Item()) continue;
    text.append(static_cast<std::size_t>(node->Level()), '\t');
    text += node->Text();
    text += "\r\n";
  }
  return text;
}
