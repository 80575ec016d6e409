// What the screen shows of a window.
#pragma once

#include <windows.h>

namespace winetest {

// The colour on the screen at a point of the window's client area.
inline COLORREF ClientPixel(HWND window, int x, int y) {
  POINT point{x, y};
  ClientToScreen(window, &point);
  HDC screen = GetDC(nullptr);
  const COLORREF colour = GetPixel(screen, point.x, point.y);
  ReleaseDC(nullptr, screen);
  return colour;
}

}  // namespace winetest
