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
TSet<Enum> SetFromNames(const IdentifierSet& stored, const std::vector<std::string>& names, const std::string& property) {
  TSet<Enum> set;
  for (const std::string& member : stored.names) set.Include(static_cast<Enum>(IndexOfName(names, member, property)));
  return set;
}

template <class Enum>
IdentifierSet NamesOfSet(TSet<Enum> set, const std::vector<std::string>& names) {
  IdentifierSet stored;
  for (size_t i = 0; i < names.size(); ++i)
    if (set.Contains(static_cast<Enum>(i))) stored.names.push_back(names[i]);
  return stored;
}

template <class Class, class Enum, class Get, class Set>
PropertyInfo SetProperty(std::string name, Get get, Set set, std::vector<std::string> names,
                         std::optional<TSet<Enum>> storedDefault = std::nullopt) {
  PropertyInfo info;
  info.write = [set, name, names](TComponent& c, const StoredValue& v, const ReadContext&) {
    std::invoke(set, static_cast<Class&>(c), SetFromNames<Enum>(StoredAs<IdentifierSet>(v, name), names, name));
  };
  info.read = [get, names](const TComponent& c) -> std::optional<StoredValue> {
    return StoredValue(NamesOfSet(std::invoke(get, static_cast<const Class&>(c)), names));
  };
  if (storedDefault) info.storedDefault = StoredValue(NamesOfSet(*storedDefault, names));
  info.name = std::move(name);
  return info;
}

// A colour stored as a number or by its name (clWhite, clBtnFace ...).
TColor ColorFromStored(const StoredValue& stored, const std::string& property);
StoredValue StoredColor(TColor color);

template <class Class, class Get, class Set>
PropertyInfo ColorProperty(std::string name, Get get, Set set, std::optional<TColor> storedDefault = std::nullopt) {
  PropertyInfo info;
  info.write = [set, name](TComponent& c, const StoredValue& v, const ReadContext&) {
    std::invoke(set, static_cast<Class&>(c), ColorFromStored(v, name));
  };
  info.read = [get](const TComponent& c) -> std::optional<StoredValue> {
    return StoredColor(std::invoke(get, static_cast<const Class&>(c)));
  };
  if (storedDefault) info.storedDefault = StoredColor(*storedDefault);
  info.name = std::move(name);
  return info;
}

// A character set stored as a number or by its name (DEFAULT_CHARSET ...).
int CharsetFromStored(const StoredValue& stored, const std::string& property);

}  // namespace gui
