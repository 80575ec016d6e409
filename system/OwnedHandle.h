// A kernel handle closed by scope. A close that fails keeps the handle, so that a later
// Close can try again.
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
  // Whether the handle is closed now; the last error tells why not.
  bool Close() {
    if (IsOpen() && !kernel_.CloseHandle(handle_)) return false;
    handle_ = 0;
    return true;
  }

 private:
  IKernel& kernel_;
  KernelHandle handle_;
};

}  // namespace sys
