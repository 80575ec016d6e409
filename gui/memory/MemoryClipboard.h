// The in-memory clipboard: the text it holds and the window it was taken for, and a switch
// that makes it refuse the next text, as a clipboard that another program holds open does.
#pragma once

#include <optional>
#include <string>

#include "gui/backend/ClipboardPeer.h"

namespace gui {

class MemoryClipboard : public IClipboardPeer {
 public:
  bool SetText(const std::string& text, sys::Hwnd owner) override {
    if (refuseNext_) {
      refuseNext_ = false;
      return false;
    }
    text_ = text;
    owner_ = owner;
    return true;
  }

  // Nothing before any text was put.
  const std::optional<std::string>& Text() const { return text_; }
  sys::Hwnd Owner() const { return owner_; }
  void RefuseNext() { refuseNext_ = true; }

 private:
  std::optional<std::string> text_;
  sys::Hwnd owner_ = 0;
  bool refuseNext_ = false;
};

}  // namespace gui
