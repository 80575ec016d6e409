// Mouse and keyboard input through the system's input queue, as a user gives it.
#pragma once

#include <windows.h>

#include <initializer_list>

#include "tests/wine/support/RunningProgram.h"

namespace winetest {

// Mouse input at a screen position, as the device reports it.
inline INPUT MouseAt(POINT screen, DWORD flags) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = MulDiv(screen.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
  input.mi.dy = MulDiv(screen.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
  input.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  return input;
}

inline void MoveMouseTo(POINT screen) {
  INPUT input = MouseAt(screen, 0);
  SendInput(1, &input, sizeof(input));
}

inline bool CursorAt(POINT screen) {
  POINT at;
  return GetCursorPos(&at) && at.x == screen.x && at.y == screen.y;
}

// A press and release of a button at the point. Both carry the position: Wine turns the X
// server's crossing event of a window that appeared under the pointer into a move to where
// the pointer was then, and that move may come after the cursor has reached the point.
inline void PressAt(POINT screen, bool right = false) {
  INPUT click[2] = {MouseAt(screen, right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN),
                    MouseAt(screen, right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP)};
  SendInput(2, click, sizeof(INPUT));
}

// A click once the system has the cursor at the point, so that the control under it has seen
// the pointer come; says whether the cursor got there.
inline bool ClickAt(POINT screen, bool right = false) {
  MoveMouseTo(screen);
  const bool arrived = WaitFor([&] { return CursorAt(screen); }, std::chrono::milliseconds(2000));
  PressAt(screen, right);
  return arrived;
}

inline POINT Centre(const RECT& screenRect) {
  return {(screenRect.left + screenRect.right) / 2, (screenRect.top + screenRect.bottom) / 2};
}

inline void ClickCentre(HWND control, bool right = false) {
  RECT rect;
  GetWindowRect(control, &rect);
  ClickAt(Centre(rect), right);
}

inline void PressKey(WORD key) {
  INPUT input[2]{};
  input[0].type = input[1].type = INPUT_KEYBOARD;
  input[0].ki.wVk = input[1].ki.wVk = key;
  input[1].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(2, input, sizeof(INPUT));
}

// Keys held together, released in reverse order: {VK_MENU, VK_F4} for Alt+F4.
inline void PressChord(std::initializer_list<WORD> keys) {
  for (WORD key : keys) {
    INPUT down{};
    down.type = INPUT_KEYBOARD;
    down.ki.wVk = key;
    SendInput(1, &down, sizeof(INPUT));
  }
  for (auto key = std::rbegin(keys); key != std::rend(keys); ++key) {
    INPUT up{};
    up.type = INPUT_KEYBOARD;
    up.ki.wVk = *key;
    up.ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(1, &up, sizeof(INPUT));
  }
}

}  // namespace winetest
