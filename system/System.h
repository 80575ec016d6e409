// The whole system the program reaches, kernel32, user32 and shell32, as the roles that parts
// of the program take one by one. Methods carry the names and arguments of the Windows
// functions they forward to; the Win32 implementation is thin forwards, the scripted one
// serves tests.
#pragma once

#include "system/Atoms.h"
#include "system/Clock.h"
#include "system/Files.h"
#include "system/Kernel.h"
#include "system/Processes.h"
#include "system/Shell.h"
#include "system/ToolHelp.h"
#include "system/WindowManager.h"

namespace sys {

class ISystem : public IToolHelp,
                public IClock,
                public IProcesses,
                public IFiles,
                public IWindowManager,
                public IAtoms,
                public IShell {
 public:
  virtual ~ISystem() = default;
};

// The system the program talks to, chosen for as long as a ChosenSystem lives: the main
// routine chooses the Win32 one before it makes anything, a test fixture a scripted one. When
// a choice ends, the one made before it holds again. A choice that ends while a component
// bound to it lives, or before a later choice has ended, would leave a component talking to a
// system that may be gone: the program stops there with a message instead.
class ChosenSystem {
 public:
  explicit ChosenSystem(ISystem& system);
  ~ChosenSystem();
  ChosenSystem(const ChosenSystem&) = delete;
  ChosenSystem& operator=(const ChosenSystem&) = delete;

 private:
  friend class BoundSystem;
  ISystem& system_;
  ChosenSystem* previous_;
  int bound_ = 0;
};

// A component's hold on the system chosen when it is made: the component takes the roles it
// touches from System() once, and its choice cannot end while it lives. Making one while no
// system is chosen throws std::logic_error.
class BoundSystem {
 public:
  BoundSystem();
  ~BoundSystem();
  BoundSystem(const BoundSystem&) = delete;
  BoundSystem& operator=(const BoundSystem&) = delete;
  ISystem& System() const { return choice_.system_; }

 private:
  ChosenSystem& choice_;
};

}  // namespace sys
