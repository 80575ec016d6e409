// What the kernel32 roles share: closing a kernel handle, and the last error with its text.
#pragma once

#include "system/ErrorCodes.h"
#include "system/Types.h"

namespace sys {

class IKernel {
 public:
  virtual Bool CloseHandle(KernelHandle handle) = 0;
  virtual std::uint32_t GetLastError() = 0;
  virtual void SetLastError(std::uint32_t error) = 0;
  // The system's text for an error code, inserts ignored; its length, 0 when it has none.
  virtual std::uint32_t FormatMessageA(std::uint32_t messageId, char* buffer, std::uint32_t size) = 0;

 protected:
  ~IKernel() = default;
};

}  // namespace sys
