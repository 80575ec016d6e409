// The small reversible byte scrambler behind TAboutComp's Cript and Decript. It keeps texts
// such as the About dialog's title from being read straight out of the program file; it is an
// obfuscation, not encryption, and protects nothing from anyone who looks closer.
//
// Each of the seven keys substitutes every byte through one of three fixed tables (or, for
// sapte, shifts it by one); unu, doi and trei also add an offset that runs with the byte's
// position. Each table is its own inverse, so Decript undoes Cript for every key.
#pragma once

#include <array>
#include <cstdint>

namespace core {
class TMemoryStream;
}

// The key, stored in one byte with the values 0 to 6.
enum class TCheiaCriptare : std::uint8_t { unu, doi, trei, patru, cinci, sase, sapte };

namespace scrambler {

using SubstitutionTable = std::array<std::uint8_t, 256>;

// The program's three tables. Texts the program holds in scrambled form were made with them,
// so no value may ever change.
const std::array<SubstitutionTable, 3>& SubstitutionTables();

enum class Direction { Cript, Decript };

// The key's internal code; a code that names no key leaves the data unchanged.
std::int32_t KeyCodeOf(TCheiaCriptare key);

// What one pass works on: it reads each byte from the source and writes it back, transformed,
// at the same position of the target.
struct Work {
  core::TMemoryStream* source;
  std::int64_t byteCount;  // the source's size when the pass starts
  core::TMemoryStream* target;
  std::int32_t keyCode;
};

// A pass over the whole of the stream, which is both source and target.
Work WorkOn(core::TMemoryStream& stream, std::int32_t keyCode);

// Transforms bytes 0 to byteCount - 1 in order, starting the running offset anew, and leaves
// the target at position 0.
void RunPass(const Work& work, Direction direction);

}  // namespace scrambler
