// DPI queries bound at run time, since Windows 7 and 8 lack them.
#include "gui/win32/Win32Dpi.h"

namespace gui::win32 {
namespace {

using DpiForWindow = UINT(WINAPI*)(HWND);

DpiForWindow DpiForWindowFunction() {
  static const auto function = reinterpret_cast<DpiForWindow>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32.dll"), "GetDpiForWindow")));
  return function;
}

int ScreenPixelsPerInch() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi;
}

}  // namespace

int WindowPixelsPerInch(HWND window) {
  if (DpiForWindow dpiForWindow = DpiForWindowFunction())
    if (const UINT dpi = dpiForWindow(window)) return static_cast<int>(dpi);
  return ScreenPixelsPerInch();
}

}  // namespace gui::win32
