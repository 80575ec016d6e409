// Image lists on comctl32.
#include "gui/win32/Win32ImageList.h"

#include <stdexcept>

#include "gui/win32/Win32Window.h"

namespace gui::win32 {

Win32ImageListPeer::Win32ImageListPeer(int width, int height)
    : list_(ImageList_Create(width, height, ILC_COLOR32 | ILC_MASK, 0, 8)) {
  if (!list_) throw std::runtime_error("Cannot create an image list");
}

Win32ImageListPeer::~Win32ImageListPeer() { ImageList_Destroy(list_); }

void Win32ImageListPeer::Clear() { ImageList_Remove(list_, -1); }

int Win32ImageListPeer::Count() const { return ImageList_GetImageCount(list_); }

int Win32ImageListPeer::AddIcon(sys::Hicon icon) {
  return ImageList_AddIcon(list_, reinterpret_cast<HICON>(static_cast<std::uintptr_t>(icon)));
}

sys::Hicon Win32ImageListPeer::GetIcon(int index) const {
  if (index < 0 || index >= Count()) return 0;
  return static_cast<sys::Hicon>(reinterpret_cast<std::uintptr_t>(ImageList_GetIcon(list_, index, ILD_NORMAL)));
}

}  // namespace gui::win32
