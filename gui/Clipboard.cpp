// The clipboard, taken for the application window while it is written.
#include "gui/Clipboard.h"

#include "gui/Application.h"
#include "gui/backend/Backend.h"

namespace gui {

void TClipboard::SetAsText(const std::string& text) {
  if (!ActiveBackend().Clipboard().SetText(text, Application ? Application->Handle() : 0))
    throw EClipboardError("Cannot copy to the clipboard.");
}

TClipboard& Clipboard() {
  static TClipboard clipboard;
  return clipboard;
}

}  // namespace gui
