// A top-level window of the scripted system, and a message posted to one.
#pragma once

#include <cstdint>
#include <string>

#include "system/Types.h"

namespace sys {

// A top-level window; the defaults describe a plain visible application window.
struct ScriptedWindow {
  ThreadId thread = 0;
  bool visible = true;
  Hwnd owner = 0;  // GetWindowLongA with GwlHwndParent
  std::uint32_t exStyle = 0;
  bool minimised = false;
  std::string className = "ScriptedWindow";
  std::string title;
  Hicon classIcon = 0;
  // A pop-up window: GetParent answers its owner; for any other top-level window it answers 0.
  bool popup = false;
  // The thread reads no messages: SendMessageTimeoutA times out, asynchronous changes wait for
  // good, and a call that waits for the thread hangs.
  bool hung = false;
  // How many more calls naming the window still find it; the next one finds it destroyed.
  // Enumerations list it until then. -1: it never vanishes.
  int vanishAfterCalls = -1;
  bool destroyed = false;
  // It belongs to a program running elevated: the system refuses to let a program that is not
  // change it, though it answers its queries.
  bool elevated = false;
  // It belongs to the calling thread: ShowWindowAsync shows it at once and answers, as
  // ShowWindow does, whether it was visible before; a 0 then is no failure, though the last
  // error holds 5, as under Wine.
  bool ofCallingThread = false;
};

struct PostedMessage {
  Hwnd window;
  std::uint32_t message;
  std::uintptr_t wParam;
  std::intptr_t lParam;
  bool operator==(const PostedMessage& other) const {
    return window == other.window && message == other.message && wParam == other.wParam &&
           lParam == other.lParam;
  }
};

}  // namespace sys
