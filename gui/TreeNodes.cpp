// The nodes of a tree view: appends at the end of a child list, deletes of whole subtrees,
// and the native items kept in step through batches of changes.
#include "gui/TreeNodes.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "gui/ControlError.h"
#include "gui/TreeView.h"

namespace gui {

TTreeNodes::TTreeNodes(TTreeView& view) : view_(view) {}

TTreeNodes::~TTreeNodes() {
  // The view has let its peer and selection go already; only the nodes are left.
  std::vector<TTreeNode*> pending;
  for (TTreeNode* node = GetFirstNode(); node; node = node->GetNextSibling()) pending.push_back(node);
  while (!pending.empty()) {
    TTreeNode* node = pending.back();
    pending.pop_back();
    for (TTreeNode* child = node->GetFirstChild(); child; child = child->GetNextSibling())
      pending.push_back(child);
    delete node;
  }
}

TTreeNode* TTreeNodes::Add(TTreeNode* sibling, const std::string& text) {
  return AddChild(sibling ? sibling->Parent() : nullptr, text);
}

TTreeNode* TTreeNodes::AddChild(TTreeNode* parent, const std::string& text) {
  return AddChildObject(parent, text, nullptr);
}

TTreeNode* TTreeNodes::AddChildObject(TTreeNode* parent, const std::string& text,
                                      std::unique_ptr<TNodeData> data) {
  TTreeChildren& under = parent ? static_cast<TTreeChildren&>(*parent) : *this;
  auto* node = new TTreeNode(under, !parent, text);
  node->data_ = std::move(data);
  under.Append(*node);
  ++count_;
  // Under a node the control refused, an item would land at the top level: it gets none.
  if (view_.TreePeer() && (!parent || parent->item_ || parent->insertWaiting_)) QueueInsert(*node);
  return node;
}

void TTreeNodes::Clear() {
  while (TTreeNode* first = GetFirstNode()) DestroySubtree(first);
}

void TTreeNodes::BeginUpdate() {
  if (updateCount_++ > 0) return;
  refused_ = false;
  if (view_.TreePeer()) view_.TreePeer()->SetRedraw(false);
}

void TTreeNodes::EndUpdate() {
  if (updateCount_ == 0) return;
  if (--updateCount_ > 0) return;
  SendChanges();
  if (view_.TreePeer()) view_.TreePeer()->SetRedraw(true);
}

void TTreeNodes::RaiseRefused() {
  if (!refused_) return;
  refused_ = false;
  throw EControlError("The tree view could not add an item");
}

// A change made while drawing is on is an update of its own, which it ends.
void TTreeNodes::Queued() {
  if (Updating()) return;
  refused_ = false;
  SendChanges();
  RaiseRefused();
}

// The changes that wait for the subtree's nodes go with them; a deletion of its item is all
// that the control is still owed, and once the tree is empty, the deletion of every item.
void TTreeNodes::DestroySubtree(TTreeNode* node) {
  const auto listed = [this](const TTreeNode& at) {
    return at.setWaiting_ || (at.insertWaiting_ && !batch_.walks_);
  };
  bool waiting = listed(*node);   // a change of the subtree is listed in the batch
  std::vector<TTreeNode*> below;  // allocated only for a node with children
  for (TTreeNode* child = node->GetFirstChild(); child; child = child->GetNextSibling())
    below.push_back(child);
  for (size_t i = 0; i < below.size(); ++i) {
    waiting = waiting || listed(*below[i]);
    for (TTreeNode* child = below[i]->GetFirstChild(); child; child = child->GetNextSibling())
      below.push_back(child);
  }
  if (waiting) {
    const auto inSubtree = [node](const TTreeNode* entry) {
      for (; entry; entry = entry->Parent())
        if (entry == node) return true;
      return false;
    };
    for (std::vector<TTreeNode*>* list : {&batch_.inserts_, &batch_.sets_})
      list->erase(std::remove_if(list->begin(), list->end(), inSubtree), list->end());
  }
  view_.NodeDeleting(*node);
  if (node->item_) QueueDelete(*node);
  node->parent_->Remove(*node);
  delete node;
  for (TTreeNode* gone : below) delete gone;
  count_ -= 1 + static_cast<int>(below.size());
  if (count_ == 0 && !batch_.deletions_.empty()) {
    batch_.deletions_.clear();
    batch_.deletesAll_ = true;
  }
  Queued();
}

void TTreeNodes::QueueInsert(TTreeNode& node) {
  node.insertWaiting_ = true;
  // Added to an empty tree, it starts a run in which every node is new.
  if (count_ == 1) batch_.walks_ = true;
  if (!batch_.walks_) batch_.inserts_.push_back(&node);
  Queued();
}

void TTreeNodes::QueueSet(TTreeNode& node) {
  node.setWaiting_ = true;
  batch_.sets_.push_back(&node);
  Queued();
}

// A deletion takes the items below: those of the children deleted just before it go with it.
void TTreeNodes::QueueDelete(const TTreeNode& node) {
  std::vector<TreeDeletion>& deletions = batch_.deletions_;
  while (!deletions.empty() && deletions.back().parent == node.item_) deletions.pop_back();
  deletions.push_back({node.item_, node.ParentItem()});
}

// The batch keeps its room, so that the next build of a tree of the same size allocates none.
void TTreeNodes::SendChanges() const {
  if (batch_.Empty()) return;
  refused_ = view_.TreePeer()->Apply(batch_) > 0 || refused_;
  for (TTreeNode* node : batch_.sets_) node->setWaiting_ = false;
  batch_.deletesAll_ = false;
  batch_.walks_ = false;
  batch_.deletions_.clear();
  batch_.inserts_.clear();
  batch_.sets_.clear();
}

void TTreeNodes::InsertAllNodes() {
  for (TTreeNode* node = GetFirstNode(); node; node = node->GetNext()) node->insertWaiting_ = true;
  batch_.walks_ = count_ > 0;
  if (!Updating()) SendChanges();
}

void TTreeNodes::ForgetItems() {
  refused_ = false;
  batch_.deletesAll_ = false;
  batch_.walks_ = false;
  batch_.deletions_.clear();
  batch_.inserts_.clear();
  batch_.sets_.clear();
  for (TTreeNode* node = GetFirstNode(); node; node = node->GetNext()) {
    node->item_ = 0;
    node->insertWaiting_ = false;
    node->setWaiting_ = false;
  }
}

int TreeBatch::MakeItems(const MakeItem& make) {
  int refused = 0;
  const auto makeItem = [&](TTreeNode& node) {
    if (!node.insertWaiting_) return;
    node.insertWaiting_ = false;
    if (!node.topLevel_ && !node.ParentItem()) return;  // below a refused node
    node.item_ = make(node.ParentItem(), node.Fields(), &node);
    if (!node.item_) ++refused;
  };
  if (walks_)
    for (TTreeNode* node = nodes_.GetFirstNode(); node; node = node->GetNext()) makeItem(*node);
  else
    for (TTreeNode* node : inserts_) makeItem(*node);
  return refused;
}

void TreeBatch::SetItems(const SetItem& set) const {
  for (const TTreeNode* node : sets_) set(node->item_, node->Fields());
}

}  // namespace gui
