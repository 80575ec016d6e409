// The Win32 peer of the clipboard: CF_TEXT in memory that the clipboard owns once it takes it.
#pragma once

#include "gui/backend/ClipboardPeer.h"

namespace gui::win32 {

class Win32ClipboardPeer : public IClipboardPeer {
 public:
  bool SetText(const std::string& text, sys::Hwnd owner) override;
};

}  // namespace gui::win32
