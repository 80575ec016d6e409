// Other processes: opening, ending and dating them, and the system clock they are dated by.
#pragma once

#include "system/Kernel.h"

namespace sys {

// Process access rights
constexpr std::uint32_t ProcessTerminate = 0x0001;
constexpr std::uint32_t ProcessQueryLimitedInformation = 0x1000;

struct FileTime {
  std::uint32_t dwLowDateTime;
  std::uint32_t dwHighDateTime;
};

#define SYS_PROCESS_CALLS(X)                                                                      \
  X(KernelHandle, OpenProcess, (std::uint32_t access, Bool inherit, ProcessId process),           \
    (access, inherit, process))                                                                   \
  X(Bool, TerminateProcess, (KernelHandle process, std::uint32_t exitCode), (process, exitCode))  \
  X(Bool, GetProcessTimes,                                                                        \
    (KernelHandle process, FileTime* creation, FileTime* exit, FileTime* kernel, FileTime* user), \
    (process, creation, exit, kernel, user))                                                      \
  X(void, GetSystemTimeAsFileTime, (FileTime* now), (now))

class IProcesses : public virtual IKernel {
 public:
  SYS_PROCESS_CALLS(SYS_DECLARE_CALL)

 protected:
  ~IProcesses() = default;
};

IProcesses& Processes();  // the process-wide system's

}  // namespace sys
