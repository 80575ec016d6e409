// The platform's plain message box: modal, an "OK" button, the application title as caption.
#pragma once

#include <string>

namespace gui {

void ShowMessage(const std::string& text);

}  // namespace gui
