// A filled rectangle or circle with an outline: brush for the inside, pen for the outline.
#pragma once

#include "gui/GraphicControl.h"
#include "gui/backend/GraphicPeers.h"

namespace gui {

class TShape;

class TBrush {
 public:
  explicit TBrush(TShape& shape) : shape_(shape) {}
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  TBrushStyle Style() const { return style_; }
  void SetStyle(TBrushStyle style);

 private:
  TShape& shape_;
  TColor color_ = clWhite;
  TBrushStyle style_ = bsSolid;
};

class TPen {
 public:
  explicit TPen(TShape& shape) : shape_(shape) {}
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  TPenStyle Style() const { return style_; }
  void SetStyle(TPenStyle style);
  int Width() const { return width_; }
  void SetWidth(int width);

 private:
  TShape& shape_;
  TColor color_ = clBlack;
  TPenStyle style_ = psSolid;
  int width_ = 1;
};

class TShape : public TGraphicControl {
 public:
  explicit TShape(core::TComponent* owner);
  TShapeType Shape() const { return shape_; }
  void SetShape(TShapeType shape);
  TBrush& Brush() { return brush_; }
  const TBrush& Brush() const { return brush_; }
  TPen& Pen() { return pen_; }
  const TPen& Pen() const { return pen_; }
  const core::PropertyTable& Properties() const override;

 protected:
  std::unique_ptr<IControlPeer> CreatePeer(Backend& backend, IWindowPeer& parent) override;
  void InitializePeer() override;

 private:
  friend class TBrush;
  friend class TPen;
  void PushLook();
  IShapePeer* ShapePeer() const { return static_cast<IShapePeer*>(Peer()); }

  TShapeType shape_ = stRectangle;
  TBrush brush_{*this};
  TPen pen_{*this};
};

}  // namespace gui
