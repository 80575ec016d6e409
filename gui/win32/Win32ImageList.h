// The Win32 peer of an image list: a comctl32 list of 32-bit masked pictures.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include "gui/backend/ImageListPeer.h"

namespace gui::win32 {

class Win32ImageListPeer : public IImageListPeer {
 public:
  Win32ImageListPeer(int width, int height);
  ~Win32ImageListPeer() override;
  Win32ImageListPeer(const Win32ImageListPeer&) = delete;
  Win32ImageListPeer& operator=(const Win32ImageListPeer&) = delete;

  void Clear() override;
  int Count() const override;
  int AddIcon(sys::Hicon icon) override;
  sys::Hicon GetIcon(int index) const override;
  bool ReplaceIcon(int index, sys::Hicon icon) override;
  // A new native list: the trees that show it must be given it again.
  void Resize(int side) override;
  HIMAGELIST List() const { return list_; }

 private:
  HIMAGELIST list_;
};

}  // namespace gui::win32
