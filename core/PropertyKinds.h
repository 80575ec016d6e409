// Builders for published properties: plain values, enumerations by their values' names,
// events, references to other components, and settings kept for the stored form only.
// Accessors are anything callable on the component: a member function (&T::Caption,
// &T::SetCaption) or a lambda for a value held in a part (c.Font().Color()).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Component.h"
#include "core/Properties.h"

namespace core {

template <class Class, class Value, class Get, class Set>
PropertyInfo ValueProperty(std::string name, Get get, Set set,
                           std::optional<Value> storedDefault = std::nullopt) {
  PropertyInfo info;
  info.write = [set, name](TComponent& c, const StoredValue& v, const ReadContext&) {
    std::invoke(set, static_cast<Class&>(c), StoredAs<Value>(v, name));
  };
  info.read = [get](const TComponent& c) -> std::optional<StoredValue> {
    return StoredValue(Value(std::invoke(get, static_cast<const Class&>(c))));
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

// An enumeration stored by the names of its values, listed in value order.
template <class Class, class Enum, class Get, class Set>
PropertyInfo EnumProperty(std::string name, Get get, Set set, std::vector<std::string> names,
                          std::optional<Enum> storedDefault = std::nullopt) {
  PropertyInfo info;
  info.write = [set, name, names](TComponent& c, const StoredValue& v, const ReadContext&) {
    std::invoke(set, static_cast<Class&>(c),
                static_cast<Enum>(IndexOfName(names, StoredAs<Identifier>(v, name).name, name)));
  };
  info.read = [get, names](const TComponent& c) -> std::optional<StoredValue> {
    return StoredValue(
        Identifier{names.at(static_cast<size_t>(std::invoke(get, static_cast<const Class&>(c))))});
  };
  if (storedDefault)
    info.storedDefault = StoredValue(Identifier{names.at(static_cast<size_t>(*storedDefault))});
  info.name = std::move(name);
  return info;
}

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
    std::invoke(
        set, static_cast<Class&>(c),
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
    if (!found) throw EStoredFormError("Invalid property value for " + name + ": " + target);
    std::invoke(set, static_cast<Class&>(c), found);
  };
  info.read = [get](const TComponent& c) -> std::optional<StoredValue> {
    const TComponent* target = std::invoke(get, static_cast<const Class&>(c));
    if (!target) return std::nullopt;
    return StoredValue(ComponentRef{target->Name()});
  };
  info.name = std::move(name);
  info.isReference = true;
  return info;
}

}  // namespace core
