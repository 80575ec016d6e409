// The system's texts for its error codes.
#include "system/ErrorText.h"

#include <algorithm>
#include <array>

namespace sys {

std::string SystemErrorText(IKernel& kernel, std::uint32_t code) {
  std::array<char, 512> buffer{};
  const std::uint32_t length = kernel.FormatMessageA(code, buffer.data(), buffer.size() - 1);
  std::string text(buffer.data(), std::min<std::size_t>(length, buffer.size() - 1));
  while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' ')) text.pop_back();
  if (text.empty()) text = "System error " + std::to_string(code) + ".";
  return text;
}

std::string LastErrorText(IKernel& kernel) { return SystemErrorText(kernel, kernel.GetLastError()); }

}  // namespace sys
