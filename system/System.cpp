// The process-wide choice of system, and what hands out its roles.
#include "system/System.h"

#include <stdexcept>

namespace sys {
namespace {

ISystem* chosen = nullptr;

ISystem& Chosen() {
  if (!chosen) throw std::logic_error("no system chosen");
  return *chosen;
}

// Forwards every call to the system chosen at the time of the call, so a part of the program
// may take its roles before the choice is made, and a test may choose again.
class ChosenSystem final : public ISystem {
 public:
#define SYS_FORWARD_CALL(result, name, parameters, arguments) \
  result name parameters override { return Chosen().name arguments; }
  SYS_SYSTEM_CALLS(SYS_FORWARD_CALL)
#undef SYS_FORWARD_CALL
};

}  // namespace

ISystem& System() {
  static ChosenSystem system;
  return system;
}

void UseSystem(ISystem& system) { chosen = &system; }

IToolHelp& ToolHelp() { return System(); }
IProcesses& Processes() { return System(); }
IFiles& Files() { return System(); }
IWindowManager& WindowManager() { return System(); }
IAtoms& Atoms() { return System(); }
IShell& Shell() { return System(); }

}  // namespace sys
