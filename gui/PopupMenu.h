// A context menu and its items. Items read from a stored form join the menu they are stored
// in; a caption of "-" makes a separator line.
#pragma once

#include <string>
#include <vector>

#include "core/Component.h"
#include "gui/Events.h"

namespace gui {

class TPopupMenu;

class TMenuItem : public core::TComponent {
 public:
  explicit TMenuItem(core::TComponent* owner);
  ~TMenuItem() override;

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption) { caption_ = std::move(caption); }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool IsLine() const { return caption_ == "-"; }
  const TNotifyEvent& OnClick() const { return onClick_; }
  void SetOnClick(TNotifyEvent handler) { onClick_ = std::move(handler); }
  // Raises OnClick with the item as Sender.
  void Click();

  TPopupMenu* Menu() const { return menu_; }
  void SetParentComponent(core::TComponent* parent) override;
  const core::PropertyTable& Properties() const override;

 private:
  friend class TPopupMenu;
  TPopupMenu* menu_ = nullptr;
  std::string caption_;
  bool enabled_ = true;
  TNotifyEvent onClick_;
};

class TPopupMenu : public core::TComponent {
 public:
  explicit TPopupMenu(core::TComponent* owner);
  ~TPopupMenu() override;

  int Count() const { return static_cast<int>(items_.size()); }
  TMenuItem* Items(int index) const { return items_.at(static_cast<size_t>(index)); }
  void Add(TMenuItem* item);
  void Remove(TMenuItem* item);
  // Shows the menu at a screen position and runs the chosen item's OnClick.
  void Popup(int screenX, int screenY);

 private:
  std::vector<TMenuItem*> items_;  // owned by their owner, not by the menu
};

}  // namespace gui
