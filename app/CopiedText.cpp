// A window node's text alone names no window; its details lines say which it is.
#include "app/CopiedText.h"

#include "app/DetailLines.h"
#include "app/NodeRecords.h"

std::string CopiedText(const gui::TTreeNode& node) {
  std::string text = node.Text();
  if (node.StateIndex() != NodeKind::Window) return text;
  if (const std::optional<std::vector<std::string>> lines = DetailLines(node))
    for (const std::string& line : *lines) text += "\r\n" + line;
  return text;
}
