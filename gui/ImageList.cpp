// Image lists of square masked pictures at the size for their form's DPI, filled from icons
// or from the program's icon resources.
#include "gui/ImageList.h"

#include <algorithm>

#include "core/PropertyKinds.h"
#include "gui/DpiScaling.h"
#include "gui/backend/Backend.h"

namespace gui {

TImageList::TImageList(core::TComponent* owner)
    : core::TComponent(owner), peer_(ActiveBackend().CreateImageList(Width(), Height())) {}

TImageList::~TImageList() {
  // The trees that show these pictures let go of the native list before it goes.
  NotifyDestruction();
}

void TImageList::Clear() {
  picturesPending_ = false;
  peer_->Clear();
}

int TImageList::Count() const { return Peer().Count(); }

void TImageList::GetIcon(int index, TIcon& icon) const { icon.SetHandle(Peer().GetIcon(index)); }

int TImageList::AddIcon(const TIcon& icon) { return icon.Empty() ? -1 : Peer().AddIcon(icon.Handle()); }

bool TImageList::ReplaceIcon(int index, const TIcon& icon) {
  return !icon.Empty() && Peer().ReplaceIcon(index, icon.Handle());
}

IImageListPeer& TImageList::Peer() const {
  LoadPendingPictures();
  return *peer_;
}

void TImageList::SetPixelsPerInch(int pixelsPerInch) {
  const int side = PictureSideAt(pixelsPerInch);
  if (side == side_) return;
  side_ = side;
  // Named pictures are loaded at the new size when next used; drawing them again first would
  // be lost work.
  if (!pictures_.empty()) {
    peer_->Clear();
    picturesPending_ = true;
  }
  peer_->Resize(side_);
  for (IImageListUser* user : users_) user->ImagesResized();
}

void TImageList::AddUser(IImageListUser* user) { users_.push_back(user); }

void TImageList::RemoveUser(IImageListUser* user) {
  users_.erase(std::remove(users_.begin(), users_.end(), user), users_.end());
}

void TImageList::SetPictures(std::vector<std::string> resourceNames) {
  peer_->Clear();
  pictures_ = std::move(resourceNames);
  picturesPending_ = !pictures_.empty();
}

// Each resource holds the picture drawn at every size a list takes. A name that fails is not
// tried again at the next use.
void TImageList::LoadPendingPictures() const {
  if (!picturesPending_) return;
  picturesPending_ = false;
  Backend& backend = ActiveBackend();
  for (const std::string& name : pictures_) {
    TIcon picture;
    picture.SetHandle(backend.LoadIconResource(name, Width(), Height()));
    if (picture.Empty()) throw core::EStoredFormError("Icon resource " + name + " not found");
    peer_->AddIcon(picture.Handle());
  }
}

const core::PropertyTable& TImageList::Properties() const {
  using C = TImageList;
  static const core::PropertyTable table =
      core::PropertyTable()
          .Inherit(core::TComponent::Properties())
          .Add(core::ValueProperty<C, core::StringLines>("Pictures", &C::Pictures, &C::SetPictures,
                                                         core::StringLines()));
  return table;
}

}  // namespace gui
