// The nodes of one tree view: appending, the first node, the count, deleting, and
// suspending the control's redrawing while many nodes change.
#pragma once

#include <memory>
#include <string>

#include "gui/TreeNode.h"

namespace gui {

class TTreeView;

class TTreeNodes {
 public:
  explicit TTreeNodes(TTreeView& view);
  ~TTreeNodes();
  TTreeNodes(const TTreeNodes&) = delete;
  TTreeNodes& operator=(const TTreeNodes&) = delete;

  // A new last sibling of sibling; a new last top-level node for nullptr.
  TTreeNode* Add(TTreeNode* sibling, const std::string& text);
  // A new last child of parent; a new last top-level node for nullptr.
  TTreeNode* AddChild(TTreeNode* parent, const std::string& text);
  TTreeNode* AddChildObject(TTreeNode* parent, const std::string& text, std::unique_ptr<TNodeData> data);

  TTreeNode* GetFirstNode() const { return root_.firstChild_; }
  int Count() const { return count_; }
  void Clear();

  // Suspend and resume the drawing of the items; calls nest. Whatever sends the changes that
  // waited (resuming, reading the tree, adding or deleting while drawing is on) throws
  // EControlError when the control refused an item; drawing resumes all the same.
  void BeginUpdate();
  void EndUpdate();
  bool Updating() const { return updateCount_ > 0; }

  TTreeView& Owner() const { return view_; }

 private:
  friend class TTreeNode;
  friend class TTreeView;
  void Unlink(TTreeNode& node);
  void DestroySubtree(TTreeNode* node);
  void QueueInsert(TTreeNode& node);
  void QueueSet(TTreeNode& node);
  void QueueDelete(const TTreeNode& node);
  void Queue(TreeChange change);
  void KeepFields(TTreeNode& node);
  void SendChanges() const;
  void ApplyBatch() const;
  void InsertAllNodes();
  void ForgetItems();
  TreeItemRef ItemRef(const TTreeNode& node) const;
  bool IsRoot(const TTreeNode* node) const { return node == &root_; }

  TTreeView& view_;
  TTreeNode root_;  // hidden parent of the top-level nodes
  int count_ = 0;
  int updateCount_ = 0;
  // The changes the control has not had yet: while drawing is suspended they wait here until
  // drawing resumes, the control is read or a node they name is deleted, then go in one batch
  // (ApplyBatch, the one place they leave). Each message to Wine's tree view costs a search over all its
  // items, so the batch holds one insert per node, which carries the fields set until the next node is added
  // or deleted, and one set per node changed after that, however often it changes. Sending
  // them changes nothing that the nodes show, so reading a const tree sends them too.
  mutable TreeBatch batch_;
  mutable TTreeNode* newest_ = nullptr;  // its insert waits in the batch and takes its changes
  mutable bool refused_ = false;         // the control refused an item not reported yet
};

}  // namespace gui
