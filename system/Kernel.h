// What the kernel32 roles share: closing a kernel handle, and the last error with its text.
#pragma once

#include "system/Types.h"

namespace sys {

// Last-error codes the program tells apart
constexpr std::uint32_t ErrorNoMoreFiles = 18;  // a snapshot walk reached its end
constexpr std::uint32_t ErrorFileExists = 80;   // a file was to be made under a name that is taken
// OpenProcess on a process that has ended and that nothing holds any more
constexpr std::uint32_t ErrorInvalidParameter = 87;
constexpr std::uint32_t ErrorDiskFull = 112;

class IKernel {
 public:
  virtual Bool CloseHandle(KernelHandle handle) = 0;
  virtual std::uint32_t GetLastError() = 0;
  // The system's text for an error code, inserts ignored; its length, 0 when it has none.
  virtual std::uint32_t FormatMessageA(std::uint32_t messageId, char* buffer, std::uint32_t size) = 0;

 protected:
  ~IKernel() = default;
};

}  // namespace sys
