// The native sides of push buttons and check boxes; both report clicks as PeerClick.
#pragma once

#include "gui/backend/ControlPeer.h"

namespace gui {

class IButtonPeer : public IControlPeer {};

class ICheckBoxPeer : public IControlPeer {
 public:
  virtual void SetChecked(bool checked) = 0;
  virtual bool Checked() const = 0;  // the user may have ticked or cleared it
};

}  // namespace gui
