// The in-memory tree view: items linked like the native ones, a selection, expanded
// flags, the redraw switch and a count of paints. A batch of changes is made one by one.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "gui/memory/MemoryPeers.h"

namespace gui {

struct MemoryTreeItem {
  MemoryItemFields fields;
  TTreeNode* node = nullptr;
  TreeItem parent = 0;
  TreeItem firstChild = 0;
  TreeItem lastChild = 0;
  TreeItem previous = 0;
  TreeItem next = 0;
  bool expanded = false;
  bool alive = false;
};

class MemoryTreeViewPeer : public MemoryPeer<ITreeViewPeer> {
 public:
  using MemoryPeer::MemoryPeer;

  int Apply(TreeBatch& batch) override;
  TTreeNode* Selected() const override;
  void Select(TreeItem item) override;
  void SetImages(IImageListPeer* list) override;
  void SetIndent(int value) override { indent = value; }
  void SetReadOnly(bool value) override { readOnly = value; }
  void SetRedraw(bool value) override;

  // Moves the selection for a key as a native tree does: the arrows, Home, End, Backspace (to
  // the parent), the page keys (a page holds every item here) and a letter or digit (the next
  // visible item whose text begins with it); other keys do nothing.
  void Navigate(std::uint16_t key);
  // Gaining the focus with nothing selected selects the first item, as a native tree does.
  void Focused();
  std::vector<TreeItem> InTreeOrder() const;
  const MemoryTreeItem& Item(TreeItem item) const {
    return const_cast<MemoryTreeViewPeer&>(*this).Item(item);
  }
  MemoryTreeItem& Item(TreeItem item) {
    MemoryTreeItem& found = items_.at(item - 1);
    if (!found.alive) throw std::out_of_range("no tree item " + std::to_string(item));
    return found;
  }

  TreeItem selected = 0;
  bool redraw = true;
  int repaints = 0;
  int batches = 0;
  IImageListPeer* images = nullptr;
  int indent = 19;
  bool readOnly = false;

 private:
  void Changed();
  TreeItem Insert(TreeItem parent, const TreeItemFields& fields, TTreeNode* node);
  void Delete(TreeItem item);
  bool Contains(TreeItem top, TreeItem item) const;
  TreeItem NextVisible(TreeItem item) const;
  TreeItem PreviousVisible(TreeItem item) const;
  TreeItem LastVisible() const;
  TreeItem NextStartingWith(char letter) const;
  TreeItem& FirstOf(TreeItem parent) { return parent ? Item(parent).firstChild : first_; }
  TreeItem& LastOf(TreeItem parent) { return parent ? Item(parent).lastChild : last_; }

  // Item n in slot n - 1; the slots of deleted items are taken again, so a tree that is
  // rebuilt over and over stays the same size.
  std::vector<MemoryTreeItem> items_;
  std::vector<TreeItem> freeItems_;
  TreeItem first_ = 0;
  TreeItem last_ = 0;
};

}  // namespace gui
