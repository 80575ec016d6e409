// How the scripted system writes a call's arguments, and folds the names it compares.
#pragma once

#include <cctype>
#include <string>

namespace sys {
namespace scripted {

// Atom names and window texts compare without regard to case.
inline std::string Folded(const char* text) {
  std::string folded = text ? text : "";
  for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return folded;
}

inline std::string ArgText(const char* text) { return text ? '"' + std::string(text) + '"' : "null"; }
template <class Integer>
std::string ArgText(Integer value) {
  return std::to_string(value);
}

}  // namespace scripted
}  // namespace sys
