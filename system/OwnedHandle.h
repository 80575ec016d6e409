// A kernel handle closed exactly once, by scope.
#pragma once

#include "system/System.h"

namespace sys {

class OwnedHandle {
 public:
  explicit OwnedHandle(KernelHandle handle) : handle_(handle) {}
  ~OwnedHandle() { Close(); }
  OwnedHandle(const OwnedHandle&) = delete;
  OwnedHandle& operator=(const OwnedHandle&) = delete;

  // CreateFileA fails with InvalidHandleValue, OpenProcess with 0.
  [[nodiscard]] bool IsOpen() const { return handle_ != 0 && handle_ != InvalidHandleValue; }
  KernelHandle Get() const { return handle_; }
  void Close() {
    if (IsOpen()) System().CloseHandle(handle_);
    handle_ = 0;
  }

 private:
  KernelHandle handle_;
};

}  // namespace sys
