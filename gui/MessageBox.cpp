// The plain message box.
#include "gui/MessageBox.h"

#include "gui/Application.h"

namespace gui {

void ShowMessage(const std::string& text) {
  Application->ShowMessageBox(text, Application->Title(), MessageIcon::None);
}

}  // namespace gui
