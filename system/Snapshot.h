// A ToolHelp thread snapshot owned for its lifetime: closed once, as every kernel handle is,
// also when a walk over it ends early.
#pragma once

#include "system/OwnedHandle.h"
#include "system/ToolHelp.h"

namespace sys {

class Snapshot {
 public:
  Snapshot(IToolHelp& toolHelp, std::uint32_t flags, ProcessId process)
      : toolHelp_(toolHelp), handle_(toolHelp, toolHelp.CreateToolhelp32Snapshot(flags, process)) {}

  // Each reads one entry into `entry`; false at the end, on failure or without a snapshot.
  [[nodiscard]] bool First(ThreadEntry& entry) {
    return handle_.IsOpen() && toolHelp_.Thread32First(handle_.Get(), &entry) != 0;
  }
  [[nodiscard]] bool Next(ThreadEntry& entry) {
    return handle_.IsOpen() && toolHelp_.Thread32Next(handle_.Get(), &entry) != 0;
  }

  // After Next returned false: whether the walk stopped on a failure rather than at the end
  // of the snapshot. Asks the last error, so it must come before any other system call.
  [[nodiscard]] bool CutShort() const {
    return handle_.IsOpen() && toolHelp_.GetLastError() != ErrorNoMoreFiles;
  }

  // Nothing waits on a snapshot's close, so its outcome is not asked.
  void Close() { (void)handle_.Close(); }

 private:
  IToolHelp& toolHelp_;
  OwnedHandle handle_;
};

}  // namespace sys
