// One node of a tree view: text, pictures, the state index, an owned record, and
// intrusive links to its parent and siblings so that every step through the tree and
// every append is O(1).
#pragma once

#include <memory>
#include <string>

#include "gui/backend/TreeViewPeer.h"

namespace gui {

class TTreeNodes;

// The base of the records that nodes carry; a node frees its record with itself.
struct TNodeData {
  virtual ~TNodeData() = default;
};

class TTreeNode {
 public:
  TTreeNode(const TTreeNode&) = delete;
  TTreeNode& operator=(const TTreeNode&) = delete;

  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int index);
  int SelectedIndex() const { return selectedIndex_; }
  void SetSelectedIndex(int index);
  // The state picture index; -1 for none.
  int StateIndex() const { return stateIndex_; }
  void SetStateIndex(int index);

  TNodeData* Data() const { return data_.get(); }
  void ReleaseData() { data_.reset(); }

  // nullptr for a top-level node.
  TTreeNode* Parent() const;
  TTreeNode* GetFirstChild() const { return firstChild_; }
  TTreeNode* GetLastChild() const { return lastChild_; }
  TTreeNode* GetNextSibling() const { return next_; }
  TTreeNode* GetPrevSibling() const { return previous_; }
  // The next node in tree order: first child, else next sibling, else an ancestor's next sibling.
  TTreeNode* GetNext() const;
  int Count() const { return childCount_; }
  // The number of ancestors: 0 for a top-level node.
  int Level() const;
  bool Selected() const;
  TTreeNodes& Owner() const { return *owner_; }

  // Deletes the node with its subtree; the records still attached go with them.
  void Delete();

  // The native item while the tree has a peer; 0 where the control refused the node or one
  // above it. Whoever asks is about to name it to the control, so the changes waiting in the
  // batch go first.
  TreeItem Item() const;

 private:
  friend class TTreeNodes;
  friend class TTreeView;
  friend class TreeBatch;
  TTreeNode(TTreeNodes* owner, TTreeNode* parent, std::string text);
  TreeItemFields Fields() const { return {text_.c_str(), imageIndex_, selectedIndex_, stateIndex_}; }
  void Changed();

  TTreeNodes* owner_;
  TTreeNode* parent_;  // the nodes' hidden root for a top-level node
  TTreeNode* firstChild_ = nullptr;
  TTreeNode* lastChild_ = nullptr;
  TTreeNode* previous_ = nullptr;
  TTreeNode* next_ = nullptr;
  int childCount_ = 0;
  std::string text_;
  int imageIndex_ = -1;
  int selectedIndex_ = -1;
  int stateIndex_ = -1;
  std::unique_ptr<TNodeData> data_;
  TreeItem item_ = 0;           // once its insert has gone
  bool insertWaiting_ = false;  // its item is made when the batch goes
  bool setWaiting_ = false;     // its item takes its fields again when the batch goes
};

}  // namespace gui
