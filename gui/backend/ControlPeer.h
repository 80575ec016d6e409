// The native side of a control. The control object keeps every setting, hands the peer those
// it starts with when it is made and pushes later changes; the peer reports what the user does
// through the control's ControlEvents.
#pragma once

#include <cstdint>
#include <string>

#include "gui/FontData.h"
#include "gui/Types.h"
#include "system/Types.h"

namespace gui {

// What a native control reports to its control object. The backend makes every call through
// the application's exception guard (DispatchGuarded).
class ControlEvents {
 public:
  virtual void PeerClick() {}
  // Before the native control acts on the key; the handler may change Key.
  virtual void PeerKeyDown(std::uint16_t& key, TShiftState shift) {
    (void)key;
    (void)shift;
  }
  // A right click or the menu key, at a screen position.
  virtual void PeerContextPopup(int screenX, int screenY) {
    (void)screenX;
    (void)screenY;
  }

 protected:
  ~ControlEvents() = default;
};

// What a control shows from the start: a peer is made with these in one step, rather than
// made with defaults and changed setting by setting.
struct ControlSettings {
  TBounds bounds;  // in the parent's client area; a form's outer bounds on the screen
  std::string caption;
  TFontData font;
  TColor color = clBtnFace;
  bool visible = true;
  bool enabled = true;
  std::string accessibleName;  // of a windowed control: what screen readers read for it
};

class IControlPeer {
 public:
  virtual ~IControlPeer() = default;

  virtual void SetBounds(const TBounds& bounds) = 0;  // in the parent's client area
  virtual void SetVisible(bool visible) = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  virtual void SetFont(const TFontData& font) = 0;
  virtual void SetColor(TColor color) = 0;
  // Tab and stacking order among the siblings: right after previous, or first for nullptr.
  virtual void PlaceAfter(IControlPeer* previous) = 0;
  // The name that screen readers give a control whose own text does not name it; nothing on
  // the screen changes.
  virtual void SetAccessibleName(const std::string& name) = 0;
  // The native window; 0 for a control that is drawn by its parent.
  virtual sys::Hwnd Handle() const = 0;
};

// A native window that holds child controls (a form, a panel).
class IWindowPeer : public IControlPeer {
 public:
  virtual TSize ClientSize() const = 0;
};

}  // namespace gui
