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
  // A system destroyed while it is chosen is chosen no longer.
  virtual ~ISystem();
};

// The system the program talks to: the main routine chooses the Win32 one before it makes
// anything, a test a scripted one. System(), and each role's accessor (sys::Files() …), hand
// out the system chosen now, and throw std::logic_error while none is; a component takes the
// roles it touches from them once, when it is made, so it must be made after the choice.
ISystem& System();
void UseSystem(ISystem& system);

}  // namespace sys
