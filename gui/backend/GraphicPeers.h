// The native sides of the drawn controls: shapes and labels are painted by their parent
// in the order they were parented; a panel is a window that holds other controls.
#pragma once

#include "gui/backend/ControlPeer.h"

namespace gui {

// How a shape is drawn, as its peer keeps it.
struct ShapeLook {
  TShapeType shape = stRectangle;
  TColor brushColor = clWhite;
  TBrushStyle brushStyle = bsSolid;
  TColor penColor = clBlack;
  TPenStyle penStyle = psSolid;
  int penWidth = 1;
};

class IShapePeer : public IControlPeer {
 public:
  virtual void SetShape(TShapeType shape) = 0;
  virtual void SetBrush(TColor color, TBrushStyle style) = 0;
  virtual void SetPen(TColor color, TPenStyle style, int width) = 0;
};

class ILabelPeer : public IControlPeer {
 public:
  virtual void SetTransparent(bool transparent) = 0;
};

}  // namespace gui
