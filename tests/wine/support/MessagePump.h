// Reading a thread's messages for a while, as a live program's message loop does.
#pragma once

#include <windows.h>

namespace winetest {

inline void PumpMessagesFor(DWORD milliseconds) {
  const DWORD until = GetTickCount() + milliseconds;
  for (DWORD now = GetTickCount(); static_cast<LONG>(until - now) > 0; now = GetTickCount()) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, until - now, QS_ALLINPUT);
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
  }
}

}  // namespace winetest
