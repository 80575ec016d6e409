// Tree nodes: settings pushed to the native item, walks along the intrusive links.
#include "gui/TreeNode.h"

#include "gui/TreeNodes.h"
#include "gui/TreeView.h"

namespace gui {
namespace {

ITreeViewPeer* PeerOf(const TTreeNode& node) { return node.Owner().Owner().TreePeer(); }

}  // namespace

TTreeNode::TTreeNode(TTreeNodes* owner, TTreeNode* parent, std::string text)
    : owner_(owner), parent_(parent), text_(std::move(text)) {}

TreeItemFields TTreeNode::Fields() const { return {text_, imageIndex_, selectedIndex_, stateIndex_}; }

void TTreeNode::SetText(std::string text) {
  text_ = std::move(text);
  FieldsChanged();
}

void TTreeNode::SetImageIndex(int index) {
  imageIndex_ = index;
  FieldsChanged();
}

void TTreeNode::SetSelectedIndex(int index) {
  selectedIndex_ = index;
  FieldsChanged();
}

void TTreeNode::SetStateIndex(int index) {
  stateIndex_ = index;
  FieldsChanged();
}

void TTreeNode::FieldsChanged() {
  if (!item_ || !PeerOf(*this)) return;
  if (owner_->Updating())
    owner_->NoteChanged(*this);
  else
    PeerOf(*this)->SetItem(item_, Fields());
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
  if (owner_->unsent_ == this) owner_->PushUnsent();
  if (changed_) owner_->PushChanges();
  return item_;
}

}  // namespace gui
