// A call of the scripted system's notification area, as a test reads it back.
#pragma once

#include <cstdint>

#include "system/Shell.h"

namespace sys {

struct NotifyIconCall {
  std::uint32_t message;
  NotifyIconData data;
};

}  // namespace sys
