// The system's own words for an error code, as the messages that give a reason quote them:
// Windows' and Wine's message tables word the codes differently.
#pragma once

#include <windows.h>

#include <string>

namespace winetest {

// Without the line end.
inline std::string SystemText(DWORD code) {
  char text[256] = {};
  DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
                                text, sizeof text, nullptr);
  while (length > 0 && (text[length - 1] == '\r' || text[length - 1] == '\n' || text[length - 1] == ' '))
    --length;
  return std::string(text, length);
}

}  // namespace winetest
