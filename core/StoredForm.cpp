// The reader of stored settings.
#include "core/StoredForm.h"

#include <algorithm>
#include <map>

namespace core {
namespace {

std::map<std::string, ComponentFactory>& Registry() {
  static std::map<std::string, ComponentFactory> registry;
  return registry;
}

TComponent* CreateByClassName(const std::string& className, TComponent* owner) {
  const auto found = Registry().find(className);
  if (found == Registry().end()) throw EStoredFormError("Class " + className + " not found");
  return found->second(owner);
}

// A reference setting waits until the whole form exists, since it may name a component
// that is stored further down.
struct Fixup {
  TComponent* component;
  const PropertyInfo* property;
  const StoredValue* value;
};

class FormReader {
 public:
  explicit FormReader(TComponent& root)
      : root_(root), context_{root.Methods(), [&root](const std::string& name) {
                                return name == root.Name() ? &root : root.FindComponent(name);
                              }} {}

  void Read(const StoredComponent& stored) {
    root_.SetLoading(true);
    Apply(root_, stored.properties);
    ReadChildren(root_, stored.children);
    loaded_.push_back(&root_);
    for (const Fixup& fixup : fixups_) fixup.property->write(*fixup.component, *fixup.value, context_);
    for (TComponent* component : loaded_) {
      component->SetLoading(false);
      component->Loaded();
    }
  }

 private:
  void Apply(TComponent& component, const std::vector<StoredProperty>& settings) {
    for (const auto& [property, value] : InDeclaredOrder(component, settings)) {
      if (property->isReference)
        fixups_.push_back({&component, property, value});
      else
        property->write(component, *value, context_);
    }
  }

  void ReadChildren(TComponent& parent, const std::vector<StoredComponent>& children) {
    for (const StoredComponent& stored : children) {
      TComponent* child = CreateByClassName(stored.className, &root_);
      child->SetName(stored.name);
      child->SetLoading(true);
      child->SetParentComponent(&parent);
      Apply(*child, stored.properties);
      loaded_.push_back(child);
      ReadChildren(*child, stored.children);
    }
  }

  static std::vector<std::pair<const PropertyInfo*, const StoredValue*>> InDeclaredOrder(
      const TComponent& component, const std::vector<StoredProperty>& settings) {
    const PropertyTable& table = component.Properties();
    std::vector<std::pair<int, const StoredProperty*>> indexed;
    for (const StoredProperty& setting : settings) {
      const int index = table.IndexOf(setting.name);
      if (index < 0)
        throw EStoredFormError("Error reading " + component.Name() + "." + setting.name + ": Property " +
                               setting.name + " does not exist");
      indexed.emplace_back(index, &setting);
    }
    std::stable_sort(indexed.begin(), indexed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::pair<const PropertyInfo*, const StoredValue*>> ordered;
    for (const auto& [index, setting] : indexed)
      ordered.emplace_back(&table.Declared()[static_cast<size_t>(index)], &setting->value);
    return ordered;
  }

  TComponent& root_;
  ReadContext context_;
  std::vector<TComponent*> loaded_;
  std::vector<Fixup> fixups_;
};

}  // namespace

void RegisterComponentClass(const std::string& className, ComponentFactory factory) {
  Registry()[className] = std::move(factory);
}

void ReadComponent(TComponent& root, const StoredComponent& stored) { FormReader(root).Read(stored); }

}  // namespace core
