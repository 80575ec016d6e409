// Text colours under the system's theme. A contrast theme (high contrast on, or a dark window
// colour) paints controls on the system's window colour dark or in colours of the user's
// choice, so a fixed text colour there, such as black, may not be readable; such text takes
// the system's window-text colour. Other colours stay as they are.
#pragma once

#include "gui/Types.h"

namespace gui {

struct SystemTheme {
  bool highContrast = false;
  TColor window = clWhite;  // the system's window colour, as a plain colour
};

bool IsContrastTheme(const SystemTheme& theme);

// The colour to draw a control's text in: its font's colour, or clWindowText.
TColor ShownTextColor(TColor font, TColor background, const SystemTheme& theme);

}  // namespace gui
