// The icon file layout that the system's icon loader expects, checked byte by byte on a
// picture small enough to write out by hand.
#include "IconFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

using pictures::Art;
using pictures::EncodeIcon;

std::uint32_t U32At(const std::vector<std::uint8_t>& b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::uint16_t U16At(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

// 3 x 2 pixels: a black, a white and a transparent pixel over red, lime and blue.
const Art Small{"KW.", "RGB"};
constexpr std::size_t ImageAt = 22, PaletteAt = ImageAt + 40, ColourAt = PaletteAt + 64;
constexpr std::size_t ColourStride = 4, MaskAt = ColourAt + 2 * ColourStride, MaskStride = 4;

TEST(IconFile, DirectoryAndBitmapHeaderDescribeOneSixteenColourImage) {
  const auto b = EncodeIcon({Small});
  ASSERT_EQ(b.size(), MaskAt + 2 * MaskStride);
  EXPECT_EQ(U16At(b, 0), 0);  // reserved
  EXPECT_EQ(U16At(b, 2), 1);  // icon, not cursor
  EXPECT_EQ(U16At(b, 4), 1);  // one image
  EXPECT_EQ(b[6], 3);         // width
  EXPECT_EQ(b[7], 2);         // height
  EXPECT_EQ(b[8], 16);        // colours
  EXPECT_EQ(U16At(b, 10), 1);
  EXPECT_EQ(U16At(b, 12), 4);
  EXPECT_EQ(U32At(b, 14), b.size() - ImageAt);
  EXPECT_EQ(U32At(b, 18), ImageAt);

  EXPECT_EQ(U32At(b, ImageAt), 40u);
  EXPECT_EQ(U32At(b, ImageAt + 4), 3u);
  EXPECT_EQ(U32At(b, ImageAt + 8), 4u);  // colour rows and mask rows
  EXPECT_EQ(U16At(b, ImageAt + 14), 4);
  EXPECT_EQ(U32At(b, ImageAt + 16), 0u);  // uncompressed
  EXPECT_EQ(U32At(b, ImageAt + 20), 2 * ColourStride + 2 * MaskStride);
}

TEST(IconFile, PaletteHoldsTheSixteenColoursAsBlueGreenRed) {
  const auto b = EncodeIcon({Small});
  struct Entry {
    int index;
    std::uint8_t blue, green, red;
  };
  const Entry entries[] = {{0, 0, 0, 0},          {3, 0x00, 0x80, 0x80},  {7, 0xC0, 0xC0, 0xC0},
                           {9, 0x00, 0x00, 0xFF}, {12, 0xFF, 0x00, 0x00}, {15, 0xFF, 0xFF, 0xFF}};
  for (const Entry& e : entries) {
    const std::size_t at = PaletteAt + 4 * static_cast<std::size_t>(e.index);
    EXPECT_EQ(b[at], e.blue) << "entry " << e.index;
    EXPECT_EQ(b[at + 1], e.green) << "entry " << e.index;
    EXPECT_EQ(b[at + 2], e.red) << "entry " << e.index;
    EXPECT_EQ(b[at + 3], 0) << "entry " << e.index;
  }
}

TEST(IconFile, RowsRunBottomUpPaddedToFourBytesWithTransparentPixelsBlackAndMasked) {
  const auto b = EncodeIcon({Small});
  const std::vector<std::uint8_t> colour(b.begin() + ColourAt, b.begin() + MaskAt);
  const std::vector<std::uint8_t> mask(b.begin() + MaskAt, b.end());
  // Bottom row first: red (9), lime (10), blue (12); then black (0), white (15), transparent (0).
  EXPECT_EQ(colour, (std::vector<std::uint8_t>{0x9A, 0xC0, 0, 0, 0x0F, 0x00, 0, 0}));
  EXPECT_EQ(mask, (std::vector<std::uint8_t>{0x00, 0, 0, 0, 0x20, 0, 0, 0}));
}

// Each image is found through its directory entry: its size, and where its bytes begin.
TEST(IconFile, SeveralImagesFollowOneDirectoryInTheirOrder) {
  const Art Wide{"KWKW", "RGBY", "KKKK"};
  const auto one = EncodeIcon({Small});
  const auto two = EncodeIcon({Small, Wide});
  EXPECT_EQ(U16At(two, 4), 2);
  const std::size_t firstEntry = 6, entry = 16, images = firstEntry + 2 * entry;
  EXPECT_EQ(two[firstEntry], 3);
  EXPECT_EQ(two[firstEntry + 1], 2);
  EXPECT_EQ(two[firstEntry + entry], 4);
  EXPECT_EQ(two[firstEntry + entry + 1], 3);
  const std::uint32_t firstSize = U32At(two, firstEntry + 8), secondSize = U32At(two, firstEntry + entry + 8);
  EXPECT_EQ(U32At(two, firstEntry + 12), images);
  EXPECT_EQ(U32At(two, firstEntry + entry + 12), images + firstSize);
  EXPECT_EQ(two.size(), images + firstSize + secondSize);
  // The first image is the one a single-image file holds.
  EXPECT_TRUE(std::equal(one.begin() + ImageAt, one.end(), two.begin() + images));
  EXPECT_EQ(U32At(two, images + firstSize + 4), 4u) << "the second image's bitmap width";
}

TEST(IconFile, RefusesArtItCannotEncode) {
  EXPECT_THROW(EncodeIcon({}), std::invalid_argument) << "no picture";
  const std::string tooWide(257, 'K');
  const Art cases[] = {{}, {""}, {"KK", "K"}, {"Kx"}, {tooWide}};
  for (const Art& art : cases) {
    EXPECT_THROW(EncodeIcon({Small, art}), std::invalid_argument)
        << (art.empty() ? "no rows" : std::string(art.front()));
  }
}

}  // namespace
