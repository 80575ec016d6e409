// Owns one icon handle and releases it at destruction.
#pragma once

#include "system/Types.h"

namespace gui {

class TIcon {
 public:
  TIcon() = default;
  ~TIcon();
  TIcon(const TIcon&) = delete;
  TIcon& operator=(const TIcon&) = delete;

  // 0 while empty.
  sys::Hicon Handle() const { return handle_; }
  // Takes ownership of handle; the previous one is released.
  void SetHandle(sys::Hicon handle);
  // Copies source's picture into a handle of this icon's own.
  void Assign(const TIcon& source);
  // Copies the picture of an icon handle that someone else owns, such as a window class's, into
  // a handle of this icon's own; empty when the backend cannot copy it.
  void AssignHandle(sys::Hicon icon);
  bool Empty() const { return handle_ == 0; }

 private:
  sys::Hicon handle_ = 0;
};

}  // namespace gui
