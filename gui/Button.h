// A push button.
#pragma once

#include "gui/WinControl.h"

namespace gui {

class TButton : public TWinControl {
 public:
  explicit TButton(core::TComponent* owner);
  // The program pushes the button as the user would: OnClick runs.
  using TControl::Click;
  const core::PropertyTable& Properties() const override;

 protected:
  std::unique_ptr<IControlPeer> CreatePeer(Backend& backend, IWindowPeer& parent) override;
};

}  // namespace gui
