// The index of process nodes behind CautNod.
#include "app/ProcessNodes.h"

#include "app/NodeRecords.h"

gui::TTreeNode* ProcessNodes::Find(const gui::TTreeNode* root, sys::ProcessId process) const {
  const auto underRoot = byRoot_.find(root);
  if (underRoot == byRoot_.end()) return nullptr;
  const auto found = underRoot->second.find(process);
  return found == underRoot->second.end() ? nullptr : found->second;
}

void ProcessNodes::Add(const gui::TTreeNode* root, sys::ProcessId process, gui::TTreeNode* node) {
  byRoot_[root].emplace(process, node);
}

void ProcessNodes::Forget(const gui::TTreeNode& node) {
  byRoot_.erase(&node);
  if (node.StateIndex() != NodeKind::Process) return;
  const auto underParent = byRoot_.find(node.Parent());
  if (underParent == byRoot_.end()) return;
  const auto* record = static_cast<const Myprocessw*>(node.Data());
  const auto entry = underParent->second.find(record->Proces);
  if (entry != underParent->second.end() && entry->second == &node) underParent->second.erase(entry);
}
