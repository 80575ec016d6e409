// Whether the tests run under Wine or on Windows itself: the same test programs run on both,
// and a few of them reach the host differently (Wine's X server, Wine's own registry keys) or
// expect Wine's documented exceptions.
#pragma once

#include <windows.h>

namespace winetest {

// Wine's ntdll exports wine_get_version; Windows' has no such export.
inline bool RunsOnWine() {
  static const bool wine = GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version") != nullptr;
  return wine;
}

}  // namespace winetest
