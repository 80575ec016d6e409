// A check box that the user ticks and clears; a click toggles it before OnClick runs.
#pragma once

#include "gui/WinControl.h"
#include "gui/backend/ButtonPeer.h"

namespace gui {

class TCheckBox : public TWinControl {
 public:
  explicit TCheckBox(core::TComponent* owner);
  bool Checked() const;
  void SetChecked(bool checked);
  const core::PropertyTable& Properties() const override;

 protected:
  std::unique_ptr<IControlPeer> CreatePeer(Backend& backend, IWindowPeer& parent) override;
  void InitializePeer() override;
  void PeerClosing() override;

 private:
  ICheckBoxPeer* CheckBoxPeer() const { return static_cast<ICheckBoxPeer*>(Peer()); }
  bool checked_ = false;  // while there is no peer
};

}  // namespace gui
