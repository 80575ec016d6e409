// The error of a control that the system would not make or change: what the application's
// error box shows when the process has used up its windows or the items of a control.
#pragma once

#include <stdexcept>

namespace gui {

class EControlError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace gui
