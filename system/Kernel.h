// What the kernel32 roles share: closing a kernel handle, and the last error with its text.
#pragma once

#include "system/Calls.h"
#include "system/Types.h"

namespace sys {

// Last-error codes the program tells apart
constexpr std::uint32_t ErrorNoMoreFiles = 18;  // a snapshot walk reached its end
constexpr std::uint32_t ErrorDiskFull = 112;

// FormatMessageA gives the system's text for an error code, inserts ignored, and answers its
// length, 0 when it has none.
#define SYS_KERNEL_CALLS(X)                                                                     \
  X(Bool, CloseHandle, (KernelHandle handle), (handle))                                         \
  X(std::uint32_t, GetLastError, (), ())                                                        \
  X(std::uint32_t, FormatMessageA, (std::uint32_t messageId, char* buffer, std::uint32_t size), \
    (messageId, buffer, size))

class IKernel {
 public:
  SYS_KERNEL_CALLS(SYS_DECLARE_CALL)

 protected:
  ~IKernel() = default;
};

}  // namespace sys
