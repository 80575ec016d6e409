// Plain value types of the class layer: colours, small sets of flags, bounds, and the
// enumerations that stored forms name.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

namespace gui {

// 0x00BBGGRR for a plain colour; system colours have the top bit set and the colour
// index in the low byte.
using TColor = std::int32_t;

constexpr TColor Rgb(int red, int green, int blue) { return red | (green << 8) | (blue << 16); }
constexpr TColor SystemColor(int index) { return INT32_MIN + index; }
constexpr bool IsSystemColor(TColor color) { return color < 0; }

constexpr TColor clBlack = Rgb(0, 0, 0);
constexpr TColor clMaroon = Rgb(128, 0, 0);
constexpr TColor clGreen = Rgb(0, 128, 0);
constexpr TColor clOlive = Rgb(128, 128, 0);
constexpr TColor clNavy = Rgb(0, 0, 128);
constexpr TColor clPurple = Rgb(128, 0, 128);
constexpr TColor clTeal = Rgb(0, 128, 128);
constexpr TColor clGray = Rgb(128, 128, 128);
constexpr TColor clSilver = Rgb(192, 192, 192);
constexpr TColor clRed = Rgb(255, 0, 0);
constexpr TColor clLime = Rgb(0, 255, 0);
constexpr TColor clYellow = Rgb(255, 255, 0);
constexpr TColor clBlue = Rgb(0, 0, 255);
constexpr TColor clFuchsia = Rgb(255, 0, 255);
constexpr TColor clAqua = Rgb(0, 255, 255);
constexpr TColor clWhite = Rgb(255, 255, 255);
constexpr TColor clWindow = SystemColor(5);
constexpr TColor clWindowText = SystemColor(8);
constexpr TColor clBtnFace = SystemColor(15);
constexpr TColor clBtnText = SystemColor(18);

// A set of up to 32 enumeration values, as the stored forms' [a, b] sets.
template <class Enum>
class TSet {
 public:
  constexpr TSet() = default;
  constexpr TSet(std::initializer_list<Enum> members) {
    for (Enum member : members) bits_ |= Bit(member);
  }
  constexpr bool Contains(Enum member) const { return (bits_ & Bit(member)) != 0; }
  constexpr TSet& Include(Enum member) {
    bits_ |= Bit(member);
    return *this;
  }
  constexpr TSet& Exclude(Enum member) {
    bits_ &= ~Bit(member);
    return *this;
  }
  constexpr bool Empty() const { return bits_ == 0; }
  constexpr std::uint32_t Bits() const { return bits_; }
  constexpr bool operator==(TSet other) const { return bits_ == other.bits_; }
  constexpr bool operator!=(TSet other) const { return bits_ != other.bits_; }

 private:
  static constexpr std::uint32_t Bit(Enum member) { return 1u << static_cast<unsigned>(member); }
  std::uint32_t bits_ = 0;
};

enum TAnchorKind { akLeft, akTop, akRight, akBottom };
using TAnchors = TSet<TAnchorKind>;

enum TShiftStateKind { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TSet<TShiftStateKind>;

enum TMouseButton { mbLeft, mbRight, mbMiddle };

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSet<TFontStyle>;

enum TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = TSet<TBorderIcon>;

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };

enum TPosition { poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter };

enum TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };
enum TBrushStyle { bsSolid, bsClear };
enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear };

// A rectangle by its corner and size, in the parent's client coordinates.
struct TBounds {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  bool operator==(const TBounds& other) const {
    return Left == other.Left && Top == other.Top && Width == other.Width && Height == other.Height;
  }
};

struct TSize {
  int Width = 0;
  int Height = 0;
  bool operator==(const TSize& other) const { return Width == other.Width && Height == other.Height; }
};

// Virtual key codes that the controls themselves act on.
constexpr std::uint16_t VkBack = 0x08;
constexpr std::uint16_t VkReturn = 0x0D;
constexpr std::uint16_t VkShift = 0x10;
constexpr std::uint16_t VkPrior = 0x21;
constexpr std::uint16_t VkNext = 0x22;
constexpr std::uint16_t VkEnd = 0x23;
constexpr std::uint16_t VkHome = 0x24;
constexpr std::uint16_t VkLeft = 0x25;
constexpr std::uint16_t VkUp = 0x26;
constexpr std::uint16_t VkRight = 0x27;
constexpr std::uint16_t VkDown = 0x28;

}  // namespace gui
