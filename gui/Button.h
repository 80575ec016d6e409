// A push button.
#pragma once

#include "gui/WinControl.h"

namespace gui {

class TButton : public TWinControl {
 public:
  explicit TButton(core::TComponent* owner);
  const core::PropertyTable& Properties() const override;

 protected:
  std::unique_ptr<IControlPeer> CreatePeer(Backend& backend, IWindowPeer& parent) override;
};

}  // namespace gui
