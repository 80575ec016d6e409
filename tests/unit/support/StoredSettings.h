// What storing a component would keep of its settings: the other half of the stored form,
// which the program never writes. Tests read it to see each class's declared stored defaults.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "core/StoredForm.h"

namespace gui {

// The settings in declared order, each left out while it holds its stored default.
inline std::vector<core::StoredProperty> StoredSettingsOf(const core::TComponent& component) {
  std::vector<core::StoredProperty> settings;
  for (const core::PropertyInfo& info : component.Properties().Declared()) {
    if (!info.read) continue;
    std::optional<core::StoredValue> value = info.read(component);
    if (!value || (info.storedDefault && *value == *info.storedDefault)) continue;
    settings.push_back({info.name, std::move(*value)});
  }
  return settings;
}

}  // namespace gui
