// The process nodes under each root of a task tree by process id, so that finding one does
// not scan the root's children.
#pragma once

#include <unordered_map>

#include "gui/TreeNode.h"
#include "system/Types.h"

class ProcessNodes {
 public:
  // The first process node added under root for process; nullptr when there is none.
  gui::TTreeNode* Find(const gui::TTreeNode* root, sys::ProcessId process) const;
  void Add(const gui::TTreeNode* root, sys::ProcessId process, gui::TTreeNode* node);
  // Forgets node as a root and, when it is a process node, as an entry of its root; called
  // while the node still carries its record.
  void Forget(const gui::TTreeNode& node);

 private:
  std::unordered_map<const gui::TTreeNode*, std::unordered_map<sys::ProcessId, gui::TTreeNode*>> byRoot_;
};
