// The native side of a tree view. Each native item carries the node it shows, so the
// selection maps back to a node without a search. The nodes hand their changes over in
// batches: each change on its own while drawing is on, and all that waited while drawing was
// suspended in one batch, so that a peer can send them as cheaply as its control allows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gui/backend/ControlPeer.h"

namespace gui {

class TTreeNode;
class IImageListPeer;

using TreeItem = std::uintptr_t;  // the native item; 0 for none

struct TreeItemFields {
  std::string text;
  int imageIndex = -1;
  int selectedIndex = -1;
  int stateIndex = -1;  // -1: no state picture bits
};

// An item as a change names it: one the control holds (0: the top level), or the one that an
// insert earlier in the same batch makes.
struct TreeItemRef {
  TreeItem item = 0;
  int insert = -1;  // that insert's place in the batch
};

struct TreeChange {
  enum class Kind : std::uint8_t { Insert, Set, Delete };
  Kind kind = Kind::Insert;
  int keptFields = -1;        // Insert: the fields it carries, when its node changed after it
  TreeItemRef item;           // Set: the item; Delete: the item, with every item below it
  TreeItemRef parent;         // Insert: appended as its last child; Delete: the item it sits under
  TTreeNode* node = nullptr;  // Insert: the node the new item shows; Set: the node changed
  TreeItem made = 0;          // Insert: the new item, written by the peer
};

// Changes in the order they were made.
struct TreeBatch {
  std::vector<TreeChange> changes;
  std::vector<TreeItemFields> kept;  // what inserts carry of nodes changed after them

  TreeItem ItemOf(const TreeItemRef& ref) const {
    return ref.insert >= 0 ? changes[ref.insert].made : ref.item;
  }
  // False for the item of an insert the control refused: a change naming it is left out, and
  // an insert under it too, which the control would make at the top level.
  bool Exists(const TreeItemRef& ref) const { return ref.insert < 0 || changes[ref.insert].made != 0; }
  // Every field, changed or not, that an insert or a set carries (read from the node as the
  // batch goes, unless kept; defined with the nodes).
  TreeItemFields FieldsOf(const TreeChange& change) const;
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
  // Makes the batch's changes in their order and writes each insert's new item to its made:
  // 0 when the control refused it (it has used up its items, or the process its memory). The
  // other changes are still made, except those that name a refused item (TreeBatch::Exists).
  virtual void Apply(TreeBatch& batch) = 0;
  virtual TTreeNode* Selected() const = 0;  // the user may have moved the selection
  virtual void Select(TreeItem item) = 0;   // 0 clears the selection
  virtual void SetImages(IImageListPeer* images) = 0;
  virtual void SetIndent(int indent) = 0;
  virtual void SetReadOnly(bool readOnly) = 0;
  // Suspends (false) or resumes (true) the drawing of the items; resuming repaints.
  virtual void SetRedraw(bool redraw) = 0;
};

}  // namespace gui
