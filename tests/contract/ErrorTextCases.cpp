// Contract case of the system's texts for the error codes the program reports.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "tests/contract/SystemCase.h"

namespace contract {
namespace {

// Every code the program puts in front of the user has the system's own words.
TEST_F(SystemCase, EveryReportedErrorCodeHasItsSystemText) {
  constexpr const char* Brief = "Wine exception: its message table words each code briefly";
  const std::pair<std::uint32_t, Documented<std::string>> texts[] = {
      {2, {"The system cannot find the file specified.", "File not found.", Brief}},
      {5, {"Access is denied.", "Access denied.", Brief}},
      {6, {"The handle is invalid.", "Invalid handle.", Brief}},
      {32,
       {"The process cannot access the file because it is being used by another process.",
        "Sharing violation.", Brief}},
      {80, {"The file exists.", "File exists.", Brief}},
      {87, {"The parameter is incorrect.", "Invalid parameter.", Brief}},
      {112, {"There is not enough space on the disk.", "Disk full.", Brief}},
      {183, {"Cannot create a file when that file already exists.", "File already exists.", Brief}},
  };
  for (const auto& [code, text] : texts) {
    char buffer[256] = {};
    const std::uint32_t length = system().FormatMessageA(code, buffer, sizeof buffer);
    EXPECT_EQ(std::string(buffer, length), world.Expected(text) + "\r\n") << code;
  }
}

}  // namespace
}  // namespace contract
