// Mouse and keyboard input through the system's input queue, as a user gives it.
#pragma once

#include <windows.h>

#include <initializer_list>

#include "tests/wine/support/RunningProgram.h"

namespace winetest {

inline void SendMouse(DWORD flags) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  SendInput(1, &input, sizeof(input));
}

// A move of the mouse to a screen position, as the device reports it.
inline void MoveMouseTo(POINT screen) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = MulDiv(screen.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
  input.mi.dy = MulDiv(screen.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
  input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  SendInput(1, &input, sizeof(input));
}

inline bool CursorAt(POINT screen) {
  POINT at;
  return GetCursorPos(&at) && at.x == screen.x && at.y == screen.y;
}

inline void ClickAt(POINT screen, bool right = false) {
  MoveMouseTo(screen);
  WaitFor([&] { return CursorAt(screen); }, std::chrono::milliseconds(2000));
  SendMouse(right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN);
  SendMouse(right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP);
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
