// A kernel handle closed by scope. A close is final, whatever the system answers: a handle
// whose close failed is invalid or protected from closing, so a second try cannot close it,
// and a number kept could later name another handle.
#pragma once

#include <utility>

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
  // Closes the handle and drops it; false when the system refused, and the last error tells
  // why. A close is where a write that the system put off can fail.
  bool Close() {
    if (!IsOpen()) return true;
    return kernel_.CloseHandle(std::exchange(handle_, 0)) != 0;
  }

 private:
  IKernel& kernel_;
  KernelHandle handle_;
};

}  // namespace sys
