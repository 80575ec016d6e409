// Tree nodes: changes queued for the native item, walks along the intrusive links.
#include "gui/TreeNode.h"

#include "gui/TreeNodes.h"
#include "gui/TreeView.h"

namespace gui {

TTreeNode::TTreeNode(TTreeNodes* owner, TTreeNode* parent, std::string text)
    : owner_(owner), parent_(parent), text_(std::move(text)) {}

void TTreeNode::SetText(std::string text) {
  text_ = std::move(text);
  Changed();
}

void TTreeNode::SetImageIndex(int index) {
  imageIndex_ = index;
  Changed();
}

void TTreeNode::SetSelectedIndex(int index) {
  selectedIndex_ = index;
  Changed();
}

void TTreeNode::SetStateIndex(int index) {
  stateIndex_ = index;
  Changed();
}

// A waiting insert reads the fields when it goes; a made item takes them again in one set.
void TTreeNode::Changed() {
  if (item_ && !setWaiting_) owner_->QueueSet(*this);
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
