// The whole system the program reaches, kernel32, user32 and shell32, as the roles that parts
// of the program take one by one. Methods carry the names and arguments of the Windows
// functions they forward to; the Win32 implementation is thin forwards, the scripted one
// serves tests.
#pragma once

#include "system/Atoms.h"
#include "system/Files.h"
#include "system/Kernel.h"
#include "system/Processes.h"
#include "system/Shell.h"
#include "system/ToolHelp.h"
#include "system/WindowManager.h"

namespace sys {

// Every call of every role, once.
#define SYS_SYSTEM_CALLS(X) \
  SYS_KERNEL_CALLS(X)       \
  SYS_TOOLHELP_CALLS(X)     \
  SYS_PROCESS_CALLS(X)      \
  SYS_FILE_CALLS(X)         \
  SYS_WINDOW_CALLS(X)       \
  SYS_ATOM_CALLS(X)         \
  SYS_SHELL_CALLS(X)

class ISystem : public IToolHelp,
                public IProcesses,
                public IFiles,
                public IWindowManager,
                public IAtoms,
                public IShell {
 public:
  virtual ~ISystem() = default;
};

// The system the program talks to: the main routine chooses the Win32 one, a test a scripted
// one. System(), and each role's accessor (sys::Files() …), hand out the process-wide system,
// which passes every call on to the one chosen when the call is made; a call before any
// choice throws std::logic_error.
ISystem& System();
void UseSystem(ISystem& system);

}  // namespace sys
