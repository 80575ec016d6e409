// A control without a window of its own, painted by its parent in the order the controls
// were parented (back to front).
#pragma once

#include "gui/Control.h"

namespace gui {

class TGraphicControl : public TControl {
 public:
  using TControl::TControl;
};

}  // namespace gui
