// A list of 16 x 16 masked pictures. The stored setting Pictures names icon resources of
// the program, loaded in that order.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Component.h"
#include "gui/Icon.h"
#include "gui/backend/ImageListPeer.h"

namespace gui {

class TImageList : public TComponent {
 public:
  explicit TImageList(TComponent* owner);
  ~TImageList() override;

  int Width() const { return 16; }
  int Height() const { return 16; }
  void Clear();
  int Count() const;
  // Picture index as a new icon in icon; icon becomes empty when there is no such picture.
  void GetIcon(int index, TIcon& icon) const;
  // Appends a copy of the icon's picture: the new index, or -1 when the list refuses it.
  int AddIcon(const TIcon& icon);

  // Replaces the pictures with the named icon resources; throws EStoredFormError for a name the
  // program does not hold.
  const std::vector<std::string>& Pictures() const { return pictures_; }
  void SetPictures(std::vector<std::string> resourceNames);

  IImageListPeer& Peer() const { return *peer_; }
  const PropertyTable& Properties() const override;

 private:
  std::unique_ptr<IImageListPeer> peer_;
  std::vector<std::string> pictures_;
};

}  // namespace gui
