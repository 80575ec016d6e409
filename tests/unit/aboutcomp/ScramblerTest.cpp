// The scrambler's tables and byte steps, seen through TAboutComp's string input and output.
// Expected bytes are worked out here from the published tables and the offsets each key is
// to give, not from the scrambler's own rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/AboutComp/AboutComp.h"
#include "components/AboutComp/Scrambler.h"
#include "system/scripted/ScriptedSystem.h"

namespace {

using scrambler::Direction;
using scrambler::SubstitutionTable;

const SubstitutionTable& Table(int index) {
  return scrambler::SubstitutionTables()[static_cast<size_t>(index)];
}

constexpr TCheiaCriptare AllKeys[] = {TCheiaCriptare::unu,   TCheiaCriptare::doi,   TCheiaCriptare::trei,
                                      TCheiaCriptare::patru, TCheiaCriptare::cinci, TCheiaCriptare::sase,
                                      TCheiaCriptare::sapte};

std::string Transform(TCheiaCriptare key, Direction direction, const std::string& text) {
  sys::ScriptedSystem system;  // the component takes its roles from it
  sys::ChosenSystem chosen(system);
  TAboutComp comp(nullptr);
  comp.SetCheia(key);
  comp.SetStringCript(text);
  if (direction == Direction::Cript)
    comp.Cript(1, 1);
  else
    comp.Decript(1, 1);
  return comp.StringCript();
}

std::string EveryByteValueTwice() {
  std::string text;
  for (int round = 0; round < 2; ++round)
    for (int b = 0; b < 256; ++b) text += static_cast<char>(b);
  return text;
}

TEST(ScramblerTables, EachIsItsOwnInverseAndMovesEveryByte) {
  for (int t = 0; t < 3; ++t)
    for (int b = 0; b < 256; ++b) {
      EXPECT_EQ(Table(t)[Table(t)[b]], b) << "table " << t << " byte " << b;
      EXPECT_NE(Table(t)[b], b) << "table " << t << " byte " << b;
    }
  EXPECT_NE(Table(0), Table(1));
  EXPECT_NE(Table(1), Table(2));
  EXPECT_NE(Table(0), Table(2));
}

// One byte of a run of equal bytes: its scrambled value is table[b] + offset, and a crafted
// byte c unscrambles to table[c - offset]. Table -1 stands for sapte's plain shift.
struct OffsetCase {
  TCheiaCriptare key;
  int table;
  int position;  // counted from 1
  int offset;
};

constexpr OffsetCase OffsetCases[] = {
    {TCheiaCriptare::unu, 0, 1, 1},     {TCheiaCriptare::unu, 0, 19, 19},  {TCheiaCriptare::unu, 0, 20, 10},
    {TCheiaCriptare::unu, 0, 29, 19},   {TCheiaCriptare::unu, 0, 30, 10},  {TCheiaCriptare::doi, 1, 1, 1},
    {TCheiaCriptare::doi, 1, 14, 14},   {TCheiaCriptare::doi, 1, 15, 10},  {TCheiaCriptare::doi, 1, 20, 10},
    {TCheiaCriptare::trei, 2, 1, 1},    {TCheiaCriptare::trei, 2, 24, 24}, {TCheiaCriptare::trei, 2, 25, 10},
    {TCheiaCriptare::trei, 2, 40, 10},  {TCheiaCriptare::patru, 0, 1, 0},  {TCheiaCriptare::patru, 0, 40, 0},
    {TCheiaCriptare::cinci, 1, 20, 0},  {TCheiaCriptare::sase, 2, 25, 0},  {TCheiaCriptare::sapte, -1, 1, 1},
    {TCheiaCriptare::sapte, -1, 40, 1},
};

TEST(ScramblerSteps, OffsetOfEachPositionFollowsTheKeysSchedule) {
  const std::uint8_t plain = 0x41;
  const std::string run(40, static_cast<char>(plain));
  for (const OffsetCase& c : OffsetCases) {
    const auto lookup = [&](std::uint8_t b) { return c.table < 0 ? b : Table(c.table)[b]; };
    const auto i = static_cast<size_t>(c.position - 1);
    const auto k = static_cast<std::uint8_t>(c.offset);
    const auto scrambled = static_cast<std::uint8_t>(Transform(c.key, Direction::Cript, run)[i]);
    const auto unscrambled = static_cast<std::uint8_t>(Transform(c.key, Direction::Decript, run)[i]);
    EXPECT_EQ(scrambled, static_cast<std::uint8_t>(lookup(plain) + k))
        << "key " << int(c.key) << " position " << c.position;
    EXPECT_EQ(unscrambled, lookup(static_cast<std::uint8_t>(plain - k)))
        << "key " << int(c.key) << " position " << c.position;
  }
}

TEST(ScramblerSteps, DecriptUndoesCriptForEveryKeyAndByteValue) {
  const std::string text = EveryByteValueTwice();
  for (TCheiaCriptare key : AllKeys) {
    const std::string scrambled = Transform(key, Direction::Cript, text);
    ASSERT_EQ(scrambled.size(), text.size()) << "key " << int(key);
    EXPECT_NE(scrambled, text) << "key " << int(key);
    EXPECT_EQ(Transform(key, Direction::Decript, scrambled), text) << "key " << int(key);
  }
}

TEST(ScramblerSteps, KeysWithoutRunningOffsetScrambleAndUnscrambleAlike) {
  const std::string text = EveryByteValueTwice();
  for (TCheiaCriptare key : {TCheiaCriptare::patru, TCheiaCriptare::cinci, TCheiaCriptare::sase})
    EXPECT_EQ(Transform(key, Direction::Cript, text), Transform(key, Direction::Decript, text))
        << "key " << int(key);
}

// Every pass starts its offsets anew, so only the running keys tell two pieces from a whole.
TEST(ScramblerSteps, TwoPiecesDifferFromTheWholeOnlyForRunningKeys) {
  const std::string whole = "The quick brown fox jumps over the lazy dog";
  const std::string first = whole.substr(0, 12);
  const std::string second = whole.substr(12);
  for (TCheiaCriptare key : AllKeys) {
    const bool running =
        key == TCheiaCriptare::unu || key == TCheiaCriptare::doi || key == TCheiaCriptare::trei;
    const std::string pieces =
        Transform(key, Direction::Cript, first) + Transform(key, Direction::Cript, second);
    EXPECT_EQ(pieces != Transform(key, Direction::Cript, whole), running) << "key " << int(key);
  }
}

TEST(ScramblerSteps, SapteWrapsAroundAtTheEndsOfTheByteRange) {
  EXPECT_EQ(Transform(TCheiaCriptare::sapte, Direction::Cript, "\xFF"), std::string(1, '\0'));
  EXPECT_EQ(Transform(TCheiaCriptare::sapte, Direction::Decript, std::string(1, '\0')), "\xFF");
}

TEST(ScramblerSteps, AValueThatNamesNoKeyLeavesTheDataUnchanged) {
  const std::string text = EveryByteValueTwice();
  EXPECT_EQ(Transform(static_cast<TCheiaCriptare>(7), Direction::Cript, text), text);
  EXPECT_EQ(Transform(static_cast<TCheiaCriptare>(7), Direction::Decript, text), text);
}

}  // namespace
