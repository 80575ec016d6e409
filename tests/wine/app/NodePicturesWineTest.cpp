// The real program's trees at the screen's DPI (CTest runs it at several): the rows are as
// high as the node pictures of that DPI (16 pixels at 96, 20 at 120, 24 at 144, 32 at 192),
// which the tree takes from its picture list, before and after a build.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include "tests/wine/support/TarmelonWindow.h"

namespace {

using winetest::Scaled;
using winetest::TarmelonWindow;

// The side the program's picture lists take at this screen's DPI.
int PictureSide() {
  const int wanted = Scaled(16);
  int side = 16;
  for (int drawn : {20, 24, 32})
    if (drawn <= wanted) side = drawn;
  return side;
}

int RowHeight(HWND tree) { return static_cast<int>(SendMessageA(tree, TVM_GETITEMHEIGHT, 0, 0)); }

TEST(NodePictures, RowsAreAsHighAsThePicturesOfTheDpi) {
  TarmelonWindow tarmelon;
  ASSERT_TRUE(tarmelon.Open());
  // The whole window on the screen, at 192 pixels per inch too.
  SetWindowPos(tarmelon.Window(), nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  const int side = PictureSide();
  std::printf("pictures of %d pixels; rows %d and %d high\n", side, RowHeight(tarmelon.LeftTree()),
              RowHeight(tarmelon.RightTree()));
  EXPECT_GE(RowHeight(tarmelon.LeftTree()), side);
  EXPECT_GE(RowHeight(tarmelon.RightTree()), side);
  ASSERT_TRUE(tarmelon.Build("First Task"));
  ASSERT_TRUE(tarmelon.Build("Last Task"));
  EXPECT_GE(RowHeight(tarmelon.LeftTree()), side);
  EXPECT_GE(RowHeight(tarmelon.RightTree()), side);
}

}  // namespace
