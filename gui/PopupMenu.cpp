// Popup menus: the items in their order, shown by the backend, the chosen one clicked.
#include "gui/PopupMenu.h"

#include <algorithm>

#include "core/PropertyKinds.h"
#include "gui/Application.h"
#include "gui/backend/Backend.h"

namespace gui {

TMenuItem::TMenuItem(core::TComponent* owner) : core::TComponent(owner) {}

TMenuItem::~TMenuItem() {
  if (menu_) menu_->Remove(this);
}

void TMenuItem::Click() {
  if (onClick_) onClick_(this);
}

void TMenuItem::SetParentComponent(core::TComponent* parent) {
  if (auto* menu = dynamic_cast<TPopupMenu*>(parent)) menu->Add(this);
}

const core::PropertyTable& TMenuItem::Properties() const {
  using C = TMenuItem;
  static const core::PropertyTable table =
      core::PropertyTable()
          .Inherit(core::TComponent::Properties())
          .Add(core::ValueProperty<C, std::string>("Caption", &C::Caption, &C::SetCaption, std::string()))
          .Add(core::ValueProperty<C, bool>("Enabled", &C::Enabled, &C::SetEnabled, true))
          .Add(core::EventProperty<C, TNotifyEvent>("OnClick", &C::SetOnClick));
  return table;
}

TPopupMenu::TPopupMenu(core::TComponent* owner) : core::TComponent(owner) {}

TPopupMenu::~TPopupMenu() {
  for (TMenuItem* item : items_) item->menu_ = nullptr;
}

void TPopupMenu::Add(TMenuItem* item) {
  if (item->menu_) item->menu_->Remove(item);
  items_.push_back(item);
  item->menu_ = this;
}

void TPopupMenu::Remove(TMenuItem* item) {
  items_.erase(std::remove(items_.begin(), items_.end(), item), items_.end());
  item->menu_ = nullptr;
}

void TPopupMenu::Popup(int screenX, int screenY) {
  std::vector<MenuEntry> entries;
  for (const TMenuItem* item : items_) entries.push_back({item->Caption(), item->Enabled()});
  const int chosen =
      ActiveBackend().TrackPopupMenu(entries, screenX, screenY, Application ? Application->Handle() : 0);
  if (chosen < 0 || chosen >= Count()) return;
  TMenuItem* item = items_[static_cast<size_t>(chosen)];
  if (item->Enabled() && !item->IsLine()) item->Click();
}

}  // namespace gui
