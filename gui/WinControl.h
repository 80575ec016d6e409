// A control with its own native window that can hold child controls, lays them out by
// their anchors when its client area changes size, and orders the windowed ones for Tab.
#pragma once

#include <string>
#include <vector>

#include "gui/Control.h"

namespace gui {

class TWinControl : public TControl {
 public:
  explicit TWinControl(core::TComponent* owner);
  ~TWinControl() override;

  int ControlCount() const { return static_cast<int>(controls_.size()); }
  TControl* Controls(int index) const { return controls_.at(static_cast<size_t>(index)); }

  // Position among the parent's windowed children in Tab order.
  int TabOrder() const;
  void SetTabOrder(int tabOrder);

  virtual TSize ClientSize() const { return {Width(), Height()}; }
  int ClientWidth() const { return ClientSize().Width; }
  int ClientHeight() const { return ClientSize().Height; }

  // The native window that children are created in; nullptr while there is none or for
  // controls that hold no children.
  virtual IWindowPeer* ContainerPeer() const { return nullptr; }

  // What a screen reader calls a control that shows no text of its own (a tree, a memo, a
  // panel); it does not change what the control shows.
  const std::string& AccessibleName() const { return accessibleName_; }
  void SetAccessibleName(std::string name);

  const core::PropertyTable& Properties() const override;

 protected:
  ControlSettings Settings() const override;
  void InitializePeer() override;
  void PeerClosing() override;
  void BoundsApplied() override { ClientSizeMayHaveChanged(); }
  // The children first: when this control's client area then changes, they already measure
  // their anchors' distances at the new DPI.
  void ChangeScale(int toDpi, int fromDpi) override;
  void ScaleChildren(int toDpi, int fromDpi);
  void FontChanged() override;
  void ColorChanged() override;
  // Moves and stretches the children by their anchors when the client size differs from
  // the one they were last laid out for.
  void ClientSizeMayHaveChanged();

 private:
  friend class TControl;
  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);
  void PushTabOrder();

  std::vector<TControl*> controls_;    // in the order they were parented: back to front
  std::vector<TWinControl*> tabList_;  // the windowed ones, in Tab order
  int pendingTabOrder_ = -1;           // set before the control had a parent
  std::string accessibleName_;
};

}  // namespace gui
