// DPI queries bound at run time, since Windows 7 and 8 lack them.
#include "gui/win32/Win32Dpi.h"

namespace gui::win32 {
namespace {

using DpiForWindow = UINT(WINAPI*)(HWND);
using AdjustForDpi = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);

template <class Function>
Function UserFunction(const char* name) {
  return reinterpret_cast<Function>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32.dll"), name)));
}

int ScreenPixelsPerInch() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi;
}

}  // namespace

int WindowPixelsPerInch(HWND window) {
  static const auto dpiForWindow = UserFunction<DpiForWindow>("GetDpiForWindow");
  if (dpiForWindow)
    if (const UINT dpi = dpiForWindow(window)) return static_cast<int>(dpi);
  return ScreenPixelsPerInch();
}

bool AdjustFrameForDpi(RECT& rect, DWORD style, DWORD exStyle, int pixelsPerInch) {
  static const auto adjust = UserFunction<AdjustForDpi>("AdjustWindowRectExForDpi");
  return adjust && adjust(&rect, style, FALSE, exStyle, static_cast<UINT>(pixelsPerInch));
}

}  // namespace gui::win32
