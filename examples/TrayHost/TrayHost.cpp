// TrayHost: a host of the shell component that lives in the notification area.
#include "TrayHostForm.h"
#include "gui/win32/RunApplication.h"

int main() {
  TTrayHostForm* form = nullptr;
  return gui::RunApplication("TrayHost", form);
}
