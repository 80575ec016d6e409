// The component base.
#include "core/Component.h"

#include <algorithm>

namespace core {

TComponent::TComponent(TComponent* owner) : owner_(owner) {
  if (owner_) owner_->InsertComponent(this);
}

TComponent::~TComponent() {
  NotifyDestruction();
  DestroyComponents();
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

void TComponent::FreeNotification(TComponent* other) {
  if (!other || other == this) return;
  if (std::find(linked_.begin(), linked_.end(), other) == linked_.end()) linked_.push_back(other);
  if (std::find(other->linked_.begin(), other->linked_.end(), this) == other->linked_.end())
    other->linked_.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* other) {
  if (!other) return;
  linked_.erase(std::remove(linked_.begin(), linked_.end(), other), linked_.end());
  other->linked_.erase(std::remove(other->linked_.begin(), other->linked_.end(), this), other->linked_.end());
}

void TComponent::Notification(TComponent*) {}

void TComponent::DestroyComponents() {
  while (!components_.empty()) {
    TComponent* last = components_.back();
    components_.pop_back();
    last->owner_ = nullptr;
    delete last;
  }
}

void TComponent::NotifyDestruction() {
  while (!linked_.empty()) {
    TComponent* other = linked_.back();
    RemoveFreeNotification(other);
    other->Notification(this);
  }
}

void TComponent::InsertComponent(TComponent* component) {
  components_.push_back(component);
  if (designing_) component->SetDesigning(true);
}

void TComponent::RemoveComponent(TComponent* component) {
  components_.erase(std::remove(components_.begin(), components_.end(), component), components_.end());
}

}  // namespace core
