// Children, their anchors and their Tab order.
#include "gui/WinControl.h"

#include <algorithm>

#include "core/PropertyKinds.h"

namespace gui {

TWinControl::TWinControl(core::TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl() {
  // The children may be owned elsewhere and outlive this control; they leave it now,
  // while their peers can still go before this one's.
  while (!controls_.empty()) controls_.back()->SetParent(nullptr);
}

void TWinControl::InsertControl(TControl* control) {
  controls_.push_back(control);
  auto* windowed = dynamic_cast<TWinControl*>(control);
  if (!windowed) return;
  tabList_.push_back(windowed);
  if (windowed->pendingTabOrder_ >= 0) windowed->SetTabOrder(windowed->pendingTabOrder_);
}

void TWinControl::RemoveControl(TControl* control) {
  controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
  tabList_.erase(std::remove(tabList_.begin(), tabList_.end(), control), tabList_.end());
}

int TWinControl::TabOrder() const {
  if (!Parent()) return pendingTabOrder_;
  const auto& list = Parent()->tabList_;
  return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void TWinControl::SetTabOrder(int tabOrder) {
  pendingTabOrder_ = tabOrder;
  if (!Parent() || tabOrder < 0) return;
  auto& list = Parent()->tabList_;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  const size_t place = std::min(static_cast<size_t>(tabOrder), list.size());
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(place), this);
  Parent()->PushTabOrder();
}

void TWinControl::PushTabOrder() {
  IControlPeer* previous = nullptr;
  for (TWinControl* child : tabList_) {
    if (!child->Peer()) continue;
    child->Peer()->PlaceAfter(previous);
    previous = child->Peer();
  }
}

void TWinControl::SetAccessibleName(std::string name) {
  accessibleName_ = std::move(name);
  if (Peer()) Peer()->SetAccessibleName(accessibleName_);
}

ControlSettings TWinControl::Settings() const {
  ControlSettings settings = TControl::Settings();
  settings.accessibleName = accessibleName_;
  return settings;
}

void TWinControl::InitializePeer() {
  TControl::InitializePeer();
  // The windowed children in Tab order, which the system's own stacking of new windows then
  // keeps; the drawn ones in the order they are painted.
  for (TWinControl* child : tabList_) child->CreatePeerInParent(false);
  for (TControl* child : controls_) child->CreatePeerInParent(false);
  PushTabOrder();
}

void TWinControl::PeerClosing() {
  for (auto child = controls_.rbegin(); child != controls_.rend(); ++child) (*child)->DestroyPeer();
}

void TWinControl::ClientSizeMayHaveChanged() {
  const TSize client = ClientSize();
  for (TControl* child : controls_) child->FollowParentClient(client);
}

void TWinControl::ChangeScale(int toDpi, int fromDpi) {
  ScaleChildren(toDpi, fromDpi);
  TControl::ChangeScale(toDpi, fromDpi);
}

void TWinControl::ScaleChildren(int toDpi, int fromDpi) {
  for (TControl* child : controls_) child->ChangeScale(toDpi, fromDpi);
}

void TWinControl::FontChanged() {
  TControl::FontChanged();
  for (TControl* child : controls_)
    if (child->ParentFont()) child->InheritFromParent();
}

void TWinControl::ColorChanged() {
  TControl::ColorChanged();
  for (TControl* child : controls_)
    if (child->ParentColor()) child->InheritFromParent();
}

const core::PropertyTable& TWinControl::Properties() const {
  using C = TWinControl;
  static const core::PropertyTable table =
      core::PropertyTable()
          .Inherit(TControl::Properties())
          .Add(core::ValueProperty<C, std::string>("AccessibleName", &C::AccessibleName,
                                                   &C::SetAccessibleName, std::string()))
          .Add(core::ValueProperty<C, std::int32_t>("TabOrder", &C::TabOrder, &C::SetTabOrder))
          .Add(core::StoredOnlyProperty("TabStop"));
  return table;
}

}  // namespace gui
