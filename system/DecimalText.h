// Identifiers and handles held as text: the unsigned decimal form, never negative, read back
// as the same 32-bit value.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace sys {

inline std::string DecimalText(std::uint32_t value) { return std::to_string(value); }

// The value of a text of decimal digits that fits 32 bits; nothing for any other text.
inline std::optional<std::uint32_t> ParseDecimal(const std::string& text) {
  if (text.empty() || text.size() > 10) return std::nullopt;
  std::uint64_t value = 0;
  for (char digit : text) {
    if (digit < '0' || digit > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(digit - '0');
  }
  if (value > UINT32_MAX) return std::nullopt;
  return static_cast<std::uint32_t>(value);
}

}  // namespace sys
