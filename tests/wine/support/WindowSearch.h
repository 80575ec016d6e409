// Finding another program's windows from outside it: its top-level windows by caption and
// class, and the children of a window by class and place.
#pragma once

#include <windows.h>

#include <string>

namespace winetest {

constexpr const char* MainCaption = "Tarmelon, Brantic srl";  // Tarmelon's main window

struct TopLevelSearch {
  DWORD processId;
  const std::string& caption;
  const char* className;
  HWND found;
};

inline BOOL CALLBACK MatchTopLevel(HWND window, LPARAM context) {
  auto* search = reinterpret_cast<TopLevelSearch*>(context);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  char text[128] = {}, cls[64] = {};
  GetWindowTextA(window, text, sizeof(text));
  GetClassNameA(window, cls, sizeof(cls));
  if (owner == search->processId && search->caption == text && IsWindowVisible(window) &&
      (!search->className || std::string(cls) == search->className)) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

// The first visible top-level window of the process whose caption and class match (a null
// class matches any).
inline HWND FindTopLevel(DWORD processId, const std::string& caption, const char* className = nullptr) {
  TopLevelSearch search{processId, caption, className, nullptr};
  EnumWindows(MatchTopLevel, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// The child of `parent` of that class (and caption, when given) whose left edge lies at
// `left` in the client area; any place for a negative left.
inline HWND ChildAt(HWND parent, const char* className, int left, const char* text = nullptr) {
  for (HWND child = FindWindowExA(parent, nullptr, className, text); child;
       child = FindWindowExA(parent, child, className, text)) {
    RECT rect;
    GetWindowRect(child, &rect);
    MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&rect), 2);
    if (left < 0 || rect.left == left) return child;
  }
  return nullptr;
}

}  // namespace winetest
