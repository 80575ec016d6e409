// Published properties and methods: what a stored form can set on a component, in the
// order the class declares them, and the handlers its event settings can name.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace core {

class TComponent;

struct Identifier {  // an enumeration value by name, e.g. unu or bsSingle
  std::string name;
  bool operator==(const Identifier& other) const { return name == other.name; }
};
struct IdentifierSet {  // a set by its members' names, e.g. [akLeft, akBottom]
  std::vector<std::string> names;
  bool operator==(const IdentifierSet& other) const { return names == other.names; }
};
struct MethodName {  // an event bound to a published method of the form being read
  std::string name;
  bool operator==(const MethodName& other) const { return name == other.name; }
};
struct ComponentRef {  // another component of the form being read, by name
  std::string name;
  bool operator==(const ComponentRef& other) const { return name == other.name; }
};
using StringLines = std::vector<std::string>;

using StoredValue = std::variant<bool, std::int32_t, std::string, Identifier, IdentifierSet, MethodName,
                                 ComponentRef, StringLines>;

class EStoredFormError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a stored setting can name besides values: the form's published methods and its
// components.
class MethodTable;
using ComponentLookup = std::function<TComponent*(const std::string& name)>;

class MethodTable {
 public:
  template <class Signature>
  void Publish(std::string name, std::function<Signature> method) {
    methods_.emplace_back(std::move(name), std::move(method));
  }
  template <class Signature>
  std::function<Signature> Find(const std::string& name) const {
    for (const auto& [published, method] : methods_)
      if (published == name) {
        if (const auto* typed = std::any_cast<std::function<Signature>>(&method)) return *typed;
        throw EStoredFormError("Method " + name + " does not fit the event");
      }
    throw EStoredFormError("Method " + name + " not found");
  }

 private:
  std::vector<std::pair<std::string, std::any>> methods_;
};

struct ReadContext {
  const MethodTable& methods;
  ComponentLookup findComponent;
};

// A published property as its class declares it, once: how a stored setting is applied, and
// how its value reads and the stored default it declares. The program only applies settings;
// the value and the default are kept with the declaration all the same, so that what a class
// declares can be read off its own table (the tests do, through StoredSettingsOf in
// tests/unit/support) instead of a copy that could drift from it.
struct PropertyInfo {
  std::string name;
  std::function<void(TComponent&, const StoredValue&, const ReadContext&)> write;
  std::function<std::optional<StoredValue>(const TComponent&)> read;  // unset for events
  std::optional<StoredValue> storedDefault;  // a value equal to it is left out when storing
  bool isReference = false;
};

template <class Value>
Value StoredAs(const StoredValue& stored, const std::string& property) {
  if (const auto* value = std::get_if<Value>(&stored)) return *value;
  throw EStoredFormError("Invalid property value for " + property);
}

class PropertyTable {
 public:
  PropertyTable() = default;

  PropertyTable& Add(PropertyInfo info) {
    declared_.push_back(std::move(info));
    return *this;
  }
  // A derived class that changes an inherited property's default keeps its place.
  PropertyTable& Replace(PropertyInfo info) {
    const int index = IndexOf(info.name);
    if (index < 0) return Add(std::move(info));
    declared_[static_cast<size_t>(index)] = std::move(info);
    return *this;
  }
  // The base class's properties come first, as a derived class declares after its base.
  PropertyTable& Inherit(const PropertyTable& base) {
    declared_.insert(declared_.begin(), base.declared_.begin(), base.declared_.end());
    return *this;
  }

  const std::vector<PropertyInfo>& Declared() const { return declared_; }
  int IndexOf(const std::string& name) const {
    for (size_t i = 0; i < declared_.size(); ++i)
      if (declared_[i].name == name) return static_cast<int>(i);
    return -1;
  }

 private:
  std::vector<PropertyInfo> declared_;
};

}  // namespace core
