// The nodes of one tree view: appending, the first node, the count, deleting, and
// suspending the control's redrawing while many nodes change.
#pragma once

#include <memory>
#include <string>
#include <vector>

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
  TTreeNode* AddObject(TTreeNode* sibling, const std::string& text, std::unique_ptr<TNodeData> data);
  // A new last child of parent; a new last top-level node for nullptr.
  TTreeNode* AddChild(TTreeNode* parent, const std::string& text);
  TTreeNode* AddChildObject(TTreeNode* parent, const std::string& text, std::unique_ptr<TNodeData> data);

  TTreeNode* GetFirstNode() const { return root_.firstChild_; }
  int Count() const { return count_; }
  void Clear();

  // Suspend and resume the drawing of the items; calls nest.
  void BeginUpdate();
  void EndUpdate();
  bool Updating() const { return updateCount_ > 0; }

  TTreeView& Owner() const { return view_; }

 private:
  friend class TTreeNode;
  friend class TTreeView;
  void Unlink(TTreeNode& node);
  void DestroySubtree(TTreeNode* node);
  void PushToPeer(TTreeNode& node);
  void PushUnsent();
  void NoteChanged(TTreeNode& node);
  void PushChanges();
  void ForgetChanges();
  void PushAllToPeer();
  void ForgetItems();
  bool IsRoot(const TTreeNode* node) const { return node == &root_; }

  TTreeView& view_;
  TTreeNode root_;  // hidden parent of the top-level nodes
  int count_ = 0;
  int updateCount_ = 0;
  // While drawing is suspended, the newest node reaches the control only when the next one is
  // added or its item is needed, so that the fields set right after adding it go with its one
  // insert: each message to Wine's tree view costs a search over all its items.
  TTreeNode* unsent_ = nullptr;
  // Nodes changed since they were sent, while drawing is suspended: each goes in one message
  // when drawing resumes, however many of its fields changed and how often.
  std::vector<TTreeNode*> changed_;
};

}  // namespace gui
