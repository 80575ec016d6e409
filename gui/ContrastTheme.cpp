// Which theme asks for the system's text colour.
#include "gui/ContrastTheme.h"

namespace gui {
namespace {

// Luma of a plain colour with the weights of ITU-R BT.601, 0 to 255.
int Luma(TColor color) {
  const int red = color & 0xFF, green = (color >> 8) & 0xFF, blue = (color >> 16) & 0xFF;
  return (299 * red + 587 * green + 114 * blue) / 1000;
}

}  // namespace

bool IsContrastTheme(const SystemTheme& theme) { return theme.highContrast || Luma(theme.window) < 128; }

// A system colour is the theme's own choice and stays; so does any colour on a background
// other than the window colour, such as the form's white on its own dark red.
TColor ShownTextColor(TColor font, TColor background, const SystemTheme& theme) {
  if (background != clWindow || IsSystemColor(font) || !IsContrastTheme(theme)) return font;
  return clWindowText;
}

}  // namespace gui
