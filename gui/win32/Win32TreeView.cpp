// Tree views on SysTreeView32.
#include "gui/win32/Win32TreeView.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>

#include "gui/backend/Backend.h"
#include "gui/win32/Win32ImageList.h"

namespace gui::win32 {
namespace {

HTREEITEM ToItem(TreeItem item) { return reinterpret_cast<HTREEITEM>(item); }

UINT StateBits(int stateIndex) {
  return stateIndex > 0 ? INDEXTOSTATEIMAGEMASK(static_cast<UINT>(stateIndex)) : 0;
}

// Every field of an item in one message; the text points into fields.
TVITEMA ItemWith(const TreeItemFields& fields) {
  TVITEMA item{};
  item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE;
  item.pszText = const_cast<char*>(fields.text.data());
  item.iImage = fields.imageIndex;
  item.iSelectedImage = fields.selectedIndex;
  item.state = StateBits(fields.stateIndex);
  item.stateMask = TVIS_STATEIMAGEMASK;
  return item;
}

}  // namespace

Win32TreeViewPeer::Win32TreeViewPeer(IWindowPeer& parent, ControlEvents& events, TreeViewEvents& treeEvents,
                                     const ControlSettings& settings)
    : treeEvents_(treeEvents) {
  events_ = &events;
  ControlSettings named = settings;
  named.caption = settings.accessibleName;
  CreateChild(WC_TREEVIEWA, TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT | WS_TABSTOP, WS_EX_CLIENTEDGE,
              sys::ToNative<HWND>(parent.Handle()), named);
  Subclass();
  ApplyItemColors();
}

void Win32TreeViewPeer::SetFont(const TFontData& font) {
  ApplyFont(font);
  ApplyItemColors();
}

void Win32TreeViewPeer::SetColor(TColor color) {
  ApplyColor(color);
  ApplyItemColors();
}

void Win32TreeViewPeer::ApplyItemColors() {
  TreeView_SetTextColor(Window(), ShownTextColor());
  TreeView_SetBkColor(Window(), ToColorRef(color_));
}

// A common control learns of the change only from the window it sits in.
void Win32TreeViewPeer::OnSystemColorsChanged() {
  Win32Window::OnSystemColorsChanged();
  CallDefault(WM_SYSCOLORCHANGE, 0, 0);
  ApplyItemColors();
}

// A batch in as few messages as the control allows: every message names an item, which Wine's
// tree view finds by a search over all its items. So an emptied tree goes in one message, and
// each item is made with every field in one message.
int Win32TreeViewPeer::Apply(TreeBatch& batch) {
  if (batch.DeletesAll()) TreeView_DeleteItem(Window(), TVI_ROOT);
  for (const TreeDeletion& deletion : batch.Deletions()) TreeView_DeleteItem(Window(), ToItem(deletion.item));
  const int refused = batch.MakeItems([this](TreeItem parent, const TreeItemFields& fields, TTreeNode* node) {
    return Insert(parent, fields, node);
  });
  batch.SetItems([this](TreeItem item, const TreeItemFields& fields) { Set(item, fields); });
  return refused;
}

// TVM_INSERTITEMA answers 0 when the item cannot be made.
TreeItem Win32TreeViewPeer::Insert(TreeItem parent, const TreeItemFields& fields, TTreeNode* node) {
  TVINSERTSTRUCTA insert{};
  insert.hParent = parent ? ToItem(parent) : TVI_ROOT;
  insert.hInsertAfter = TVI_LAST;
  insert.item = ItemWith(fields);
  insert.item.mask |= TVIF_PARAM;
  insert.item.lParam = reinterpret_cast<LPARAM>(node);
  return reinterpret_cast<TreeItem>(reinterpret_cast<HTREEITEM>(
      SendMessageA(Window(), TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert))));
}

void Win32TreeViewPeer::Set(TreeItem item, const TreeItemFields& fields) {
  TVITEMA change = ItemWith(fields);
  change.hItem = ToItem(item);
  SendMessageA(Window(), TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&change));
}

TTreeNode* Win32TreeViewPeer::Selected() const {
  TVITEMA query{};
  query.hItem = TreeView_GetSelection(Window());
  if (!query.hItem) return nullptr;
  query.mask = TVIF_PARAM;
  SendMessageA(Window(), TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&query));
  return reinterpret_cast<TTreeNode*>(query.lParam);
}

void Win32TreeViewPeer::Select(TreeItem item) { TreeView_SelectItem(Window(), ToItem(item)); }

void Win32TreeViewPeer::SetImages(IImageListPeer* images) {
  HIMAGELIST list = images ? static_cast<Win32ImageListPeer*>(images)->List() : nullptr;
  TreeView_SetImageList(Window(), list, TVSIL_NORMAL);
}

