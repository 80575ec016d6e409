// Font sizes in points at the layout's 96 pixels per inch.
#include "gui/Font.h"

namespace gui {
namespace {
constexpr int LayoutPixelsPerInch = 96;
constexpr int PointsPerInch = 72;
}  // namespace

int TFont::Size() const {
  return (-data_.Height * PointsPerInch + LayoutPixelsPerInch / 2) / LayoutPixelsPerInch;
}

void TFont::SetSize(int points) {
  SetHeight(-((points * LayoutPixelsPerInch + PointsPerInch / 2) / PointsPerInch));
}

}  // namespace gui
