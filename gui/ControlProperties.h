// Builders for the published properties that only the controls have: sets of flags by their
// members' names, colours by name or number, character sets.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/PropertyKinds.h"
#include "gui/Types.h"

namespace gui {

template <class Enum>
TSet<Enum> SetFromNames(const core::IdentifierSet& stored, const std::vector<std::string>& names,
                        const std::string& property) {
  TSet<Enum> set;
  for (const std::string& member : stored.names)
    set.Include(static_cast<Enum>(core::IndexOfName(names, member, property)));
  return set;
}

template <class Enum>
core::IdentifierSet NamesOfSet(TSet<Enum> set, const std::vector<std::string>& names) {
  core::IdentifierSet stored;
  for (size_t i = 0; i < names.size(); ++i)
    if (set.Contains(static_cast<Enum>(i))) stored.names.push_back(names[i]);
  return stored;
}

template <class Class, class Enum, class Get, class Set>
core::PropertyInfo SetProperty(std::string name, Get get, Set set, std::vector<std::string> names,
                               std::optional<TSet<Enum>> storedDefault = std::nullopt) {
  core::PropertyInfo info;
  info.write = [set, name, names](core::TComponent& c, const core::StoredValue& v, const core::ReadContext&) {
    std::invoke(set, static_cast<Class&>(c),
                SetFromNames<Enum>(core::StoredAs<core::IdentifierSet>(v, name), names, name));
  };
  info.read = [get, names](const core::TComponent& c) -> std::optional<core::StoredValue> {
    return core::StoredValue(NamesOfSet(std::invoke(get, static_cast<const Class&>(c)), names));
  };
  if (storedDefault) info.storedDefault = core::StoredValue(NamesOfSet(*storedDefault, names));
  info.name = std::move(name);
  return info;
}

// A colour stored as a number or by its name (clWhite, clBtnFace ...).
TColor ColorFromStored(const core::StoredValue& stored, const std::string& property);
core::StoredValue StoredColor(TColor color);

template <class Class, class Get, class Set>
core::PropertyInfo ColorProperty(std::string name, Get get, Set set,
                                 std::optional<TColor> storedDefault = std::nullopt) {
  core::PropertyInfo info;
  info.write = [set, name](core::TComponent& c, const core::StoredValue& v, const core::ReadContext&) {
    std::invoke(set, static_cast<Class&>(c), ColorFromStored(v, name));
  };
  info.read = [get](const core::TComponent& c) -> std::optional<core::StoredValue> {
    return StoredColor(std::invoke(get, static_cast<const Class&>(c)));
  };
  if (storedDefault) info.storedDefault = StoredColor(*storedDefault);
  info.name = std::move(name);
  return info;
}

// A character set stored as a number or by its name (DEFAULT_CHARSET ...).
int CharsetFromStored(const core::StoredValue& stored, const std::string& property);

}  // namespace gui
