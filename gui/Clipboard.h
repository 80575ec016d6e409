// The clipboard, as the program writes text to it.
#pragma once

#include <stdexcept>
#include <string>

namespace gui {

// The clipboard would not take the text; what it held before stays.
class EClipboardError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TClipboard {
 public:
  // Throws EClipboardError when the clipboard cannot be had.
  void SetAsText(const std::string& text);
};

TClipboard& Clipboard();

}  // namespace gui
