// Image lists on comctl32.
#include "gui/win32/Win32ImageList.h"

#include <stdexcept>

#include "gui/win32/Win32Libraries.h"
#include "gui/win32/Win32Window.h"

namespace gui::win32 {
namespace {

HIMAGELIST CreateList(int width, int height) {
  HIMAGELIST list = CommonControls().ImageList_Create(width, height, ILC_COLOR32 | ILC_MASK, 0, 8);
  if (!list) throw std::runtime_error("Cannot create an image list");
  return list;
}

}  // namespace

Win32ImageListPeer::Win32ImageListPeer(int width, int height) : list_(CreateList(width, height)) {}

Win32ImageListPeer::~Win32ImageListPeer() { CommonControls().ImageList_Destroy(list_); }

void Win32ImageListPeer::Clear() { CommonControls().ImageList_Remove(list_, -1); }

int Win32ImageListPeer::Count() const { return CommonControls().ImageList_GetImageCount(list_); }

int Win32ImageListPeer::AddIcon(sys::Hicon icon) {
  return CommonControls().ImageList_ReplaceIcon(list_, -1, sys::ToNative<HICON>(icon));
}

bool Win32ImageListPeer::ReplaceIcon(int index, sys::Hicon icon) {
  return CommonControls().ImageList_ReplaceIcon(list_, index, sys::ToNative<HICON>(icon)) != -1;
}

// Each picture is drawn into the new list at its size; its owner may then put better
// pictures in their place.
void Win32ImageListPeer::Resize(int side) {
  HIMAGELIST resized = CreateList(side, side);
  for (int i = 0; i < Count(); ++i) {
    HICON picture = CommonControls().ImageList_GetIcon(list_, i, ILD_NORMAL);
    CommonControls().ImageList_ReplaceIcon(resized, -1, picture);
    if (picture) DestroyIcon(picture);
  }
  CommonControls().ImageList_Destroy(list_);
  list_ = resized;
}

sys::Hicon Win32ImageListPeer::GetIcon(int index) const {
  if (index < 0 || index >= Count()) return 0;
  return sys::FromNative(CommonControls().ImageList_GetIcon(list_, index, ILD_NORMAL));
}

}  // namespace gui::win32
