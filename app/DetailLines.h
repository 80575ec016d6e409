// The lines that the details memo under a task tree shows for a node, from the record the
// node got at snapshot time.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gui/TreeView.h"

// Nothing for the root, a node without a record or a node of another kind: the memo then
// keeps its text.
std::optional<std::vector<std::string>> DetailLines(const gui::TTreeNode& node);
