// The About dialog's title as the program keeps it: scrambled with key patru under the
// scrambler's first table, so the plain text is never in the program file. The dialog
// unscrambles it each time it is built; a new title is made with Cript(1, 1) under patru, and
// the dialog tests check these bytes against that.
#pragma once

#include <array>
#include <string>

namespace about {

constexpr std::array<unsigned char, 8> ScrambledTitle = {0x98, 0xAC, 0x11, 0x9B, 0xB6, 0xC2, 0x1A, 0xB1};

inline std::string ScrambledTitleText() { return std::string(ScrambledTitle.begin(), ScrambledTitle.end()); }

}  // namespace about
