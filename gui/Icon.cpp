// Icon handles owned by one object; the backend makes copies and releases them.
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
  if (&source == this) return;
  SetHandle(source.Empty() ? 0 : ActiveBackend().CopyIcon(source.Handle()));
}

}  // namespace gui
