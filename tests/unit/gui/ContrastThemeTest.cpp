// The text colour a control is drawn in under each kind of theme: the designed colour in the
// ordinary theme, the system's window-text colour for fixed colours on the window colour when
// high contrast is on or the window colour is dark.
#include <gtest/gtest.h>

#include "gui/ContrastTheme.h"

namespace {

using gui::clBlack;
using gui::clWhite;
using gui::clWindow;
using gui::clWindowText;
using gui::Rgb;

struct ThemeCase {
  const char* theme;
  bool highContrast;
  gui::TColor window;
  gui::TColor font;
  gui::TColor background;
  gui::TColor shown;
};

const ThemeCase kCases[] = {
    {"ordinary, black text on the window colour", false, clWhite, clBlack, clWindow, clBlack},
    {"ordinary, a light grey window", false, Rgb(240, 240, 240), clBlack, clWindow, clBlack},
    {"ordinary, the window just light enough", false, Rgb(128, 128, 128), clBlack, clWindow, clBlack},
    {"the window just too dark", false, Rgb(127, 127, 127), clBlack, clWindow, clWindowText},
    {"a black window without high contrast", false, clBlack, clBlack, clWindow, clWindowText},
    {"a dark slate window", false, Rgb(45, 50, 54), clBlack, clWindow, clWindowText},
    {"a pure blue window, dark by its luma", false, Rgb(0, 0, 255), clBlack, clWindow, clWindowText},
    {"high contrast on a white window", true, clWhite, clBlack, clWindow, clWindowText},
    {"high contrast, a fixed colour of another kind", true, clBlack, Rgb(0, 0, 128), clWindow, clWindowText},
    {"high contrast, white text on the form's own colour", true, clBlack, clWhite, Rgb(83, 66, 73), clWhite},
    {"dark window, black on a fixed background", false, clBlack, clBlack, clWhite, clBlack},
    {"high contrast, a system colour stays", true, clBlack, gui::clBtnText, clWindow, gui::clBtnText},
};

TEST(ContrastTheme, ChoosesTheTextColourForEachTheme) {
  for (const ThemeCase& c : kCases) {
    const gui::SystemTheme theme{c.highContrast, c.window};
    EXPECT_EQ(gui::ShownTextColor(c.font, c.background, theme), c.shown) << c.theme;
  }
}

}  // namespace
