// A plain rectangle of its colour that holds other controls.
#pragma once

#include "gui/WinControl.h"

namespace gui {

class TPanel : public TWinControl {
 public:
  explicit TPanel(core::TComponent* owner);
  IWindowPeer* ContainerPeer() const override { return static_cast<IWindowPeer*>(Peer()); }
  const core::PropertyTable& Properties() const override;

 protected:
  std::unique_ptr<IControlPeer> CreatePeer(Backend& backend, IWindowPeer& parent) override;
};

}  // namespace gui
