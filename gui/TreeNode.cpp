// Tree nodes: settings queued for the native item, walks along the intrusive links.
#include "gui/TreeNode.h"

#include "gui/TreeNodes.h"
#include "gui/TreeView.h"

namespace gui {

TTreeNode::TTreeNode(TTreeNodes* owner, TTreeNode* parent, std::string text)
    : owner_(owner), parent_(parent), text_(std::move(text)) {}

TreeItemFields TTreeNode::Fields() const { return {text_, imageIndex_, selectedIndex_, stateIndex_}; }

void TTreeNode::SetText(std::string text) {
  FieldsChanging();
  text_ = std::move(text);
  FieldsChanged();
}

void TTreeNode::SetImageIndex(int index) {
  FieldsChanging();
  imageIndex_ = index;
  FieldsChanged();
}

void TTreeNode::SetSelectedIndex(int index) {
  FieldsChanging();
  selectedIndex_ = index;
  FieldsChanged();
}

void TTreeNode::SetStateIndex(int index) {
  FieldsChanging();
  stateIndex_ = index;
  FieldsChanged();
}

// The newest node's insert takes a change along; an insert that waits behind later nodes keeps
// the fields it had, and the change goes in a set of its own, one however often it changes.
bool TTreeNode::ChangeNeedsSet() const {
  const bool hasItem = item_ || insert_ >= 0;  // made, or its insert waits
  return owner_->Owner().TreePeer() && hasItem && owner_->newest_ != this;
}

void TTreeNode::FieldsChanging() {
  if (ChangeNeedsSet() && insert_ >= 0) owner_->KeepFields(*this);
}

void TTreeNode::FieldsChanged() {
  if (ChangeNeedsSet() && !setWaiting_) owner_->QueueSet(*this);
}

TreeItemFields TreeBatch::FieldsOf(const TreeChange& change) const {
  return change.keptFields >= 0 ? kept[static_cast<size_t>(change.keptFields)] : change.node->Fields();
}

TTreeNode* TTreeNode::Parent() const { return owner_->IsRoot(parent_) ? nullptr : parent_; }

TTreeNode* TTreeNode::GetNext() const {
  if (firstChild_) return firstChild_;
  for (const TTreeNode* node = this; node && !owner_->IsRoot(node); node = node->parent_)
    if (node->next_) return node->next_;
  return nullptr;
}

int TTreeNode::Level() const {
  int level = 0;
  for (const TTreeNode* node = Parent(); node; node = node->Parent()) ++level;
  return level;
}

bool TTreeNode::Selected() const { return owner_->Owner().Selected() == this; }

void TTreeNode::Delete() { owner_->DestroySubtree(this); }

TreeItem TTreeNode::Item() const {
  owner_->SendChanges();
  return item_;
}

}  // namespace gui
