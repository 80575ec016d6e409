// The base of every visual control: bounds in the parent's client area, anchors, visibility,
// enabling, caption, font, colour, popup menu and click. The control keeps its settings; its
// native peer, which exists while the control sits in a parent window that has one, is made
// with them and then gets each change.
#pragma once

#include <memory>
#include <string>

#include "core/Component.h"
#include "gui/Events.h"
#include "gui/Font.h"
#include "gui/Types.h"
#include "gui/backend/ControlPeer.h"

namespace gui {

class Backend;
class TWinControl;
class TPopupMenu;

class TControl : public core::TComponent, protected ControlEvents {
 public:
  explicit TControl(core::TComponent* owner);
  ~TControl() override;

  TWinControl* Parent() const { return parent_; }
  virtual void SetParent(TWinControl* parent);
  void SetParentComponent(core::TComponent* parent) override;

  int Left() const { return bounds_.Left; }
  int Top() const { return bounds_.Top; }
  int Width() const { return bounds_.Width; }
  int Height() const { return bounds_.Height; }
  void SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
  void SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
  void SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
  void SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }
  virtual void SetBounds(int left, int top, int width, int height);
  const TBounds& BoundsRect() const { return bounds_; }

  // The edges of the parent that the control keeps its distance to when the parent's
  // client area changes size; both edges of a direction stretch the control.
  TAnchors Anchors() const { return anchors_; }
  void SetAnchors(TAnchors anchors);

  bool Visible() const { return visible_; }
  virtual void SetVisible(bool visible);
  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool enabled);
  const std::string& Caption() const { return caption_; }
  virtual void SetCaption(std::string caption);

  // Changing the font takes the control off its parent's font (ParentFont false).
  TFont& Font() { return font_; }
  const TFont& Font() const { return font_; }
  bool ParentFont() const { return parentFont_; }
  void SetParentFont(bool parentFont);
  // Setting the colour takes the control off its parent's colour (ParentColor false).
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  bool ParentColor() const { return parentColor_; }
  void SetParentColor(bool parentColor);

  // Opened by a right click or the menu key on the control.
  TPopupMenu* PopupMenu() const { return popupMenu_; }
  void SetPopupMenu(TPopupMenu* menu);

  const TNotifyEvent& OnClick() const { return onClick_; }
  void SetOnClick(TNotifyEvent handler) { onClick_ = std::move(handler); }

  const core::PropertyTable& Properties() const override;

  // The native peer while the control has one; backends and tests reach it here.
  IControlPeer* Peer() const { return peer_.get(); }

 protected:
  // A new native peer in the parent's window, made with Settings().
  virtual std::unique_ptr<IControlPeer> CreatePeer(Backend& backend, IWindowPeer& parent) = 0;
  virtual ControlSettings Settings() const;
  // Pushes to the fresh peer what it was not made with; derived classes push theirs after
  // the base.
  virtual void InitializePeer() {}
  // Reads what the user may have changed back from the peer before it goes.
  virtual void PeerClosing() {}
  // A control that owns its peer from birth (a form) hands it over here.
  void AdoptPeer(std::unique_ptr<IControlPeer> peer);
  // A parent that makes the peers of all its children at once puts them in Tab order once,
  // after the last.
  void CreatePeerInParent(bool placeInTabOrder = true);
  void DestroyPeer();

  // Raises OnClick.
  virtual void Click();
  void PeerClick() override;
  void PeerContextPopup(int screenX, int screenY) override;
  void Notification(core::TComponent* other) override;

  // Stores and pushes bounds without moving the anchor origin; for layouts.
  void ApplyBounds(const TBounds& bounds);
  // Stores bounds that the peer reports, without pushing them back.
  void StoreBounds(const TBounds& bounds) { bounds_ = bounds; }
  void StoreVisible(bool visible) { visible_ = visible; }
  virtual void BoundsApplied() {}
  // Brings the bounds, the anchors' distances and a font of the control's own from one DPI
  // to another; a font taken from the parent follows the parent's.
  virtual void ChangeScale(int toDpi, int fromDpi);
  virtual void FontChanged();
  virtual void ColorChanged();

 private:
  friend class TWinControl;
  void RememberAnchorOrigin();
  void FollowParentClient(TSize parentClient);
  void InheritFromParent();

  TWinControl* parent_ = nullptr;
  TBounds bounds_;
  TAnchors anchors_{akLeft, akTop};
  TBounds anchorBounds_;  // bounds and parent client size the anchors measure from
  TSize anchorParentClient_;
  bool visible_ = true;
  bool enabled_ = true;
  std::string caption_;
  TFont font_;
  bool parentFont_ = true;
  TColor color_ = clBtnFace;
  bool parentColor_ = false;
  bool inheriting_ = false;  // a parent's font or colour is being taken over
  TPopupMenu* popupMenu_ = nullptr;
  TNotifyEvent onClick_;
  std::unique_ptr<IControlPeer> peer_;
};

}  // namespace gui
