// The sixteen colours of the program's pictures and the letters that stand for them in the
// text art. Index 0 is black because a masked-out pixel must carry colour 0.
#pragma once

#include <cstdint>
#include <optional>

namespace pictures {

struct Colour {
  char letter;
  std::uint8_t red, green, blue;
};

constexpr int PaletteSize = 16;
constexpr char TransparentLetter = '.';

const Colour& PaletteColour(int index);

// The palette index of an art letter; none for the transparent letter or an unknown one.
std::optional<int> PaletteIndexOf(char letter);

}  // namespace pictures
