// Font sizes in points at the font's pixels per inch.
#include "gui/Font.h"

#include "gui/DpiScaling.h"

namespace gui {
namespace {
constexpr int PointsPerInch = 72;
}  // namespace

int TFont::Size() const { return ScaleLength(-data_.Height, PointsPerInch, data_.PixelsPerInch); }

void TFont::SetSize(int points) { SetHeight(-ScaleLength(points, data_.PixelsPerInch, PointsPerInch)); }

void TFont::ChangeScale(int toDpi, int fromDpi) {
  Change([&] {
    data_.Height = ScaleLength(data_.Height, toDpi, fromDpi);
    data_.PixelsPerInch = ScaleLength(data_.PixelsPerInch, toDpi, fromDpi);
  });
}

}  // namespace gui
