// Thread snapshots through ToolHelp.
#pragma once

#include "system/Kernel.h"

namespace sys {

constexpr std::uint32_t Th32csSnapThread = 4;

// The system's thread entry, field for field.
struct ThreadEntry {
  std::uint32_t dwSize;
  std::uint32_t cntUsage;
  std::uint32_t th32ThreadID;
  std::uint32_t th32OwnerProcessID;
  std::int32_t tpBasePri;
  std::int32_t tpDeltaPri;
  std::uint32_t dwFlags;
};
static_assert(sizeof(ThreadEntry) == 28, "the thread entry is seven 32-bit fields");

#define SYS_TOOLHELP_CALLS(X)                                                                           \
  X(KernelHandle, CreateToolhelp32Snapshot, (std::uint32_t flags, ProcessId process), (flags, process)) \
  X(Bool, Thread32First, (KernelHandle snapshot, ThreadEntry* entry), (snapshot, entry))                \
  X(Bool, Thread32Next, (KernelHandle snapshot, ThreadEntry* entry), (snapshot, entry))

class IToolHelp : public virtual IKernel {
 public:
  SYS_TOOLHELP_CALLS(SYS_DECLARE_CALL)

 protected:
  ~IToolHelp() = default;
};

IToolHelp& ToolHelp();  // the process-wide system's

}  // namespace sys
