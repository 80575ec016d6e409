// Names of enumeration values in stored settings.
#include "core/PropertyKinds.h"

namespace core {

int IndexOfName(const std::vector<std::string>& names, const std::string& name, const std::string& property) {
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  throw EStoredFormError("Invalid property value for " + property);
}

}  // namespace core
