// The string list: order and duplicates kept, membership by exact text, through growth and
// clearing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/StringList.h"

namespace {

TEST(StringList, KeepsOrderAndDuplicatesAndTellsMembershipByExactText) {
  core::TStringList list;
  for (const char* text : {"3", "1", "3", "10"}) list.Add(text);
  EXPECT_EQ(list.Strings(), (std::vector<std::string>{"3", "1", "3", "10"}));
  EXPECT_EQ(list.Count(), 4);
  EXPECT_TRUE(list.Contains("3"));
  EXPECT_TRUE(list.Contains("10"));
  for (const char* absent : {"", "0", "03", "3 ", "100"}) EXPECT_FALSE(list.Contains(absent)) << absent;
}

TEST(StringList, FindsEveryTextOfALargeListAndNothingAfterClear) {
  core::TStringList list;
  for (std::uint32_t id = 0; id < 50000; ++id) list.Add(std::to_string(id * 7u + 2147483648u));
  for (std::uint32_t id = 0; id < 50000; ++id) {
    ASSERT_TRUE(list.Contains(std::to_string(id * 7u + 2147483648u))) << id;
    ASSERT_FALSE(list.Contains(std::to_string(id * 7u + 2147483649u))) << id;
  }
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_FALSE(list.Contains("2147483648"));
  list.Add("2147483655");
  EXPECT_TRUE(list.Contains("2147483655"));
  EXPECT_FALSE(list.Contains("2147483648"));
}

}  // namespace
