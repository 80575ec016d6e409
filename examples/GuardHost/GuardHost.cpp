// GuardHost: a host of the shell component that runs as one copy only.
#include "GuardHostForm.h"
#include "gui/win32/RunApplication.h"

int main() {
  TGuardHostForm* form = nullptr;
  return gui::RunApplication("GuardHost", form);
}
