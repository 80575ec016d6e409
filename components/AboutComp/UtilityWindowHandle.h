// One hidden utility window, owned: made through the gui layer for a window procedure and
// released once, by Release or when the owner goes.
#pragma once

#include <utility>

#include "gui/UtilityWindow.h"

class UtilityWindowHandle {
 public:
  UtilityWindowHandle() = default;
  ~UtilityWindowHandle() { Release(); }
  UtilityWindowHandle(const UtilityWindowHandle&) = delete;
  UtilityWindowHandle& operator=(const UtilityWindowHandle&) = delete;

  void Allocate(gui::UtilityWindowProc proc) {
    Release();
    handle_ = gui::AllocateHWnd(std::move(proc));
  }
  void Release() {
    if (handle_) gui::DeallocateHWnd(std::exchange(handle_, 0));
  }
  sys::Hwnd Handle() const { return handle_; }

 private:
  sys::Hwnd handle_ = 0;
};
