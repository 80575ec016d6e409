// A kernel handle closed exactly once, by scope.
#pragma once

#include "system/Kernel.h"

namespace sys {

class OwnedHandle {
 public:
  OwnedHandle(IKernel& kernel, KernelHandle handle) : kernel_(kernel), handle_(handle) {}
  ~OwnedHandle() { Close(); }
  OwnedHandle(const OwnedHandle&) = delete;
  OwnedHandle& operator=(const OwnedHandle&) = delete;

  // CreateFileA fails with InvalidHandleValue, OpenProcess with 0.
  [[nodiscard]] bool IsOpen() const { return handle_ != 0 && handle_ != InvalidHandleValue; }
  KernelHandle Get() const { return handle_; }
  void Close() {
    if (IsOpen()) kernel_.CloseHandle(handle_);
    handle_ = 0;
  }

 private:
  IKernel& kernel_;
  KernelHandle handle_;
};

}  // namespace sys
