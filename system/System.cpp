// The process-wide choice of system.
#include "system/System.h"

#include <stdexcept>

namespace sys {
namespace {
ISystem* current = nullptr;
}

ISystem& System() {
  if (!current) throw std::logic_error("no system chosen");
  return *current;
}

void UseSystem(ISystem& system) { current = &system; }

}  // namespace sys
