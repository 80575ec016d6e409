// The nodes of a tree view: appends at the end of a child list, deletes of whole subtrees,
// and the native items kept in step through batches of changes.
#include "gui/TreeNodes.h"

#include <utility>
#include <vector>

#include "gui/ControlError.h"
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

TTreeNode* TTreeNodes::AddChild(TTreeNode* parent, const std::string& text) {
  return AddChildObject(parent, text, nullptr);
}

TTreeNode* TTreeNodes::AddChildObject(TTreeNode* parent, const std::string& text,
                                      std::unique_ptr<TNodeData> data) {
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
  // Under a node the control refused, an item would land at the top level: it gets none.
  if (view_.TreePeer() && (IsRoot(under) || under->item_ || under->insert_ >= 0)) QueueInsert(*node);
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
  // Drawing resumes also when the control refused an item, so that what it holds shows.
  try {
    SendChanges();
  } catch (const EControlError&) {
    view_.TreePeer()->SetRedraw(true);
    throw;
  }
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
  std::vector<TTreeNode*> doomed{node};
  bool waiting = false;  // a change of the subtree is in the batch
  for (size_t i = 0; i < doomed.size(); ++i) {
    waiting = waiting || doomed[i]->Waiting();
    for (TTreeNode* child = doomed[i]->firstChild_; child; child = child->next_) doomed.push_back(child);
  }
  // The batch names live nodes only, so their changes go before they do. A deletion does not
  // fail: an item the control refused in that batch is reported when drawing resumes.
  if (waiting) ApplyBatch();
  view_.NodeDeleting(*node);
  if (node->item_ && view_.TreePeer()) QueueDelete(*node);
  Unlink(*node);
  for (TTreeNode* gone : doomed) delete gone;
  count_ -= static_cast<int>(doomed.size());
}

TreeItemRef TTreeNodes::ItemRef(const TTreeNode& node) const {
  if (IsRoot(&node)) return {};
  return {node.item_, node.insert_};
}

void TTreeNodes::QueueInsert(TTreeNode& node) {
  node.insert_ = static_cast<int>(batch_.changes.size());
  newest_ = &node;
  TreeChange insert;
  insert.kind = TreeChange::Kind::Insert;
  insert.parent = ItemRef(*node.parent_);
  insert.node = &node;
  Queue(std::move(insert));
}

void TTreeNodes::QueueSet(TTreeNode& node) {
  node.setWaiting_ = true;
  TreeChange set;
  set.kind = TreeChange::Kind::Set;
  set.item = ItemRef(node);
  set.node = &node;
  Queue(std::move(set));
}

void TTreeNodes::QueueDelete(const TTreeNode& node) {
  newest_ = nullptr;
  TreeChange deletion;
  deletion.kind = TreeChange::Kind::Delete;
  deletion.item = ItemRef(node);
  deletion.parent = ItemRef(*node.parent_);
  Queue(std::move(deletion));
}

void TTreeNodes::Queue(TreeChange change) {
  batch_.changes.push_back(std::move(change));
  if (!Updating()) SendChanges();
}

void TTreeNodes::KeepFields(TTreeNode& node) {
  TreeChange& insert = batch_.changes[static_cast<size_t>(node.insert_)];
  if (insert.keptFields >= 0) return;
  insert.keptFields = static_cast<int>(batch_.kept.size());
  batch_.kept.push_back(node.Fields());
}

// An item the control refused is reported once the batch is done with: its node, and every
// node added below it, hold no item, and no change names them.
void TTreeNodes::SendChanges() const {
  ApplyBatch();
  if (!refused_) return;
  refused_ = false;
  throw EControlError("The tree view could not add an item");
}

// The batch keeps its room, so that the next build of a tree of the same size allocates none.
void TTreeNodes::ApplyBatch() const {
  if (batch_.changes.empty()) return;
  newest_ = nullptr;
  view_.TreePeer()->Apply(batch_);
  for (const TreeChange& change : batch_.changes) {
    if (change.kind == TreeChange::Kind::Insert) {
      change.node->item_ = change.made;
      change.node->insert_ = -1;
      refused_ = refused_ || change.made == 0;
    } else if (change.kind == TreeChange::Kind::Set) {
      change.node->setWaiting_ = false;
    }
  }
  batch_.changes.clear();
  batch_.kept.clear();
}

void TTreeNodes::InsertAllNodes() {
  for (TTreeNode* node = GetFirstNode(); node; node = node->GetNext()) QueueInsert(*node);
}

void TTreeNodes::ForgetItems() {
  refused_ = false;
  batch_.changes.clear();
  batch_.kept.clear();
  newest_ = nullptr;
  for (TTreeNode* node = GetFirstNode(); node; node = node->GetNext()) {
    node->item_ = 0;
    node->insert_ = -1;
    node->setWaiting_ = false;
  }
}

}  // namespace gui
