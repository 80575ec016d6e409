// A list of square masked pictures, 16 pixels at 96 pixels per inch and larger at higher DPIs.
// The stored setting Pictures names icon resources of the program, loaded in that order when
// the list is first used: adding a picture to a native list is slow (about a millisecond under
// Wine), and the lists that only hold pictures to copy from are first read by a tree build.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Component.h"
#include "gui/Icon.h"
#include "gui/backend/ImageListPeer.h"

namespace gui {

// What shows a list's pictures, told when they change size: the native list is then another.
class IImageListUser {
 public:
  virtual void ImagesResized() = 0;

 protected:
  ~IImageListUser() = default;
};

class TImageList : public core::TComponent {
 public:
  explicit TImageList(core::TComponent* owner);
  ~TImageList() override;

  int Width() const { return side_; }
  int Height() const { return side_; }
  // Brings the pictures to the size for that DPI: the named resources are loaded again at it,
  // any other picture is drawn again at it.
  void SetPixelsPerInch(int pixelsPerInch);
  void AddUser(IImageListUser* user);
  void RemoveUser(IImageListUser* user);
  void Clear();
  int Count() const;
  // Picture index as a new icon in icon; icon becomes empty when there is no such picture.
  void GetIcon(int index, TIcon& icon) const;
  // Appends a copy of the icon's picture: the new index, or -1 when the list refuses it.
  int AddIcon(const TIcon& icon);
  // Puts a copy of the icon's picture in place of picture index; false when refused.
  bool ReplaceIcon(int index, const TIcon& icon);

  // Replaces the pictures with the named icon resources, which the first use of the list
  // loads; that use throws EStoredFormError for a name the program does not hold.
  const std::vector<std::string>& Pictures() const { return pictures_; }
  void SetPictures(std::vector<std::string> resourceNames);

  // The native list, with its pictures.
  IImageListPeer& Peer() const;
  const core::PropertyTable& Properties() const override;

 private:
  void LoadPendingPictures() const;

  int side_ = 16;
  std::unique_ptr<IImageListPeer> peer_;
  std::vector<std::string> pictures_;
  mutable bool picturesPending_ = false;  // named in pictures_, not yet in the native list
  std::vector<IImageListUser*> users_;
};

}  // namespace gui
