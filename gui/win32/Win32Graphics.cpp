// Shapes and labels drawn with GDI.
#include "gui/win32/Win32Graphics.h"

namespace gui::win32 {
namespace {

int PenStyleOf(TPenStyle style) {
  static const int styles[] = {PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT, PS_NULL};
  return styles[style];
}

// Selects a GDI object into a device context for one scope.
class Selection {
 public:
  Selection(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
  ~Selection() { SelectObject(dc_, previous_); }
  Selection(const Selection&) = delete;
  Selection& operator=(const Selection&) = delete;

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

}  // namespace

void Win32ShapePeer::SetShape(TShapeType shape) {
  shape_ = shape;
  Invalidate();
}

void Win32ShapePeer::SetBrush(TColor color, TBrushStyle style) {
  brushColor_ = color;
  brushStyle_ = style;
  Invalidate();
}

void Win32ShapePeer::SetPen(TColor color, TPenStyle style, int width) {
  penColor_ = color;
  penStyle_ = style;
  penWidth_ = width;
  Invalidate();
}

// Inside the bounds less half the pen; squares and circles take the shorter side, centred.
void Win32ShapePeer::Paint(HDC dc) {
  if (!visible_) return;
  GdiObject<HBRUSH> brush(brushStyle_ == bsClear ? nullptr : CreateSolidBrush(ToColorRef(brushColor_)));
  GdiObject<HPEN> pen(penStyle_ == psClear ? nullptr : CreatePen(PenStyleOf(penStyle_), penWidth_, ToColorRef(penColor_)));
  Selection brushIn(dc, brush.Get() ? static_cast<HGDIOBJ>(brush.Get()) : GetStockObject(NULL_BRUSH));
  Selection penIn(dc, pen.Get() ? static_cast<HGDIOBJ>(pen.Get()) : GetStockObject(NULL_PEN));

  const int penWidth = penStyle_ == psClear ? 0 : penWidth_;
  int x = bounds_.Left + penWidth / 2;
  int y = bounds_.Top + penWidth / 2;
  int width = bounds_.Width - penWidth + 1;
  int height = bounds_.Height - penWidth + 1;
  if (penWidth == 0) {
    --width;
    --height;
  }
  const bool square = shape_ == stSquare || shape_ == stRoundSquare || shape_ == stCircle;
  if (square) {
    const int side = width < height ? width : height;
    x += (width - side) / 2;
    y += (height - side) / 2;
    width = height = side;
  }
  if (penWidth == 0) {  // without an outline GDI leaves the last row and column unfilled
    ++width;
    ++height;
  }
  switch (shape_) {
    case stEllipse:
    case stCircle: Ellipse(dc, x, y, x + width, y + height); break;
    case stRoundRect:
    case stRoundSquare: {
      const int corner = (width < height ? width : height) / 4;
      RoundRect(dc, x, y, x + width, y + height, corner, corner);
      break;
    }
    default: Rectangle(dc, x, y, x + width, y + height); break;
  }
}

void Win32LabelPeer::SetTransparent(bool transparent) {
  transparent_ = transparent;
  Invalidate();
}

void Win32LabelPeer::Paint(HDC dc) {
  if (!visible_) return;
  RECT area{bounds_.Left, bounds_.Top, bounds_.Left + bounds_.Width, bounds_.Top + bounds_.Height};
  if (!transparent_) {
    GdiObject<HBRUSH> background(CreateSolidBrush(ToColorRef(color_)));
    FillRect(dc, &area, background.Get());
  }
  GdiObject<HFONT> font = MakeFont(font_);
  Selection fontIn(dc, font.Get());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, ToColorRef(font_.Color));
  DrawTextA(dc, caption_.c_str(), -1, &area, LabelTextFormat);
}

}  // namespace gui::win32
