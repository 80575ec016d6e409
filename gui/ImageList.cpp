// Image lists of 16 x 16 masked pictures, filled from icons or from the program's icon
// resources.
#include "gui/ImageList.h"

#include "core/PropertyKinds.h"
#include "gui/backend/Backend.h"

namespace gui {

TImageList::TImageList(TComponent* owner)
    : TComponent(owner), peer_(ActiveBackend().CreateImageList(Width(), Height())) {}

TImageList::~TImageList() {
  // The trees that show these pictures let go of the native list before it goes.
  NotifyDestruction();
}

void TImageList::Clear() { peer_->Clear(); }

int TImageList::Count() const { return peer_->Count(); }

void TImageList::GetIcon(int index, TIcon& icon) const { icon.SetHandle(peer_->GetIcon(index)); }

int TImageList::AddIcon(const TIcon& icon) { return icon.Empty() ? -1 : peer_->AddIcon(icon.Handle()); }

void TImageList::SetPictures(std::vector<std::string> resourceNames) {
  Backend& backend = ActiveBackend();
  peer_->Clear();
  for (const std::string& name : resourceNames) {
    TIcon picture;
    picture.SetHandle(backend.LoadIconResource(name, Width(), Height()));
    if (picture.Empty()) throw EStoredFormError("Icon resource " + name + " not found");
    peer_->AddIcon(picture.Handle());
  }
  pictures_ = std::move(resourceNames);
}

const PropertyTable& TImageList::Properties() const {
  using C = TImageList;
  static const PropertyTable table =
      PropertyTable()
          .Inherit(TComponent::Properties())
          .Add(ValueProperty<C, StringLines>("Pictures", &C::Pictures, &C::SetPictures, StringLines()));
  return table;
}

}  // namespace gui
