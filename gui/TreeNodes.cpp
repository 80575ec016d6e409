// The nodes of a tree view: appends at the end of a child list, deletes of whole subtrees,
// and the native items kept in step.
#include "gui/TreeNodes.h"

#include <vector>

#include "gui/TreeView.h"

namespace gui {

TTreeNodes::TTreeNodes(TTreeView& view) : view_(view), root_(this, nullptr, std::string()) {}

TTreeNodes::~TTreeNodes() {
  // The view has let its peer and selection go already; only the nodes are left.
  std::vector<TTreeNode*> pending;
  for (TTreeNode* node = root_.firstChild_; node; node = node->next_) pending.push_back(node);
  while (!pending.empty()) {
    TTreeNode* node = pending.back();
    pending.pop_back();
    for (TTreeNode* child = node->firstChild_; child; child = child->next_) pending.push_back(child);
    delete node;
  }
}

TTreeNode* TTreeNodes::Add(TTreeNode* sibling, const std::string& text) {
  return AddChild(sibling ? sibling->Parent() : nullptr, text);
}

TTreeNode* TTreeNodes::AddObject(TTreeNode* sibling, const std::string& text, std::unique_ptr<TNodeData> data) {
  return AddChildObject(sibling ? sibling->Parent() : nullptr, text, std::move(data));
}

TTreeNode* TTreeNodes::AddChild(TTreeNode* parent, const std::string& text) {
  return AddChildObject(parent, text, nullptr);
}

TTreeNode* TTreeNodes::AddChildObject(TTreeNode* parent, const std::string& text, std::unique_ptr<TNodeData> data) {
  PushUnsent();
  TTreeNode* under = parent ? parent : &root_;
  auto* node = new TTreeNode(this, under, text);
  node->data_ = std::move(data);
  node->previous_ = under->lastChild_;
  if (under->lastChild_)
    under->lastChild_->next_ = node;
  else
    under->firstChild_ = node;
  under->lastChild_ = node;
  ++under->childCount_;
  ++count_;
  if (Updating() && view_.TreePeer())
    unsent_ = node;
  else
    PushToPeer(*node);
  return node;
}

void TTreeNodes::Clear() {
  while (TTreeNode* first = GetFirstNode()) DestroySubtree(first);
}

void TTreeNodes::BeginUpdate() {
  if (updateCount_++ == 0 && view_.TreePeer()) view_.TreePeer()->SetRedraw(false);
}

void TTreeNodes::EndUpdate() {
  if (updateCount_ == 0) return;
  if (--updateCount_ > 0) return;
  PushUnsent();
  PushChanges();
  if (view_.TreePeer()) view_.TreePeer()->SetRedraw(true);
}

void TTreeNodes::Unlink(TTreeNode& node) {
  TTreeNode* under = node.parent_;
  if (node.previous_)
    node.previous_->next_ = node.next_;
  else
    under->firstChild_ = node.next_;
  if (node.next_)
    node.next_->previous_ = node.previous_;
  else
    under->lastChild_ = node.previous_;
  --under->childCount_;
  node.previous_ = node.next_ = nullptr;
}

void TTreeNodes::DestroySubtree(TTreeNode* node) {
  PushUnsent();
  PushChanges();
  view_.NodeDeleting(*node);
  if (node->item_ && view_.TreePeer())
    view_.TreePeer()->DeleteItem(node->item_, IsRoot(node->parent_) ? 0 : node->parent_->item_);
  Unlink(*node);
  std::vector<TTreeNode*> pending{node};
  while (!pending.empty()) {
    TTreeNode* doomed = pending.back();
    pending.pop_back();
    for (TTreeNode* child = doomed->firstChild_; child; child = child->next_) pending.push_back(child);
    delete doomed;
    --count_;
  }
}

void TTreeNodes::PushToPeer(TTreeNode& node) {
  ITreeViewPeer* peer = view_.TreePeer();
  if (!peer) return;
  const TreeItem parentItem = IsRoot(node.parent_) ? 0 : node.parent_->item_;
  node.item_ = peer->AddItem(parentItem, node.Fields(), &node);
}

void TTreeNodes::PushUnsent() {
  if (!unsent_) return;
  TTreeNode* node = unsent_;
  unsent_ = nullptr;
  PushToPeer(*node);
}

void TTreeNodes::NoteChanged(TTreeNode& node) {
  if (node.changed_) return;
  node.changed_ = true;
  changed_.push_back(&node);
}

void TTreeNodes::PushChanges() {
  ITreeViewPeer* peer = view_.TreePeer();
  for (TTreeNode* node : changed_) {
    node->changed_ = false;
    if (peer && node->item_) peer->SetItem(node->item_, node->Fields());
  }
  changed_.clear();
}

void TTreeNodes::PushAllToPeer() {
  unsent_ = nullptr;
  ForgetChanges();
  for (TTreeNode* node = GetFirstNode(); node; node = node->GetNext()) PushToPeer(*node);
}

void TTreeNodes::ForgetItems() {
  unsent_ = nullptr;
  ForgetChanges();
  for (TTreeNode* node = GetFirstNode(); node; node = node->GetNext()) node->item_ = 0;
}

void TTreeNodes::ForgetChanges() {
  for (TTreeNode* node : changed_) node->changed_ = false;
  changed_.clear();
}

}  // namespace gui
