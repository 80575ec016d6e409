// The native side of a memo: an editable multi-line text that wraps words and has no
// scroll bars. Lines are separated by carriage return and line feed.
#pragma once

#include <string>

#include "gui/backend/ControlPeer.h"

namespace gui {

class IMemoPeer : public IControlPeer {
 public:
  virtual void SetText(const std::string& text) = 0;
  virtual std::string Text() const = 0;  // the user may have typed
  virtual void SetReadOnly(bool readOnly) = 0;
  // Whether Tab types a tab character; otherwise it moves the focus on, as in a dialog.
  virtual void SetWantTabs(bool wantTabs) = 0;
};

}  // namespace gui
