// Scaling by DPI.
#include "gui/DpiScaling.h"

#include <cstdint>

namespace gui {

int ScaleLength(int length, int toDpi, int fromDpi) {
  const std::int64_t product = std::int64_t{length} * toDpi;
  const std::int64_t half = fromDpi / 2;
  return static_cast<int>(product >= 0 ? (product + half) / fromDpi : -((-product + half) / fromDpi));
}

TBounds ScaleBounds(const TBounds& bounds, int toDpi, int fromDpi) {
  const int left = ScaleLength(bounds.Left, toDpi, fromDpi);
  const int top = ScaleLength(bounds.Top, toDpi, fromDpi);
  return {left, top, ScaleLength(bounds.Left + bounds.Width, toDpi, fromDpi) - left,
          ScaleLength(bounds.Top + bounds.Height, toDpi, fromDpi) - top};
}

TSize ScaleSize(TSize size, int toDpi, int fromDpi) {
  return {ScaleLength(size.Width, toDpi, fromDpi), ScaleLength(size.Height, toDpi, fromDpi)};
}

int PictureSideAt(int pixelsPerInch) {
  const int wanted = ScaleLength(16, pixelsPerInch, DesignPixelsPerInch);
  int side = 16;
  for (int drawn : {20, 24, 32})
    if (drawn <= wanted) side = drawn;
  return side;
}

}  // namespace gui
