// Names of colours and character sets in stored settings.
#include "gui/ControlProperties.h"

#include <utility>

namespace gui {
namespace {

const std::vector<std::pair<std::string, TColor>>& ColorNames() {
  static const std::vector<std::pair<std::string, TColor>> names = {
      {"clBlack", clBlack},     {"clMaroon", clMaroon},   {"clGreen", clGreen},
      {"clOlive", clOlive},     {"clNavy", clNavy},       {"clPurple", clPurple},
      {"clTeal", clTeal},       {"clGray", clGray},       {"clSilver", clSilver},
      {"clRed", clRed},         {"clLime", clLime},       {"clYellow", clYellow},
      {"clBlue", clBlue},       {"clFuchsia", clFuchsia}, {"clAqua", clAqua},
      {"clWhite", clWhite},     {"clWindow", clWindow},   {"clWindowText", clWindowText},
      {"clBtnFace", clBtnFace}, {"clBtnText", clBtnText}};
  return names;
}

const std::vector<std::pair<std::string, int>>& CharsetNames() {
  static const std::vector<std::pair<std::string, int>> names = {
      {"ANSI_CHARSET", 0}, {"DEFAULT_CHARSET", 1}, {"SYMBOL_CHARSET", 2}, {"OEM_CHARSET", 255}};
  return names;
}

template <class Value>
Value ByName(const std::vector<std::pair<std::string, Value>>& names, const std::string& name,
             const std::string& property) {
  for (const auto& [known, value] : names)
    if (known == name) return value;
  throw core::EStoredFormError("Invalid property value for " + property);
}

template <class Value>
Value NumberOrName(const core::StoredValue& stored, const std::vector<std::pair<std::string, Value>>& names,
                   const std::string& property) {
  if (const auto* number = std::get_if<std::int32_t>(&stored)) return static_cast<Value>(*number);
  return ByName(names, core::StoredAs<core::Identifier>(stored, property).name, property);
}

}  // namespace

TColor ColorFromStored(const core::StoredValue& stored, const std::string& property) {
  return NumberOrName(stored, ColorNames(), property);
}

core::StoredValue StoredColor(TColor color) {
  for (const auto& [name, value] : ColorNames())
    if (value == color) return core::Identifier{name};
  return color;
}

int CharsetFromStored(const core::StoredValue& stored, const std::string& property) {
  return NumberOrName(stored, CharsetNames(), property);
}

}  // namespace gui
