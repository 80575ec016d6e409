// The settings of a font as a control hands them to its native peer.
#pragma once

#include <string>

#include "gui/Types.h"

namespace gui {

constexpr int DefaultCharset = 1;  // DEFAULT_CHARSET

struct TFontData {
  std::string Name = "MS Sans Serif";
  int Height = -11;  // negative: character height in pixels, as the system's font heights
  TColor Color = clWindowText;
  TFontStyles Style;
  int Charset = DefaultCharset;
  int PixelsPerInch = 96;  // of the screen the height is meant for; the points follow from both
  bool operator==(const TFontData& other) const {
    return Name == other.Name && Height == other.Height && Color == other.Color && Style == other.Style &&
           Charset == other.Charset && PixelsPerInch == other.PixelsPerInch;
  }
};

}  // namespace gui
