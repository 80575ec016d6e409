// One node of a tree view: text, pictures, the state index, an owned record, the native item,
// and intrusive links to its parent and siblings so that every step through the tree and
// every append is O(1). A build makes hundreds of thousands, so a node holds nothing more:
// 48 bytes in the 32-bit program.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "gui/TreeNodeText.h"
#include "gui/backend/TreeViewPeer.h"

namespace gui {

class TTreeNode;
class TTreeNodes;

// The base of the records that nodes carry; a node frees its record with itself.
struct TNodeData {
  virtual ~TNodeData() = default;
};

// A parent's children as a ring: it holds the last child, whose next is the first, so that
// appending, the first and the last child and removing the first are O(1). Every node is
// one, and so are a tree's nodes, the parent of the top-level ones.
class TTreeChildren {
 private:
  friend class TTreeNode;
  friend class TTreeNodes;
  friend class TreeBatch;
  TTreeChildren() = default;
  ~TTreeChildren() = default;
  TTreeNode* First() const;
  void Append(TTreeNode& node);
  void Remove(TTreeNode& node);

  TTreeNode* last_ = nullptr;
};

class TTreeNode : private TTreeChildren {
 public:
  TTreeNode(const TTreeNode&) = delete;
  TTreeNode& operator=(const TTreeNode&) = delete;

  std::string Text() const { return std::string(text_.View()); }
  void SetText(std::string_view text);
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int index);
  int SelectedIndex() const { return selectedIndex_; }
  void SetSelectedIndex(int index);
  // The state picture index, 0 to 15; -1 for none.
  int StateIndex() const { return stateIndex_; }
  void SetStateIndex(int index);

  TNodeData* Data() const { return data_.get(); }
  void ReleaseData() { data_.reset(); }

  // nullptr for a top-level node.
  TTreeNode* Parent() const { return topLevel_ ? nullptr : static_cast<TTreeNode*>(parent_); }
  TTreeNode* GetFirstChild() const { return First(); }
  TTreeNode* GetLastChild() const { return last_; }
  TTreeNode* GetNextSibling() const { return this == parent_->last_ ? nullptr : next_; }
  // O(siblings before it): nothing that builds or walks a tree asks it.
  TTreeNode* GetPrevSibling() const;
  // The next node in tree order: first child, else next sibling, else an ancestor's next sibling.
  TTreeNode* GetNext() const;
  // O(children) and O(depth): nothing that builds or walks a tree asks them.
  int Count() const;
  int Level() const;  // the number of ancestors: 0 for a top-level node
  bool Selected() const;
  TTreeNodes& Owner() const;

  // Deletes the node with its subtree; the records still attached go with them.
  void Delete();

  // The native item while the tree has a peer; 0 where the control refused the node or one
  // above it. Whoever asks is about to name it to the control, so the changes waiting in the
  // batch go first.
  TreeItem Item() const;

 private:
  friend class TTreeChildren;
  friend class TTreeNodes;
  friend class TTreeView;
  friend class TreeBatch;
  TTreeNode(TTreeChildren& parent, bool topLevel, std::string_view text);
  TreeItemFields Fields() const { return {text_.View(), imageIndex_, selectedIndex_, stateIndex_}; }
  TreeItem ParentItem() const { return topLevel_ ? 0 : Parent()->item_; }
  void Changed();

  TTreeChildren* parent_;      // the tree's nodes for a top-level node
  TTreeNode* next_ = nullptr;  // the next sibling; the first one for the last
  TTreeNodeText text_;
  std::unique_ptr<TNodeData> data_;
  TreeItem item_ = 0;  // once its insert has gone
  int imageIndex_ = -1;
  int selectedIndex_ = -1;
  std::int8_t stateIndex_ = -1;
  bool topLevel_ : 1;
  bool insertWaiting_ : 1;  // its item is made when the batch goes
  bool setWaiting_ : 1;     // its item takes its fields again when the batch goes
};

// Inline, since every walk of a tree takes these steps.
inline TTreeNode* TTreeChildren::First() const { return last_ ? last_->next_ : nullptr; }

inline TTreeNode* TTreeNode::GetNext() const {
  if (last_) return First();
  for (const TTreeNode* node = this; node; node = node->Parent())
    if (TTreeNode* next = node->GetNextSibling()) return next;
  return nullptr;
}

}  // namespace gui
