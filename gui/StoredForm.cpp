// The reader of stored settings.
#include "gui/StoredForm.h"

#include <algorithm>
#include <map>

namespace gui {
namespace {

std::map<std::string, ComponentFactory>& Registry() {
  static std::map<std::string, ComponentFactory> registry;
  return registry;
}

TComponent* CreateByClassName(const std::string& className, TComponent* owner) {
  const auto found = Registry().find(className);
  if (found == Registry().end()) throw EReadError("Class " + className + " not found");
  return found->second(owner);
}

void ReadChildren(TComponent& root, TComponent& parent, const std::vector<StoredComponent>& children,
                  std::vector<TComponent*>& loaded) {
  for (const StoredComponent& stored : children) {
    TComponent* child = CreateByClassName(stored.className, &root);
    child->SetName(stored.name);
    child->SetLoading(true);
    child->SetParentComponent(&parent);
    ApplyStoredSettings(*child, stored.properties, root.Methods());
    loaded.push_back(child);
    ReadChildren(root, *child, stored.children, loaded);
  }
}

}  // namespace

void RegisterComponentClass(const std::string& className, ComponentFactory factory) {
  Registry()[className] = std::move(factory);
}

void ApplyStoredSettings(TComponent& component, const std::vector<StoredProperty>& settings,
                         const MethodTable& methods) {
  const PropertyTable& table = component.Properties();
  std::vector<std::pair<int, const StoredProperty*>> ordered;
  for (const StoredProperty& setting : settings) {
    const int index = table.IndexOf(setting.name);
    if (index < 0)
      throw EReadError("Error reading " + component.Name() + "." + setting.name + ": Property " +
                       setting.name + " does not exist");
    ordered.emplace_back(index, &setting);
  }
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [index, setting] : ordered)
    table.Declared()[static_cast<size_t>(index)].write(component, setting->value, methods);
}

void ReadComponent(TComponent& root, const StoredComponent& stored) {
  std::vector<TComponent*> loaded;
  root.SetLoading(true);
  ApplyStoredSettings(root, stored.properties, root.Methods());
  ReadChildren(root, root, stored.children, loaded);
  loaded.push_back(&root);
  for (TComponent* component : loaded) {
    component->SetLoading(false);
    component->Loaded();
  }
}

std::vector<StoredProperty> StoredSettingsOf(const TComponent& component) {
  std::vector<StoredProperty> settings;
  for (const PropertyInfo& info : component.Properties().Declared()) {
    if (!info.read) continue;
    std::optional<StoredValue> value = info.read(component);
    if (!value || (info.storedDefault && *value == *info.storedDefault)) continue;
    settings.push_back({info.name, std::move(*value)});
  }
  return settings;
}

}  // namespace gui
