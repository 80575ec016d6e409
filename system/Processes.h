// Other processes: opening, ending and dating them.
#pragma once

#include "system/Clock.h"
#include "system/Kernel.h"

namespace sys {

// Process 0, the System Idle Process, stands for the processors' unused time: the snapshot
// lists a thread of it for each processor, and no call opens it. Process 4 is the system
// itself, which no program may open to end.
constexpr ProcessId SystemIdleProcess = 0;
constexpr ProcessId SystemProcess = 4;

// Process access rights
constexpr std::uint32_t ProcessTerminate = 0x0001;
constexpr std::uint32_t ProcessQueryLimitedInformation = 0x1000;

class IProcesses : public virtual IKernel {
 public:
  virtual ProcessId GetCurrentProcessId() = 0;
  virtual KernelHandle OpenProcess(std::uint32_t access, Bool inherit, ProcessId process) = 0;
  virtual Bool TerminateProcess(KernelHandle process, std::uint32_t exitCode) = 0;
  virtual Bool GetProcessTimes(KernelHandle process, FileTime* creation, FileTime* exit, FileTime* kernel,
                               FileTime* user) = 0;

 protected:
  ~IProcesses() = default;
};

}  // namespace sys
