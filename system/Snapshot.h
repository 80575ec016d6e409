// A ToolHelp thread snapshot owned for its lifetime: closed exactly once, also when a walk
// over it ends early.
#pragma once

#include "system/System.h"

namespace sys {

class Snapshot {
 public:
  Snapshot(std::uint32_t flags, ProcessId process)
      : handle_(System().CreateToolhelp32Snapshot(flags, process)) {}
  ~Snapshot() { Close(); }
  Snapshot(const Snapshot&) = delete;
  Snapshot& operator=(const Snapshot&) = delete;

  // Each reads one entry into `entry`; false at the end, on failure or without a snapshot.
  [[nodiscard]] bool First(ThreadEntry& entry) {
    return IsOpen() && System().Thread32First(handle_, &entry) != 0;
  }
  [[nodiscard]] bool Next(ThreadEntry& entry) {
    return IsOpen() && System().Thread32Next(handle_, &entry) != 0;
  }

  // After Next returned false: whether the walk stopped on a failure rather than at the end
  // of the snapshot. Asks the last error, so it must come before any other system call.
  [[nodiscard]] bool CutShort() const { return IsOpen() && System().GetLastError() != ErrorNoMoreFiles; }

  void Close() {
    if (IsOpen()) System().CloseHandle(handle_);
    handle_ = InvalidHandleValue;
  }

 private:
  bool IsOpen() const { return handle_ != 0 && handle_ != InvalidHandleValue; }

  KernelHandle handle_;
};

}  // namespace sys