void Win32TreeViewPeer::SetIndent(int indent) { TreeView_SetIndent(Window(), indent); }

void Win32TreeViewPeer::SetRedraw(bool redraw) {
  SendMessageA(Window(), WM_SETREDRAW, redraw, 0);
  if (redraw) InvalidateRect(Window(), nullptr, TRUE);
}

void Win32TreeViewPeer::ShowProgress(int done, int total) {
  if (progress_ && progress_->done == done && progress_->total == total) return;
  progress_ = Progress{done, total};
  InvalidateRect(Window(), nullptr, FALSE);
}

void Win32TreeViewPeer::HideProgress() {
  if (!progress_) return;
  progress_.reset();
  InvalidateRect(Window(), nullptr, TRUE);
}

// On the tree's background, a framed bar as tall as a line of the tree's text, across the
// middle of the client area with that height as margin.
void Win32TreeViewPeer::PaintProgress() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(Window(), &paint);
  RECT client;
  GetClientRect(Window(), &client);
  const COLORREF background = TreeView_GetBkColor(Window());
  HBRUSH fill = background == static_cast<COLORREF>(-1) ? nullptr : CreateSolidBrush(background);
  FillRect(dc, &client, fill ? fill : GetSysColorBrush(COLOR_WINDOW));
  if (fill) DeleteObject(fill);
  HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(Window(), WM_GETFONT, 0, 0)));
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  SelectObject(dc, oldFont);
  const int height = std::max(8, static_cast<int>(metrics.tmHeight));
  RECT bar{client.left + height, (client.top + client.bottom - height) / 2, client.right - height,
           (client.top + client.bottom + height) / 2};
  if (bar.right > bar.left) {
    FrameRect(dc, &bar, GetSysColorBrush(COLOR_WINDOWTEXT));
    InflateRect(&bar, -2, -2);
    const long long span = bar.right - bar.left;
    const int total = std::max(1, progress_->total);
    bar.right = bar.left + static_cast<LONG>(span * std::clamp(progress_->done, 0, total) / total);
    FillRect(dc, &bar, GetSysColorBrush(COLOR_HIGHLIGHT));
  }
  EndPaint(Window(), &paint);
}

// The tree reports the click before it selects the clicked item, so the item under the
// click is selected first; a click beside the items or on an expand button selects nothing.
void Win32TreeViewPeer::SelectClickedItem() {
  DispatchGuarded([this] { treeEvents_.PeerReadsItems(); });
  const DWORD position = GetMessagePos();
  TVHITTESTINFO hit{};
  hit.pt = {GET_X_LPARAM(position), GET_Y_LPARAM(position)};
  ScreenToClient(Window(), &hit.pt);
  HTREEITEM item = TreeView_HitTest(Window(), &hit);
  if (item && (hit.flags & TVHT_ONITEM)) TreeView_SelectItem(Window(), item);
}

bool Win32TreeViewPeer::OnNotify(NMHDR& header, LRESULT& result) {
  if (header.code != static_cast<UINT>(NM_CLICK)) return false;
  SelectClickedItem();
  DispatchGuarded([this] { events_->PeerClick(); });
  result = 0;
  return true;
}

// Under the selected item's label while any of it is in view; else at the client origin.
POINT Win32TreeViewPeer::KeyboardMenuPoint() const {
  POINT at{0, 0};
  RECT client, label, shown;
  GetClientRect(Window(), &client);
  HTREEITEM selected = TreeView_GetSelection(Window());
  const bool inView = selected && TreeView_GetItemRect(Window(), selected, &label, TRUE) &&
                      IntersectRect(&shown, &label, &client);
  if (inView) at = {shown.left, shown.bottom};
  ClientToScreen(Window(), &at);
  return at;
}

// While a progress bar shows, it is all the tree paints. Key presses reach OnKeyDown before
// the tree acts on them; a handler that clears the key keeps it from the tree.
LRESULT Win32TreeViewPeer::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (progress_ && message == WM_PAINT) {
    PaintProgress();
    return 0;
  }
  if (progress_ && message == WM_ERASEBKGND) return 1;  // the paint fills all of it
  if (message == WM_KEYDOWN || message == WM_SYSKEYDOWN) {
    auto key = static_cast<std::uint16_t>(wParam);
    const TShiftState shift = CurrentShiftState();
    DispatchGuarded([&] { events_->PeerKeyDown(key, shift); });
    if (key == 0) return 0;
    // Shift+F10 opens the context menu as the menu key does; Windows' default handling of the
    // key would, but the tree view under Wine does not.
    if (key == VK_F10 && shift == TShiftState{ssShift}) {
      SendMessageA(Window(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Window()), -1);
      return 0;
    }
    wParam = key;
  }
  return CallDefault(message, wParam, lParam);
}

}  // namespace gui::win32
