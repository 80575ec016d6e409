// Other processes: opening, ending and dating them.
#pragma once

#include "system/Clock.h"
#include "system/Kernel.h"

namespace sys {

// Process access rights
constexpr std::uint32_t ProcessTerminate = 0x0001;
constexpr std::uint32_t ProcessQueryLimitedInformation = 0x1000;

class IProcesses : public virtual IKernel {
 public:
  virtual KernelHandle OpenProcess(std::uint32_t access, Bool inherit, ProcessId process) = 0;
  virtual Bool TerminateProcess(KernelHandle process, std::uint32_t exitCode) = 0;
  virtual Bool GetProcessTimes(KernelHandle process, FileTime* creation, FileTime* exit, FileTime* kernel,
                               FileTime* user) = 0;

 protected:
  ~IProcesses() = default;
};

}  // namespace sys
