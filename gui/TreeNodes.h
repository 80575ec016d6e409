// The nodes of one tree view: appending, the first node, the count, deleting, and
// suspending the control's redrawing while many nodes change.
#pragma once

#include <memory>
#include <string>

#include "gui/TreeNode.h"

namespace gui {

class TTreeView;

class TTreeNodes : private TTreeChildren {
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

  TTreeNode* GetFirstNode() const { return First(); }
  int Count() const { return count_; }
  void Clear();

  // Suspend and resume the drawing of the items; calls nest. While drawing is suspended the
  // changes wait, and go when it resumes or when the tree is read.
  void BeginUpdate();
  void EndUpdate();
  bool Updating() const { return updateCount_ > 0; }
  // Throws EControlError when the control refused an item since the outermost update began:
  // an update that adds nodes reports it once it has ended, and a change made while drawing
  // is on reports its own. A refused node, and every node added below it, holds no item.
  void RaiseRefused();

  TTreeView& Owner() const { return view_; }

 private:
  friend class TTreeNode;
  friend class TTreeView;
  friend class TreeBatch;
  void DestroySubtree(TTreeNode* node);
  void QueueInsert(TTreeNode& node);
  void QueueSet(TTreeNode& node);
  void QueueDelete(const TTreeNode& node);
  void Queued();
  void SendChanges() const;
  void InsertAllNodes();
  void ForgetItems();

  TTreeView& view_;
  int count_ = 0;
  int updateCount_ = 0;
  // The changes the control has not had yet: while drawing is suspended they wait here until
  // drawing resumes or the control is read, then go in one batch (SendChanges, the one place
  // they leave). Sending them changes nothing that the nodes show, so reading a const tree
  // sends them too.
  mutable TreeBatch batch_{*this};
  mutable bool refused_ = false;  // the control refused an item since the outermost update began
};

}  // namespace gui
