// The native side of a tree view. Each native item carries the node it shows, so the
// selection maps back to a node without a search.
#pragma once

#include <cstdint>
#include <string>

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

class ITreeViewPeer : public IControlPeer {
 public:
  // Appends an item as the last child of parent (0: top level).
  virtual TreeItem AddItem(TreeItem parent, const TreeItemFields& fields, TTreeNode* node) = 0;
  // Deletes an item with every item below it; parent is the item it sits under (0: top level),
  // so that a peer can fold the deletions of a whole subtree, children first, into one.
  virtual void DeleteItem(TreeItem item, TreeItem parent) = 0;
  // Sets every field of an item, changed or not.
  virtual void SetItem(TreeItem item, const TreeItemFields& fields) = 0;
  virtual TTreeNode* Selected() const = 0;  // the user may have moved the selection
  virtual void Select(TreeItem item) = 0;    // 0 clears the selection
  virtual void SetImages(IImageListPeer* images) = 0;
  virtual void SetIndent(int indent) = 0;
  virtual void SetReadOnly(bool readOnly) = 0;
  // Suspends (false) or resumes (true) the drawing of the items; resuming repaints.
  virtual void SetRedraw(bool redraw) = 0;
};

}  // namespace gui
