// What the system tells of the screen, the work areas and the frames it draws around windows,
// kept until it says they changed. Each answer costs 25-60 us under Wine 8, and a form asks the
// same ones each time it is set up and placed: the About box asked for 0.17 ms of them on every
// opening.
#pragma once

#include <windows.h>

#include <optional>

#include "gui/Types.h"

namespace gui::win32 {

// The primary monitor's size (SM_CXSCREEN, SM_CYSCREEN).
TSize ScreenSize();
// The work area of the monitor nearest to the point; the screen where the system tells none.
TBounds WorkAreaAt(int x, int y);
// The frame that a window of this style and no menu has at that DPI; none where the system
// cannot tell it at a DPI other than its own.
std::optional<TSize> FrameSize(DWORD style, DWORD exStyle, int pixelsPerInch);

// Every top-level window of the program passes its messages here: the system announces to
// them a change of the display (WM_DISPLAYCHANGE), of the work area or of the window metrics
// (WM_SETTINGCHANGE) and of the theme (WM_THEMECHANGED), and the kept answers go.
void NoteSystemChange(UINT message);

}  // namespace gui::win32
