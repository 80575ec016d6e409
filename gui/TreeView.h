// A tree of nodes with pictures from an image list. OnClick runs after the tree has
// selected the clicked node; OnKeyDown before the tree acts on the key; a right click opens
// the popup menu without changing the selection.
#pragma once

#include "gui/Events.h"
#include "gui/ImageList.h"
#include "gui/TreeNode.h"
#include "gui/TreeNodes.h"
#include "gui/WinControl.h"
#include "gui/backend/TreeViewPeer.h"

namespace gui {

class TTreeView : public TWinControl, protected TreeViewEvents, private IImageListUser {
 public:
  explicit TTreeView(core::TComponent* owner);
  ~TTreeView() override;

  TTreeNodes& Items() { return items_; }
  const TTreeNodes& Items() const { return items_; }
  // The node the user or the program selected; nullptr for none.
  TTreeNode* Selected() const;
  void SetSelected(TTreeNode* node);

  TImageList* Images() const { return images_; }
  void SetImages(TImageList* images);
  int Indent() const { return indent_; }
  void SetIndent(int indent);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly);

  // While its items are being made: a bar in the tree's place, filled to done of total.
  void ShowProgress(int done, int total);
  void HideProgress();

  const TKeyEvent& OnKeyDown() const { return onKeyDown_; }
  void SetOnKeyDown(TKeyEvent handler) { onKeyDown_ = std::move(handler); }

  const core::PropertyTable& Properties() const override;
  ITreeViewPeer* TreePeer() const { return static_cast<ITreeViewPeer*>(Peer()); }

 protected:
  std::unique_ptr<IControlPeer> CreatePeer(Backend& backend, IWindowPeer& parent) override;
  void InitializePeer() override;
  void PeerClosing() override;
  void PeerKeyDown(std::uint16_t& key, TShiftState shift) override;
  void Notification(core::TComponent* other) override;
  void PeerReadsItems() override;

 private:
  friend class TTreeNodes;
  void NodeDeleting(TTreeNode& node);
  void PushImages();
  void ImagesResized() override { PushImages(); }

  TTreeNodes items_{*this};
  TTreeNode* selected_ = nullptr;  // while there is no peer
  TImageList* images_ = nullptr;
  int indent_ = 19;
  bool readOnly_ = false;
  TKeyEvent onKeyDown_;
};

}  // namespace gui
