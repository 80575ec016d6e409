// The Win32 peers of shapes and labels, painted by the window they sit in.
#pragma once

#include "gui/backend/GraphicPeers.h"
#include "gui/win32/Win32Window.h"

namespace gui::win32 {

class Win32ShapePeer : public Win32GraphicPeer<IShapePeer> {
 public:
  using Win32GraphicPeer::Win32GraphicPeer;
  void SetShape(TShapeType shape) override;
  void SetBrush(TColor color, TBrushStyle style) override;
  void SetPen(TColor color, TPenStyle style, int width) override;
  void Paint(HDC dc) override;

 private:
  ShapeLook look_;
};

class Win32LabelPeer : public Win32GraphicPeer<ILabelPeer> {
 public:
  using Win32GraphicPeer::Win32GraphicPeer;
  void SetTransparent(bool transparent) override;
  void Paint(HDC dc) override;

 private:
  bool transparent_ = false;
};

// How the labels lay out text, for painting and for measuring alike.
constexpr UINT LabelTextFormat = DT_LEFT | DT_EXPANDTABS | DT_NOPREFIX;

}  // namespace gui::win32
