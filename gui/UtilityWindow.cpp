// Utility windows through the chosen backend.
#include "gui/UtilityWindow.h"

namespace gui {

sys::Hwnd AllocateHWnd(UtilityWindowProc proc) { return ActiveBackend().AllocateHWnd(std::move(proc)); }

void DeallocateHWnd(sys::Hwnd window) {
  if (Backend* backend = ChosenBackend()) backend->DeallocateHWnd(window);
}

}  // namespace gui
