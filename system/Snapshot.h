// A ToolHelp thread snapshot owned for its lifetime: closed exactly once, also when a walk
// over it ends early.
#pragma once

#include "system/ToolHelp.h"

namespace sys {

class Snapshot {
 public:
  Snapshot(IToolHelp& toolHelp, std::uint32_t flags, ProcessId process)
      : toolHelp_(toolHelp), handle_(toolHelp.CreateToolhelp32Snapshot(flags, process)) {}
  ~Snapshot() { Close(); }
  Snapshot(const Snapshot&) = delete;
  Snapshot& operator=(const Snapshot&) = delete;

  // Each reads one entry into `entry`; false at the end, on failure or without a snapshot.
  [[nodiscard]] bool First(ThreadEntry& entry) {
    return IsOpen() && toolHelp_.Thread32First(handle_, &entry) != 0;
  }
  [[nodiscard]] bool Next(ThreadEntry& entry) {
    return IsOpen() && toolHelp_.Thread32Next(handle_, &entry) != 0;
  }

  // After Next returned false: whether the walk stopped on a failure rather than at the end
  // of the snapshot. Asks the last error, so it must come before any other system call.
  [[nodiscard]] bool CutShort() const { return IsOpen() && toolHelp_.GetLastError() != ErrorNoMoreFiles; }

  void Close() {
    if (IsOpen()) toolHelp_.CloseHandle(handle_);
    handle_ = InvalidHandleValue;
  }

 private:
  bool IsOpen() const { return handle_ != 0 && handle_ != InvalidHandleValue; }

  IToolHelp& toolHelp_;
  KernelHandle handle_;
};

}  // namespace sys
