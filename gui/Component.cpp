// The component base.
#include "gui/Component.h"

#include <algorithm>

namespace gui {

const std::string& NameOf(const TComponent& component) { return component.Name(); }

TComponent::TComponent(TComponent* owner) : owner_(owner) {
  if (owner_) owner_->InsertComponent(this);
}

TComponent::~TComponent() {
  while (!components_.empty()) {
    TComponent* last = components_.back();
    components_.pop_back();
    last->owner_ = nullptr;
    delete last;
  }
  if (owner_) owner_->RemoveComponent(this);
}

void TComponent::SetDesigning(bool designing) {
  designing_ = designing;
  for (TComponent* owned : components_) owned->SetDesigning(designing);
}

void TComponent::Loaded() {}

void TComponent::SetParentComponent(TComponent*) {}

TComponent* TComponent::FindComponent(const std::string& name) const {
  for (TComponent* owned : components_)
    if (owned->name_ == name) return owned;
  return nullptr;
}

const PropertyTable& TComponent::Properties() const {
  static const PropertyTable none;
  return none;
}

const MethodTable& TComponent::Methods() const {
  static const MethodTable none;
  return none;
}

void TComponent::InsertComponent(TComponent* component) {
  components_.push_back(component);
  if (designing_) component->SetDesigning(true);
}

void TComponent::RemoveComponent(TComponent* component) {
  components_.erase(std::remove(components_.begin(), components_.end(), component), components_.end());
}

}  // namespace gui
