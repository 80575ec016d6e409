// This thread's messages read as a live program's message loop reads them, and the bounded
// wait of the Wine tests, which reads them while it waits.
#pragma once

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <functional>

namespace winetest {

// Translates and dispatches the messages already queued, waiting for none.
inline void RunQueuedMessages() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

// Polls `condition` until it holds or `limit` has passed, reading this thread's messages
// meanwhile and waking at least every 20 ms; whether it held.
inline bool WaitFor(const std::function<bool()>& condition,
                    std::chrono::milliseconds limit = std::chrono::milliseconds(15000)) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    if (condition()) return true;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    RunQueuedMessages();
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(std::min<long long>(left.count(), 20)),
                              QS_ALLINPUT);
  }
}

// Reads this thread's messages for a while.
inline void PumpMessagesFor(DWORD milliseconds) {
  WaitFor([] { return false; }, std::chrono::milliseconds(milliseconds));
}

}  // namespace winetest
