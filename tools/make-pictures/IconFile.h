// Encodes text-art pictures as one icon file: a 16-colour image with its mask for each, so
// that the icon loader can pick the size it needs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pictures {

// One row of text per pixel row, top row first, one palette letter per pixel, '.' for a
// transparent pixel. Every row has the same width.
using Art = std::vector<std::string>;

// Throws std::invalid_argument when there is no picture, or a picture's rows are empty,
// ragged, wider than 256 pixels or hold a letter outside the palette.
std::vector<std::uint8_t> EncodeIcon(const std::vector<Art>& images);

}  // namespace pictures
