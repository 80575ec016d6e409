// The system's handles as the interfaces hold them, 32-bit values, and as Win32 declares them.
#pragma once

#include <cstdint>

namespace sys {

template <class Native>
Native ToNative(std::uint32_t handle) {
  return reinterpret_cast<Native>(static_cast<std::uintptr_t>(handle));
}

template <class Native>
std::uint32_t FromNative(Native handle) {
  return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(handle));
}

}  // namespace sys
