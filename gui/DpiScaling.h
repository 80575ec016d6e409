// A layout given at one number of pixels per inch, brought to another as the platform's scaled
// forms do: every length times the new DPI over the old, rounded to the nearest pixel with
// halves away from zero (the platform's MulDiv).
#pragma once

#include "gui/Types.h"

namespace gui {

// The pixels per inch that stored layouts and forms built in code are designed at.
constexpr int DesignPixelsPerInch = 96;

int ScaleLength(int length, int toDpi, int fromDpi);
// The edges scale and the extents follow from them, so that controls that touch or line up
// at one DPI still do at the other.
TBounds ScaleBounds(const TBounds& bounds, int toDpi, int fromDpi);
TSize ScaleSize(TSize size, int toDpi, int fromDpi);

// The side of the pictures that lists of small pictures take at a DPI: of the sizes the
// program's pictures are drawn at (16, 20, 24 and 32), the largest that the scaled 16 reaches.
int PictureSideAt(int pixelsPerInch);

}  // namespace gui
