// Windows of any program: enumerating and querying them, changing their show state, place and
// styles, and the messages and cursor that a hidden utility window works with. ShowWindow and
// SetWindowPos wait for the window's thread to carry the change out, and a hung program never
// does: another program's window is changed with ShowWindowAsync, or SetWindowPos with
// SwpAsyncWindowPos.
#pragma once

#include <cstdint>

#include "system/Types.h"

namespace sys {

// Messages and flags
constexpr std::uint32_t WmNull = 0x0000;
constexpr std::uint32_t WmActivateApp = 0x001C;
constexpr std::uint32_t WmUser = 0x0400;
constexpr std::uint32_t WmLButtonUp = 0x0202;
constexpr std::uint32_t WmRButtonUp = 0x0205;
constexpr std::uint32_t SmtoAbortIfHung = 0x0002;
constexpr std::int32_t GwlHwndParent = -8;
constexpr std::int32_t GwlExStyle = -20;
constexpr std::int32_t GclHIcon = -14;
constexpr std::uint32_t WsExToolWindow = 0x00000080;
constexpr std::uint32_t WsExControlParent = 0x00010000;
constexpr Hwnd HwndTop = 0;
constexpr Hwnd HwndBottom = 1;
constexpr std::uint32_t SwpNoSize = 0x0001;
constexpr std::uint32_t SwpNoMove = 0x0002;
constexpr std::uint32_t SwpNoActivate = 0x0010;
// The window's own thread carries the change out, so a hung program cannot stall the caller.
constexpr std::uint32_t SwpAsyncWindowPos = 0x4000;

// Show states
constexpr std::int32_t SwHide = 0;
constexpr std::int32_t SwShowNormal = 1;
constexpr std::int32_t SwMinimize = 6;
constexpr std::int32_t SwShowMinNoActive = 7;
constexpr std::int32_t SwShowNa = 8;
constexpr std::int32_t SwRestore = 9;

struct Point {
  std::int32_t x;
  std::int32_t y;
};

// Called once per window by EnumThreadWindows; returning 0 stops the enumeration.
using EnumWindowsCallback = Bool (*)(Hwnd window, std::intptr_t context);

class IWindowManager {
 public:
  virtual Bool EnumThreadWindows(ThreadId thread, EnumWindowsCallback callback, std::intptr_t context) = 0;
  virtual std::intptr_t SendMessageTimeoutA(Hwnd window, std::uint32_t message, std::uintptr_t wParam,
                                            std::intptr_t lParam, std::uint32_t flags, std::uint32_t timeout,
                                            std::uintptr_t* result) = 0;
  virtual Bool IsWindowVisible(Hwnd window) = 0;
  virtual Bool IsIconic(Hwnd window) = 0;
  virtual std::int32_t GetWindowLongA(Hwnd window, std::int32_t index) = 0;
  virtual std::int32_t SetWindowLongA(Hwnd window, std::int32_t index, std::int32_t value) = 0;
  virtual std::int32_t GetWindowTextA(Hwnd window, char* buffer, std::int32_t size) = 0;
  virtual std::int32_t GetClassNameA(Hwnd window, char* buffer, std::int32_t size) = 0;
  virtual std::uint32_t GetClassLongA(Hwnd window, std::int32_t index) = 0;
  virtual Hwnd GetParent(Hwnd window) = 0;
  virtual Hwnd GetForegroundWindow() = 0;
  virtual Bool ShowWindow(Hwnd window, std::int32_t command) = 0;
  virtual Bool ShowWindowAsync(Hwnd window, std::int32_t command) = 0;
  virtual Bool SetWindowPos(Hwnd window, Hwnd insertAfter, std::int32_t x, std::int32_t y, std::int32_t cx,
                            std::int32_t cy, std::uint32_t flags) = 0;
  virtual Hwnd FindWindowA(const char* className, const char* windowName) = 0;
  virtual Bool PostMessageA(Hwnd window, std::uint32_t message, std::uintptr_t wParam,
                            std::intptr_t lParam) = 0;
  virtual Bool GetCursorPos(Point* point) = 0;
  virtual std::intptr_t DefWindowProcA(Hwnd window, std::uint32_t message, std::uintptr_t wParam,
                                       std::intptr_t lParam) = 0;

 protected:
  ~IWindowManager() = default;
};

}  // namespace sys
