// What Ctrl+C in a task tree puts on the clipboard for a node: its text and, for a window
// node, the details lines that the memo under the tree shows for it, one line each, CR LF
// between them.
#pragma once

#include <string>

#include "gui/TreeView.h"

std::string CopiedText(const gui::TTreeNode& node);
