// The native side of the clipboard: the system's, shared with every other program.
#pragma once

#include <string>

#include "system/Types.h"

namespace gui {

class IClipboardPeer {
 public:
  virtual ~IClipboardPeer() = default;
  // Replaces what the clipboard holds by the text, as plain ANSI text, the clipboard taken for
  // the owner window meanwhile. False when the clipboard cannot be had (another program holds
  // it open) or refuses the text.
  virtual bool SetText(const std::string& text, sys::Hwnd owner) = 0;
};

}  // namespace gui
