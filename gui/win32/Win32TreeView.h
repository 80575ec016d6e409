// The Win32 peer of a tree view: a SysTreeView32 with lines, expand buttons and root
// lines, that hides its selection without the focus, does not sort and has no state
// picture list; the state index lives in the item's state-picture bits.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <vector>

#include "gui/backend/TreeViewPeer.h"
#include "gui/win32/Win32Window.h"

namespace gui::win32 {

class Win32TreeViewPeer : public Win32Peer<ITreeViewPeer> {
 public:
  Win32TreeViewPeer(IWindowPeer& parent, ControlEvents& events);

  void SetFont(const TFontData& font) override;
  void SetColor(TColor color) override;
  TreeItem AddItem(TreeItem parent, const TreeItemFields& fields, TTreeNode* node) override;
  void DeleteItem(TreeItem item, TreeItem parent) override;
  void SetItem(TreeItem item, const TreeItemFields& fields) override;
  TTreeNode* Selected() const override;
  void Select(TreeItem item) override;
  void SetImages(IImageListPeer* images) override;
  void SetIndent(int indent) override;
  // Labels are never edited in place, so the tree is read-only whatever is set.
  void SetReadOnly(bool) override {}
  void SetRedraw(bool redraw) override;

  bool OnNotify(NMHDR& header, LRESULT& result) override;
  POINT KeyboardMenuPoint() const override;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  struct Deletion {
    HTREEITEM item;
    HTREEITEM parent;
  };
  // Sends the deletions held back while drawing is suspended.
  void SendDeletions() const;
  void SelectClickedItem();

  bool redrawSuspended_ = false;
  // Deletions not sent yet, in their order; the control still holds these items.
  mutable std::vector<Deletion> deletions_;
};

}  // namespace gui::win32
