// Growing text art: whole rows and columns repeated, one-pixel outlines kept one pixel where a
// band of equal lines lies within a line of the even spacing, exact doubling at twice the size.
#include "ScaleArt.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using pictures::Art;
using pictures::ScaleArt;

// A square of side n with an outline one pixel thick.
Art Framed(int n) {
  Art art(static_cast<std::size_t>(n), std::string(static_cast<std::size_t>(n), 'W'));
  for (int i = 0; i < n; ++i) {
    art[0][static_cast<std::size_t>(i)] = art[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(i)] =
        'K';
    art[static_cast<std::size_t>(i)][0] = art[static_cast<std::size_t>(i)][static_cast<std::size_t>(n - 1)] =
        'K';
  }
  return art;
}

TEST(ScaleArt, KeepsOnePixelOutlinesThinAndGrowsTheBandsBetween) {
  for (int side : {20, 24}) {
    const Art grown = ScaleArt(Framed(16), side);
    EXPECT_EQ(grown, Framed(side)) << side;
  }
}

TEST(ScaleArt, DoublesEveryPixelAtTwiceTheSize) {
  const Art art{"KW", "R."};
  EXPECT_EQ(ScaleArt(art, 4), (Art{"KKWW", "KKWW", "RR..", "RR.."}));
}

TEST(ScaleArt, RefusesSidesItCannotReachAndArtThatIsNotSquare) {
  EXPECT_THROW(ScaleArt(Framed(16), 15), std::invalid_argument);
  EXPECT_THROW(ScaleArt(Framed(16), 33), std::invalid_argument);
  EXPECT_THROW(ScaleArt(Art{"KW"}, 2), std::invalid_argument);
}

}  // namespace
