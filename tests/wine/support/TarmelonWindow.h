// The real Tarmelon.exe started for a test: its main window, its controls by caption or
// place, and its message boxes.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <functional>
#include <string>

#include "tests/wine/support/RealInput.h"
#include "tests/wine/support/RemoteTree.h"
#include "tests/wine/support/RunningProgram.h"
#include "tests/wine/support/WindowSearch.h"

namespace winetest {

inline int ScreenDpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi;
}

// A length of the layout designed at 96 pixels per inch, as the program shows it on this
// screen.
inline int Scaled(int length) { return MulDiv(length, ScreenDpi(), 96); }

// The context menu shown now, of whichever program.
inline HWND ShownMenu() {
  HWND menu = FindWindowA("#32768", nullptr);
  return menu && IsWindowVisible(menu) ? menu : nullptr;
}

inline RECT OuterRect(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

class TarmelonWindow {
 public:
  TarmelonWindow() : program_(TARMELON_EXE) {}

  // Waits for the main window, as the program left it; false when it did not come.
  bool Appear() {
    return program_.Started() &&
           WaitFor([&] { return (window_ = FindTopLevel(program_.ProcessId(), MainCaption)) != nullptr; });
  }

  // Waits for the main window and makes it active; false when it did not come.
  bool Open() { return Appear() && Activate(); }

  // Brings the main window to the front and makes it active, so that a click at a control
  // of it reaches that control rather than a window that a test started over it.
  bool Activate() {
    SetWindowPos(window_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetForegroundWindow(window_);
    return WaitFor([&] { return GetForegroundWindow() == window_; });
  }

  // Waits until the program has handled its input and waits for more, so that the next key
  // or click finds it where the last one left it.
  bool Settle() { return WaitForInputIdle(program_.Process(), 5000) == 0; }

  // Whether a click at the control's centre reaches the control.
  static bool Reachable(HWND control) {
    RECT rect;
    GetWindowRect(control, &rect);
    return WindowFromPoint(Centre(rect)) == control;
  }

  HWND Window() const { return window_; }

  // The window that has the keyboard focus in the program, and its active window.
  HWND Focus() const { return ThreadInfo().hwndFocus; }
  HWND ActiveWindow() const { return ThreadInfo().hwndActive; }
  RunningProgram& Program() { return program_; }
  HWND Button(const char* caption) const { return ChildAt(window_, "Button", -1, caption); }
  HWND LeftTree() const { return ChildAt(window_, WC_TREEVIEWA, Scaled(8)); }
  HWND RightTree() const { return ChildAt(window_, WC_TREEVIEWA, Scaled(219)); }
  HWND LeftMemo() const { return ChildAt(window_, "Edit", Scaled(8)); }
  HWND RightMemo() const { return ChildAt(window_, "Edit", Scaled(219)); }

  // Clicks the control once the main window is in front and the control can be reached.
  bool Click(HWND control) {
    if (!control || !Activate() || !WaitFor([&] { return Reachable(control); })) return false;
    ClickCentre(control);
    return true;
  }

  // Clicks the button of a build and waits until the build is over: its tree has a new root
  // and the button is enabled again.
  bool Build(const char* caption) {
    return Build(caption, [&] { return Click(Button(caption)); });
  }

  // The same with the build started by `start` (a click, a key), which says whether it could.
  bool Build(const char* caption, const std::function<bool()>& start) {
    HWND button = Button(caption);
    HWND treeWindow = std::string(caption) == "First Task" ? LeftTree() : RightTree();
    if (!treeWindow) return false;
    const RemoteTree tree(treeWindow);
    if (HTREEITEM old = tree.Root()) tree.Mark(old);
    const auto built = [&] {
      HTREEITEM root = tree.Root();
      return root && !tree.At(root).marked && IsWindowEnabled(button);
    };
    if (!start()) {
      std::fprintf(stderr, "%s: the button could not be reached\n", caption);
      return false;
    }
    if (WaitFor(built)) return true;
    HTREEITEM root = tree.Root();
    std::fprintf(stderr, "%s: root %p marked %d, button enabled %d, foreground %d\n", caption,
                 static_cast<void*>(root), root ? tree.At(root).marked : -1, IsWindowEnabled(button),
                 GetForegroundWindow() == window_);
    return false;
  }

  // The message box the program shows now, with the application title as caption.
  HWND MessageBoxWindow() const { return FindTopLevel(program_.ProcessId(), "Tarmelon", "#32770"); }
  static std::string MessageText(HWND box) {
    char text[512] = {};
    GetDlgItemTextA(box, 0xFFFF, text, sizeof(text));
    return text;
  }

 private:
  GUITHREADINFO ThreadInfo() const {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(program_.MainThreadId(), &info);
    return info;
  }

  RunningProgram program_;
  HWND window_ = nullptr;
};

}  // namespace winetest
