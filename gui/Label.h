// A line of text in its font. With AutoSize (on by default) the label takes the size of
// its text whenever the text or the font changes; a transparent label shows its parent
// through the background.
#pragma once

#include "gui/GraphicControl.h"
#include "gui/backend/GraphicPeers.h"

namespace gui {

class TLabel : public TGraphicControl {
 public:
  explicit TLabel(core::TComponent* owner);
  void SetCaption(std::string caption) override;
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);
  void Loaded() override;
  const core::PropertyTable& Properties() const override;

 protected:
  std::unique_ptr<IControlPeer> CreatePeer(Backend& backend, IWindowPeer& parent) override;
  void InitializePeer() override;
  void FontChanged() override;

 private:
  void FitText();
  ILabelPeer* LabelPeer() const { return static_cast<ILabelPeer*>(Peer()); }

  bool autoSize_ = true;
  bool transparent_ = false;
};

}  // namespace gui
