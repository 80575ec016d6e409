// The standard sixteen-colour palette, in the usual order.
#include "Palette.h"

#include <array>

namespace pictures {
namespace {

constexpr std::array<Colour, PaletteSize> Colours{{
    {'K', 0x00, 0x00, 0x00},  // black
    {'r', 0x80, 0x00, 0x00},  // maroon
    {'g', 0x00, 0x80, 0x00},  // green
    {'o', 0x80, 0x80, 0x00},  // olive
    {'n', 0x00, 0x00, 0x80},  // navy
    {'p', 0x80, 0x00, 0x80},  // purple
    {'t', 0x00, 0x80, 0x80},  // teal
    {'s', 0xC0, 0xC0, 0xC0},  // silver
    {'d', 0x80, 0x80, 0x80},  // grey
    {'R', 0xFF, 0x00, 0x00},  // red
    {'G', 0x00, 0xFF, 0x00},  // lime
    {'Y', 0xFF, 0xFF, 0x00},  // yellow
    {'B', 0x00, 0x00, 0xFF},  // blue
    {'M', 0xFF, 0x00, 0xFF},  // magenta
    {'C', 0x00, 0xFF, 0xFF},  // cyan
    {'W', 0xFF, 0xFF, 0xFF},  // white
}};

}  // namespace

const Colour& PaletteColour(int index) { return Colours.at(static_cast<std::size_t>(index)); }

std::optional<int> PaletteIndexOf(char letter) {
  for (int i = 0; i < PaletteSize; ++i) {
    if (Colours[static_cast<std::size_t>(i)].letter == letter) return i;
  }
  return std::nullopt;
}

}  // namespace pictures
