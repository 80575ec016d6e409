// The process-wide choice of system, and what hands out its roles.
#include "system/System.h"

#include <stdexcept>

namespace sys {
namespace {

ISystem* chosen = nullptr;

}  // namespace

ISystem::~ISystem() {
  if (chosen == this) chosen = nullptr;
}

ISystem& System() {
  if (!chosen) throw std::logic_error("no system chosen");
  return *chosen;
}

void UseSystem(ISystem& system) { chosen = &system; }

IToolHelp& ToolHelp() { return System(); }
IClock& Clock() { return System(); }
IProcesses& Processes() { return System(); }
IFiles& Files() { return System(); }
IWindowManager& WindowManager() { return System(); }
IAtoms& Atoms() { return System(); }
IShell& Shell() { return System(); }

}  // namespace sys
