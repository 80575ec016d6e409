// Stored settings of a form and its components, and the reader that applies them: each
// component is created by its class name, its settings go in the order its class declares
// them, and every component read gets Loaded once the whole form is in.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Component.h"

namespace core {

struct StoredProperty {
  std::string name;
  StoredValue value;
};

struct StoredComponent {
  std::string className;
  std::string name;
  std::vector<StoredProperty> properties;
  std::vector<StoredComponent> children;  // created owned by the root, parented to this one
};

using ComponentFactory = std::function<TComponent*(TComponent* owner)>;

void RegisterComponentClass(const std::string& className, ComponentFactory factory);

template <class Component>
void RegisterComponentClass(const std::string& className) {
  RegisterComponentClass(className, [](TComponent* owner) -> TComponent* { return new Component(owner); });
}

// Applies stored's settings to root, creates its children owned by root (each parented to
// the component it is stored in), resolves references to components, then calls Loaded on
// every child in creation order and on root last.
void ReadComponent(TComponent& root, const StoredComponent& stored);

// The owned component of that name and class, for a form binding its fields after reading.
template <class Component>
Component& FindOwned(const TComponent& owner, const std::string& name) {
  if (auto* found = dynamic_cast<Component*>(owner.FindComponent(name))) return *found;
  throw EStoredFormError("Component " + name + " not found");
}

}  // namespace core
