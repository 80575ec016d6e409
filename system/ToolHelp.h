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

class IToolHelp : public virtual IKernel {
 public:
  virtual KernelHandle CreateToolhelp32Snapshot(std::uint32_t flags, ProcessId process) = 0;
  virtual Bool Thread32First(KernelHandle snapshot, ThreadEntry* entry) = 0;
  virtual Bool Thread32Next(KernelHandle snapshot, ThreadEntry* entry) = 0;

 protected:
  ~IToolHelp() = default;
};

}  // namespace sys
