// Hidden windows whose every message goes to a method of a component, for talking with
// the shell.
#pragma once

#include "gui/backend/Backend.h"

namespace gui {

sys::Hwnd AllocateHWnd(UtilityWindowProc proc);
void DeallocateHWnd(sys::Hwnd window);

}  // namespace gui
