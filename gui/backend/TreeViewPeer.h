// The native side of a tree view. Each native item carries the node it shows, so the
// selection maps back to a node without a search. The nodes hand over what changed in
// batches: each change on its own while drawing is on, and all that waited while drawing was
// suspended in one batch, which the peer makes as cheaply as its control allows.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "gui/backend/ControlPeer.h"

namespace gui {

class TTreeNode;
class TTreeNodes;
class IImageListPeer;

using TreeItem = std::uintptr_t;  // the native item; 0 for none

// A node's fields as they are when its batch goes. The text is the node's own, and
// NUL-terminated: its data() is a C string.
struct TreeItemFields {
  std::string_view text;
  int imageIndex;
  int selectedIndex;
  int stateIndex;  // -1: no state picture bits
};

// A made item that goes, with every item below it.
struct TreeDeletion {
  TreeItem item;
  TreeItem parent;  // 0 at the top level
};

// What the control has not had yet, in three parts that the peer makes in this order: the
// items that go, the items of the nodes added, the fields of the nodes changed after their
// items were made. It holds no copy of a node's fields, names no deleted node and no node
// twice: a node deleted before its batch goes takes its waiting changes with it, and a tree
// emptied and filled again is made by walking its nodes, with no entry per node.
class TreeBatch {
 public:
  using MakeItem = std::function<TreeItem(TreeItem parent, const TreeItemFields& fields, TTreeNode* node)>;
  using SetItem = std::function<void(TreeItem item, const TreeItemFields& fields)>;

  explicit TreeBatch(TTreeNodes& nodes) : nodes_(nodes) {}

  // Every item of the control goes: the tree was emptied.
  bool DeletesAll() const { return deletesAll_; }
  // Items made in earlier batches; none lies below another.
  const std::vector<TreeDeletion>& Deletions() const { return deletions_; }
  // Calls make for each node added, parents first, with its parent's item and every field it
  // holds; make appends the item as the last child and answers it, or 0 when the control
  // refused (it has used up its items, or the process its memory): the nodes below get none.
  // Answers how many were refused. The definitions are the nodes'.
  int MakeItems(const MakeItem& make);
  // Calls set with every field of each node changed after its item was made.
  void SetItems(const SetItem& set) const;

 private:
  friend class TTreeNodes;
  bool Empty() const {
    return !deletesAll_ && !walks_ && deletions_.empty() && inserts_.empty() && sets_.empty();
  }

  TTreeNodes& nodes_;
  bool deletesAll_ = false;
  bool walks_ = false;  // every node of the tree is new: they are made in tree order
  std::vector<TreeDeletion> deletions_;
  std::vector<TTreeNode*> inserts_;  // in the order they were added, while not walking
  std::vector<TTreeNode*> sets_;
};

// What a native tree view reports beyond the events of any control.
class TreeViewEvents {
 public:
  // The peer is about to read its items on its own (the item under a click): the changes
  // that wait while drawing is suspended must reach it first.
  virtual void PeerReadsItems() = 0;

 protected:
  ~TreeViewEvents() = default;
};

class ITreeViewPeer : public IControlPeer {
 public:
  // Makes the batch's changes and answers how many of its items the control refused
  // (TreeBatch::MakeItems).
  [[nodiscard]] virtual int Apply(TreeBatch& batch) = 0;
  virtual TTreeNode* Selected() const = 0;  // the user may have moved the selection
  virtual void Select(TreeItem item) = 0;   // 0 clears the selection
  virtual void SetImages(IImageListPeer* images) = 0;
  virtual void SetIndent(int indent) = 0;
  virtual void SetReadOnly(bool readOnly) = 0;
  // Suspends (false) or resumes (true) the drawing of the items; resuming repaints.
  virtual void SetRedraw(bool redraw) = 0;
  // A bar that fills the tree's place while its items are being made, filled to done of
  // total, drawn when the tree is next painted; HideProgress gives the place back to the items.
  virtual void ShowProgress(int done, int total) = 0;
  virtual void HideProgress() = 0;
};

}  // namespace gui
