// Win32 implementation of the system interface: one forward to the real function per method.
#pragma once

#include "system/System.h"

namespace sys {

class Win32System final : public ISystem {
 public:
  SYS_SYSTEM_CALLS(SYS_OVERRIDE_CALL)
};

}  // namespace sys
