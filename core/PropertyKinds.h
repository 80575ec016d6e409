// Builders for the published properties of the controls: plain values through accessors,
// sets and enumerations by their members' names, colours by name or number, events and
// references to other components.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Properties.h"
#include "gui/Types.h"

namespace gui {

template <class Class, class Value, class Get, class Set>
PropertyInfo ValueProperty(std::string name, Get get, Set set, std::optional<Value> storedDefault = std::nullopt) {
  PropertyInfo info;
  info.write = [set, name](TComponent& c, const StoredValue& v, const ReadContext&) {
    set(static_cast<Class&>(c), StoredAs<Value>(v, name));
  };
  info.read = [get](const TComponent& c) -> std::optional<StoredValue> {
    return StoredValue(Value(get(static_cast<const Class&>(c))));
  };
  if (storedDefault) info.storedDefault = StoredValue(*storedDefault);
  info.name = std::move(name);
  return info;
}

// A setting kept for the stored form only: the value is accepted and has no effect here.
inline PropertyInfo StoredOnlyProperty(std::string name) {
  PropertyInfo info;
  info.write = [](TComponent&, const StoredValue&, const ReadContext&) {};
  info.name = std::move(name);
  return info;
}

// The index of name in names, as the stored forms' enumeration values.
int IndexOfName(const std::vector<std::string>& names, const std::string& name, const std::string& property);

template <class Class, class Enum, class Get, class Set>
PropertyInfo EnumProperty(std::string name, Get get, Set set, std::vector<std::string> names,
                          std::optional<Enum> storedDefault = std::nullopt) {
  PropertyInfo info;
  info.write = [set, name, names](TComponent& c, const StoredValue& v, const ReadContext&) {
    set(static_cast<Class&>(c), static_cast<Enum>(IndexOfName(names, StoredAs<Identifier>(v, name).name, name)));
  };
  info.read = [get, names](const TComponent& c) -> std::optional<StoredValue> {
    return StoredValue(Identifier{names.at(static_cast<size_t>(get(static_cast<const Class&>(c))))});
  };
  if (storedDefault) info.storedDefault = StoredValue(Identifier{names.at(static_cast<size_t>(*storedDefault))});
  info.name = std::move(name);
  return info;
}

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
    set(static_cast<Class&>(c), SetFromNames<Enum>(StoredAs<IdentifierSet>(v, name), names, name));
  };
  info.read = [get, names](const TComponent& c) -> std::optional<StoredValue> {
    return StoredValue(NamesOfSet(get(static_cast<const Class&>(c)), names));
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
    set(static_cast<Class&>(c), ColorFromStored(v, name));
  };
  info.read = [get](const TComponent& c) -> std::optional<StoredValue> {
    return StoredColor(get(static_cast<const Class&>(c)));
  };
  if (storedDefault) info.storedDefault = StoredColor(*storedDefault);
  info.name = std::move(name);
  return info;
}

// A character set stored as a number or by its name (DEFAULT_CHARSET ...).
int CharsetFromStored(const StoredValue& stored, const std::string& property);

template <class Event>
struct SignatureOf;
template <class Signature>
struct SignatureOf<std::function<Signature>> {
  using type = Signature;
};

// An event bound to the published method of the form that the stored setting names.
template <class Class, class Event, class Set>
PropertyInfo EventProperty(std::string name, Set set) {
  PropertyInfo info;
  info.write = [set, name](TComponent& c, const StoredValue& v, const ReadContext& context) {
    set(static_cast<Class&>(c),
        Event(context.methods.Find<typename SignatureOf<Event>::type>(StoredAs<MethodName>(v, name).name)));
  };
  info.name = std::move(name);
  return info;
}

// A reference to another component of the form; resolved once every component exists.
template <class Class, class Target, class Get, class Set>
PropertyInfo ReferenceProperty(std::string name, Get get, Set set) {
  PropertyInfo info;
  info.write = [set, name](TComponent& c, const StoredValue& v, const ReadContext& context) {
    const std::string& target = StoredAs<ComponentRef>(v, name).name;
    auto* found = dynamic_cast<Target*>(context.findComponent(target));
    if (!found) throw EReadError("Invalid property value for " + name + ": " + target);
    set(static_cast<Class&>(c), found);
  };
  info.read = [get](const TComponent& c) -> std::optional<StoredValue> {
    const TComponent* target = get(static_cast<const Class&>(c));
    if (!target) return std::nullopt;
    return StoredValue(ComponentRef{NameOf(*target)});
  };
  info.name = std::move(name);
  info.isReference = true;
  return info;
}

}  // namespace gui
