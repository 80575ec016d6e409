// Contract case of the global atom table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "tests/contract/SystemCase.h"

namespace contract {
namespace {

TEST_F(SystemCase, AnAtomCountsItsReferencesWhateverTheCase) {
  const std::string name = std::string("OnlyOneContract ") + world.Name();
  EXPECT_EQ(system().GlobalFindAtomA(name.c_str()), 0) << "not added yet";
  const sys::Atom atom = system().GlobalAddAtomA(name.c_str());
  ASSERT_NE(atom, 0);
  EXPECT_EQ(system().GlobalAddAtomA(name.c_str()), atom);
  std::string upper = name;
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  EXPECT_EQ(system().GlobalFindAtomA(upper.c_str()), atom);
  EXPECT_EQ(system().GlobalDeleteAtom(atom), 0) << "deleted once";
  EXPECT_EQ(system().GlobalFindAtomA(name.c_str()), atom) << "one reference left";
  EXPECT_EQ(system().GlobalDeleteAtom(atom), 0);
  EXPECT_EQ(system().GlobalFindAtomA(name.c_str()), 0);
  // Windows: "If the function fails, the return value is the nAtom parameter."
  EXPECT_EQ(system().GlobalDeleteAtom(atom), atom) << "gone";
}

}  // namespace
}  // namespace contract
