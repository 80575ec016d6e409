// The shell's notification area.
#pragma once

#include "system/Types.h"

namespace sys {

constexpr std::uint32_t NimAdd = 0;
constexpr std::uint32_t NimModify = 1;
constexpr std::uint32_t NimDelete = 2;
constexpr std::uint32_t NifMessage = 1;
constexpr std::uint32_t NifIcon = 2;
constexpr std::uint32_t NifTip = 4;

// The notification record in its first, 88-byte form.
struct NotifyIconData {
  std::uint32_t cbSize;
  Hwnd hWnd;
  std::uint32_t uID;
  std::uint32_t uFlags;
  std::uint32_t uCallbackMessage;
  Hicon hIcon;
  char szTip[64];
};
static_assert(sizeof(NotifyIconData) == 88, "the first form of the notification record");

class IShell {
 public:
  virtual Bool Shell_NotifyIconA(std::uint32_t message, NotifyIconData* data) = 0;

 protected:
  ~IShell() = default;
};

}  // namespace sys
