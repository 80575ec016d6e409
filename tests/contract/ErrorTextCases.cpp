// Contract case of the system's texts for the error codes the program reports.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "tests/contract/SystemCase.h"

namespace contract {
namespace {

// Every code the program puts in front of the user has the system's own words, in the user's
// language. The English words are those of the System Error Codes pages. A host of another
// language need not carry the English texts at all (they come with a language pack), so
// there the case asks the system for the code's text in the user's language by name and holds
// the program's call to it.
TEST_F(SystemCase, EveryReportedErrorCodeHasItsSystemText) {
  constexpr const char* Page = "System Error Codes (0-499)";
  constexpr const char* Brief = "Wine's message table words each code briefly";
  const std::pair<std::uint32_t, WineException<const char*>> texts[] = {
      {2, {{"The system cannot find the file specified.", Page}, "File not found.", Brief}},
      {5, {{"Access is denied.", Page}, "Access denied.", Brief}},
      {6, {{"The handle is invalid.", Page}, "Invalid handle.", Brief}},
      {32,
       {{"The process cannot access the file because it is being used by another process.", Page},
        "Sharing violation.",
        Brief}},
      {80, {{"The file exists.", Page}, "File exists.", Brief}},
      {87, {{"The parameter is incorrect.", Page}, "Invalid parameter.", Brief}},
      {112, {{"There is not enough space on the disk.", Page}, "Disk full.", Brief}},
      {183, {{"Cannot create a file when that file already exists.", Page}, "File already exists.", Brief}},
  };
  const std::pair<std::uint32_t, Documented<const char*>> worded[] = {
      {1400, {"Invalid window handle.", "System Error Codes (1300-1699)"}},
  };
  const auto holds = [&](std::uint32_t code, const char* english) {
    char buffer[256] = {};
    const std::uint32_t length = system().FormatMessageA(code, buffer, sizeof buffer);
    const std::string given(buffer, length);
    if (const std::optional<std::string> local = world.TextInUserLanguage(code)) {
      EXPECT_FALSE(local->empty()) << code;
      EXPECT_EQ(given, *local) << code;
    } else {
      EXPECT_EQ(given, std::string(english) + "\r\n") << code;
    }
  };
  for (const auto& [code, text] : texts) holds(code, world.Expected(text));
  for (const auto& [code, text] : worded) holds(code, world.Expected(text));
}

}  // namespace
}  // namespace contract
