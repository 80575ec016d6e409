// The in-memory tree view: items linked like the native ones, a selection, expanded
// flags, the redraw switch and a count of paints. A batch of changes is made one by one.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gui/memory/MemoryPeers.h"

namespace gui {

// Items are numbered from 1, and link to each other by number.
struct MemoryTreeItem {
  MemoryItemFields fields;
  TTreeNode* node = nullptr;
  std::uint32_t parent = 0;
  std::uint32_t firstChild = 0;
  std::uint32_t lastChild = 0;
  std::uint32_t previous = 0;
  std::uint32_t next = 0;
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
  void ShowProgress(int done, int total) override { progress = std::make_pair(done, total); }
  void HideProgress() override { progress.reset(); }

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
    if (item == 0 || item > slots_) throw std::out_of_range("no tree item " + std::to_string(item));
    MemoryTreeItem& found = Slot(static_cast<std::uint32_t>(item));
    if (!found.alive) throw std::out_of_range("no tree item " + std::to_string(item));
    return found;
  }

  TreeItem selected = 0;
  bool redraw = true;
  int repaints = 0;
  int batches = 0;
  std::optional<std::pair<int, int>> progress;
  IImageListPeer* images = nullptr;
  int indent = 19;
  bool readOnly = false;

 private:
  void Changed();
  TreeItem Insert(TreeItem parent, const TreeItemFields& fields, TTreeNode* node);
  void Delete(TreeItem item);
  void DeleteAll();
  bool Contains(TreeItem top, TreeItem item) const;
  TreeItem NextVisible(TreeItem item) const;
  TreeItem PreviousVisible(TreeItem item) const;
  TreeItem LastVisible() const;
  TreeItem NextStartingWith(char letter) const;
  std::uint32_t& FirstOf(TreeItem parent) { return parent ? Item(parent).firstChild : first_; }
  std::uint32_t& LastOf(TreeItem parent) { return parent ? Item(parent).lastChild : last_; }

  MemoryTreeItem& Slot(std::uint32_t id) { return chunks_[(id - 1) / ChunkItems][(id - 1) % ChunkItems]; }

  // Item n in slot n; the slots of deleted items are taken again, so a tree that is rebuilt
  // over and over stays the same size. The slots come in chunks that never move, so the
  // storage grows without copying its items or keeping room for as many again, as a native
  // control's does.
  static constexpr std::uint32_t ChunkItems = 1024;
  std::vector<std::unique_ptr<MemoryTreeItem[]>> chunks_;
  std::uint32_t slots_ = 0;
  std::vector<std::uint32_t> freeItems_;
  std::uint32_t first_ = 0;
  std::uint32_t last_ = 0;
};

}  // namespace gui
