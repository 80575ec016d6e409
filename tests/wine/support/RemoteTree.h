// Reads the items of a tree-view control as an accessibility tool would: the item structure and
// its text buffer live in the memory of the control's process. The control may be another
// process's or this one's, so every Wine test reads a tree the same way.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

namespace winetest {

struct RemoteItem {
  std::string text;
  int level = 0;
  int image = -1;
  int selectedImage = -1;
  int stateIndex = 0;
  bool marked = false;  // see RemoteTree::Mark
  LPARAM param = 0;     // the program's own value for the item
};

class RemoteTree {
 public:
  explicit RemoteTree(HWND tree) : tree_(tree) {
    DWORD processId = 0;
    GetWindowThreadProcessId(tree, &processId);
    process_ = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
    if (process_) remote_ = VirtualAllocEx(process_, nullptr, BufferSize, MEM_COMMIT, PAGE_READWRITE);
  }
  ~RemoteTree() {
    if (remote_) VirtualFreeEx(process_, remote_, 0, MEM_RELEASE);
    if (process_) CloseHandle(process_);
  }
  RemoteTree(const RemoteTree&) = delete;
  RemoteTree& operator=(const RemoteTree&) = delete;

  int Count() const { return static_cast<int>(SendMessageA(tree_, TVM_GETCOUNT, 0, 0)); }

  // Every item in tree order.
  std::vector<RemoteItem> Items() const {
    std::vector<RemoteItem> items;
    if (!remote_) return items;
    Walk(reinterpret_cast<HTREEITEM>(SendMessageA(tree_, TVM_GETNEXTITEM, TVGN_ROOT, 0)), 0, items);
    return items;
  }

  RemoteItem Selected() const {
    std::vector<RemoteItem> one;
    auto selected = reinterpret_cast<HTREEITEM>(SendMessageA(tree_, TVM_GETNEXTITEM, TVGN_CARET, 0));
    if (selected) one.push_back(Read(selected, 0));
    return one.empty() ? RemoteItem{} : one.front();
  }

  RemoteItem At(HTREEITEM item) const { return Read(item, 0); }
  HTREEITEM Root() const {
    return reinterpret_cast<HTREEITEM>(SendMessageA(tree_, TVM_GETNEXTITEM, TVGN_ROOT, 0));
  }

  // Marks the item as cut, which the program never does: an item made since shows no mark,
  // even where the control gives it the handle of a deleted one.
  void Mark(HTREEITEM item) const {
    TVITEMA change{};
    change.mask = TVIF_STATE | TVIF_HANDLE;
    change.hItem = item;
    change.state = TVIS_CUT;
    change.stateMask = TVIS_CUT;
    WriteProcessMemory(process_, remote_, &change, sizeof(change), nullptr);
    SendMessageA(tree_, TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(remote_));
  }
  HTREEITEM Parent(HTREEITEM item) const { return Next(item, TVGN_PARENT); }
  // Expands the item's ancestors and scrolls it into view.
  void Reveal(HTREEITEM item) const {
    SendMessageA(tree_, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(item));
  }
  HWND Handle() const { return tree_; }

  HTREEITEM Find(const std::string& text) const {
    HTREEITEM found = nullptr;
    FindIn(reinterpret_cast<HTREEITEM>(SendMessageA(tree_, TVM_GETNEXTITEM, TVGN_ROOT, 0)), text, found);
    return found;
  }

  // The item's rectangle in the tree's client coordinates.
  RECT ItemRect(HTREEITEM item) const {
    // The message takes the item in the rectangle's place and writes the rectangle over it.
    RECT rect{};
    WriteProcessMemory(process_, remote_, &item, sizeof(item), nullptr);
    SendMessageA(tree_, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(remote_));
    ReadProcessMemory(process_, remote_, &rect, sizeof(rect), nullptr);
    return rect;
  }

 private:
  static constexpr SIZE_T BufferSize = 4096;
  static constexpr int TextOffset = 512;

  void Walk(HTREEITEM item, int level, std::vector<RemoteItem>& items) const {
    for (; item; item = Next(item, TVGN_NEXT)) {
      items.push_back(Read(item, level));
      Walk(Next(item, TVGN_CHILD), level + 1, items);
    }
  }

  void FindIn(HTREEITEM item, const std::string& text, HTREEITEM& found) const {
    for (; item && !found; item = Next(item, TVGN_NEXT)) {
      if (Read(item, 0).text == text)
        found = item;
      else
        FindIn(Next(item, TVGN_CHILD), text, found);
    }
  }

  HTREEITEM Next(HTREEITEM item, WPARAM relation) const {
    return reinterpret_cast<HTREEITEM>(
        SendMessageA(tree_, TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(item)));
  }

  RemoteItem Read(HTREEITEM item, int level) const {
    auto* remoteText = static_cast<char*>(remote_) + TextOffset;
    TVITEMA query{};
    query.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE | TVIF_PARAM | TVIF_HANDLE;
    query.hItem = item;
    query.stateMask = TVIS_STATEIMAGEMASK | TVIS_CUT;
    query.pszText = remoteText;
    query.cchTextMax = 256;
    WriteProcessMemory(process_, remote_, &query, sizeof(query), nullptr);
    SendMessageA(tree_, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(remote_));
    ReadProcessMemory(process_, remote_, &query, sizeof(query), nullptr);
    char text[257] = {};
    ReadProcessMemory(process_, remoteText, text, 256, nullptr);
    RemoteItem result;
    result.text = text;
    result.level = level;
    result.image = query.iImage;
    result.selectedImage = query.iSelectedImage;
    result.stateIndex = static_cast<int>((query.state & TVIS_STATEIMAGEMASK) >> 12);
    result.marked = (query.state & TVIS_CUT) != 0;
    result.param = query.lParam;
    return result;
  }

  HWND tree_;
  HANDLE process_ = nullptr;
  void* remote_ = nullptr;
};

}  // namespace winetest
