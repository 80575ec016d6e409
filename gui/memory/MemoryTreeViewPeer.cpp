// The in-memory tree view.
#include "gui/memory/MemoryTreeViewPeer.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

namespace gui {

void MemoryTreeViewPeer::Changed() {
  if (redraw) ++repaints;
}

int MemoryTreeViewPeer::Apply(TreeBatch& batch) {
  ++batches;
  if (batch.DeletesAll()) DeleteAll();
  for (const TreeDeletion& deletion : batch.Deletions()) Delete(deletion.item);
  const int refused = batch.MakeItems([this](TreeItem parent, const TreeItemFields& fields, TTreeNode* node) {
    return backend.TakeTreeInsert() ? Insert(parent, fields, node) : 0;
  });
  batch.SetItems([this](TreeItem item, const TreeItemFields& fields) {
    Item(item).fields = MemoryItemFields(fields);
    Changed();
  });
  return refused;
}

TreeItem MemoryTreeViewPeer::Insert(TreeItem parent, const TreeItemFields& fields, TTreeNode* node) {
  std::uint32_t id;
  if (freeItems_.empty()) {
    if (slots_ % ChunkItems == 0) chunks_.push_back(std::make_unique<MemoryTreeItem[]>(ChunkItems));
    id = ++slots_;
  } else {
    id = freeItems_.back();
    freeItems_.pop_back();
  }
  MemoryTreeItem& item = Slot(id);
  item.alive = true;
  item.fields = MemoryItemFields(fields);
  item.node = node;
  item.parent = static_cast<std::uint32_t>(parent);
  item.previous = LastOf(parent);
  if (LastOf(parent))
    Item(LastOf(parent)).next = id;
  else
    FirstOf(parent) = id;
  LastOf(parent) = id;
  Changed();
  return id;
}

bool MemoryTreeViewPeer::Contains(TreeItem top, TreeItem item) const {
  for (; item; item = Item(item).parent)
    if (item == top) return true;
  return false;
}

void MemoryTreeViewPeer::Delete(TreeItem id) {
  MemoryTreeItem& item = Item(id);
  // The native tree moves the selection off a deleted item: to its next sibling, else its
  // parent, else its previous sibling.
  if (Contains(id, selected)) selected = item.next ? item.next : item.parent ? item.parent : item.previous;
  if (item.previous)
    Item(item.previous).next = item.next;
  else
    FirstOf(item.parent) = item.next;
  if (item.next)
    Item(item.next).previous = item.previous;
  else
    LastOf(item.parent) = item.previous;
  std::vector<TreeItem> pending{id};
  while (!pending.empty()) {
    const TreeItem doomed = pending.back();
    pending.pop_back();
    for (TreeItem child = Item(doomed).firstChild; child; child = Item(child).next) pending.push_back(child);
    Slot(static_cast<std::uint32_t>(doomed)) = MemoryTreeItem{};
    freeItems_.push_back(static_cast<std::uint32_t>(doomed));
  }
  Changed();
}

// Every slot is free again, the lowest first to be taken.
void MemoryTreeViewPeer::DeleteAll() {
  freeItems_.clear();
  for (std::uint32_t id = slots_; id > 0; --id) {
    Slot(id) = MemoryTreeItem{};
    freeItems_.push_back(id);
  }
  first_ = last_ = 0;
  selected = 0;
  Changed();
}

TTreeNode* MemoryTreeViewPeer::Selected() const { return selected ? Item(selected).node : nullptr; }

void MemoryTreeViewPeer::Select(TreeItem item) {
  selected = item;
  for (TreeItem above = item ? Item(item).parent : 0; above; above = Item(above).parent)
    Item(above).expanded = true;
  Changed();
}

void MemoryTreeViewPeer::SetImages(IImageListPeer* list) {
  images = list;
  Changed();
}

void MemoryTreeViewPeer::SetRedraw(bool value) {
  redraw = value;
  if (redraw) ++repaints;
}

TreeItem MemoryTreeViewPeer::NextVisible(TreeItem id) const {
  const MemoryTreeItem& item = Item(id);
  if (item.expanded && item.firstChild) return item.firstChild;
  for (TreeItem at = id; at; at = Item(at).parent)
    if (Item(at).next) return Item(at).next;
  return 0;
}

TreeItem MemoryTreeViewPeer::PreviousVisible(TreeItem id) const {
  const MemoryTreeItem& item = Item(id);
  if (!item.previous) return item.parent;
  TreeItem at = item.previous;
  while (Item(at).expanded && Item(at).lastChild) at = Item(at).lastChild;
  return at;
}

TreeItem MemoryTreeViewPeer::LastVisible() const {
  TreeItem at = last_;
  while (at && Item(at).expanded && Item(at).lastChild) at = Item(at).lastChild;
  return at;
}

TreeItem MemoryTreeViewPeer::NextStartingWith(char letter) const {
  const auto startsWith = [&](TreeItem item) {
    const std::string& text = Item(item).fields.text;
    return !text.empty() && std::toupper(static_cast<unsigned char>(text[0])) == letter;
  };
  for (TreeItem at = NextVisible(selected); at; at = NextVisible(at))
    if (startsWith(at)) return at;
  for (TreeItem at = first_; at && at != selected; at = NextVisible(at))
    if (startsWith(at)) return at;
  return 0;
}

std::vector<TreeItem> MemoryTreeViewPeer::InTreeOrder() const {
  std::vector<TreeItem> order;
  std::vector<TreeItem> pending;
  for (TreeItem at = last_; at; at = Item(at).previous) pending.push_back(at);
  while (!pending.empty()) {
    const TreeItem item = pending.back();
    pending.pop_back();
    order.push_back(item);
    for (TreeItem child = Item(item).lastChild; child; child = Item(child).previous) pending.push_back(child);
  }
  return order;
}

void MemoryTreeViewPeer::Focused() {
  if (!selected && first_) Select(first_);
}

void MemoryTreeViewPeer::Navigate(std::uint16_t key) {
  static const std::vector<std::uint16_t> navigationKeys = {VkDown, VkUp,   VkHome,  VkEnd, VkRight,
                                                            VkLeft, VkBack, VkPrior, VkNext};
  const bool letter = std::isalnum(key) && key < 0x80 && !std::islower(key);
  if (!first_ ||
      (!letter && std::find(navigationKeys.begin(), navigationKeys.end(), key) == navigationKeys.end()))
    return;
  TreeItem target = 0;
  if (!selected) {
    target = first_;
  } else if (letter) {
    target = NextStartingWith(static_cast<char>(key));
  } else if (key == VkBack) {
    target = Item(selected).parent;
  } else if (key == VkDown) {
    target = NextVisible(selected);
  } else if (key == VkUp) {
    target = PreviousVisible(selected);
  } else if (key == VkHome || key == VkPrior) {
    target = first_;
  } else if (key == VkEnd || key == VkNext) {
    target = LastVisible();
  } else if (key == VkRight) {
    MemoryTreeItem& item = Item(selected);
    if (item.firstChild && !item.expanded)
      item.expanded = true;
    else
      target = item.firstChild;
  } else if (key == VkLeft) {
    MemoryTreeItem& item = Item(selected);
    if (item.firstChild && item.expanded)
      item.expanded = false;
    else
      target = item.parent;
  }
  if (target) Select(target);
  Changed();
}

}  // namespace gui
