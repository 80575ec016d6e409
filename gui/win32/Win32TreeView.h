// The Win32 peer of a tree view: a SysTreeView32 with lines, expand buttons and root
// lines, that hides its selection without the focus, does not sort and has no state
// picture list; the state index lives in the item's state-picture bits.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <optional>

#include "gui/backend/TreeViewPeer.h"
#include "gui/win32/Win32Window.h"

namespace gui::win32 {

class Win32TreeViewPeer : public Win32Peer<ITreeViewPeer> {
 public:
  Win32TreeViewPeer(IWindowPeer& parent, ControlEvents& events, TreeViewEvents& treeEvents,
                    const ControlSettings& settings);

  void SetFont(const TFontData& font) override;
  void SetColor(TColor color) override;
  int Apply(TreeBatch& batch) override;
  // Screen readers name a tree view by its window text, which the tree does not show.
  void SetCaption(const std::string&) override {}
  void SetAccessibleName(const std::string& name) override { SetText(name); }
  TTreeNode* Selected() const override;
  void Select(TreeItem item) override;
  void SetImages(IImageListPeer* images) override;
  void SetIndent(int indent) override;
  // Labels are never edited in place, so the tree is read-only whatever is set.
  void SetReadOnly(bool) override {}
  void SetRedraw(bool redraw) override;
  void ShowProgress(int done, int total) override;
  void HideProgress() override;

  bool OnNotify(NMHDR& header, LRESULT& result) override;
  void OnSystemColorsChanged() override;
  POINT KeyboardMenuPoint() const override;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  TreeItem Insert(TreeItem parent, const TreeItemFields& fields, TTreeNode* node);
  void Set(TreeItem item, const TreeItemFields& fields);
  // The text in the colour the theme asks for, on the background colour.
  void ApplyItemColors();
  void SelectClickedItem();
  void PaintProgress();

  TreeViewEvents& treeEvents_;
  struct Progress {
    int done;
    int total;
  };
  std::optional<Progress> progress_;
};

}  // namespace gui::win32
