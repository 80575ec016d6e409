// The text of a task tree as "Save" writes it: one line per node that the control shows, in
// tree order, a tab per level, the node's text in ANSI bytes, carriage return and line feed
// after every line.
#pragma once

#include <string>

#include "gui/TreeView.h"

std::string TreeText(const gui::TTreeView& tree);
