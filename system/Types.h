// The values the system's calls pass: handles and identifiers are the 32-bit values of a
// 32-bit process, so no Windows header is needed to use them.
#pragma once

#include <cstdint>

namespace sys {

using Hwnd = std::uint32_t;
using Hicon = std::uint32_t;
using KernelHandle = std::uint32_t;  // 0 stands for "none", as does INVALID_HANDLE_VALUE
using ProcessId = std::uint32_t;
using ThreadId = std::uint32_t;
using Atom = std::uint16_t;
using Bool = std::int32_t;

constexpr KernelHandle InvalidHandleValue = 0xFFFFFFFFu;

}  // namespace sys
