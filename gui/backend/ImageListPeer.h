// The native side of an image list of masked pictures of one size.
#pragma once

#include "system/Types.h"

namespace gui {

class IImageListPeer {
 public:
  virtual ~IImageListPeer() = default;
  virtual void Clear() = 0;
  virtual int Count() const = 0;
  // Copies the icon's picture into the list: the new index, or -1 when refused. The caller
  // keeps its icon.
  virtual int AddIcon(sys::Hicon icon) = 0;
  // A new icon with picture index that the caller owns; 0 when there is none.
  virtual sys::Hicon GetIcon(int index) const = 0;
  // Puts a copy of the icon's picture in place of picture index; false when refused.
  virtual bool ReplaceIcon(int index, sys::Hicon icon) = 0;
  // Takes pictures of another size, each picture it holds drawn again at that size.
  virtual void Resize(int side) = 0;
};

}  // namespace gui
