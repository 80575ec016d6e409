// Icon handles owned by one object; the backend makes every copy and releases it.
#include "gui/Icon.h"

#include "gui/backend/Backend.h"

namespace gui {

TIcon::~TIcon() { SetHandle(0); }

void TIcon::SetHandle(sys::Hicon handle) {
  if (handle_ && handle_ != handle)
    if (Backend* backend = ChosenBackend()) backend->DestroyIcon(handle_);
  handle_ = handle;
}

void TIcon::Assign(const TIcon& source) {
  if (&source != this) AssignHandle(source.Handle());
}

void TIcon::AssignHandle(sys::Hicon icon) { SetHandle(icon ? ActiveBackend().CopyIcon(icon) : 0); }

}  // namespace gui
