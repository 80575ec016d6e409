// Contract case of the notification area.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/contract/SystemCase.h"

namespace contract {
namespace {

TEST_F(SystemCase, AnIconIsAddedOnceThenChangedAndRemoved) {
  gui::TForm& form = world.OpenForm();
  sys::NotifyIconData data{88, form.Handle(), 7, sys::NifMessage | sys::NifTip, sys::WmUser + 1,
                           0,  "Contract"};
  EXPECT_FALSE(system().Shell_NotifyIconA(sys::NimModify, &data)) << "nothing to change yet";
  EXPECT_TRUE(system().Shell_NotifyIconA(sys::NimAdd, &data));
  EXPECT_FALSE(system().Shell_NotifyIconA(sys::NimAdd, &data)) << "added once";
  std::strcpy(data.szTip, "Changed");
  EXPECT_TRUE(system().Shell_NotifyIconA(sys::NimModify, &data));
  EXPECT_TRUE(system().Shell_NotifyIconA(sys::NimDelete, &data));
  EXPECT_FALSE(system().Shell_NotifyIconA(sys::NimDelete, &data)) << "removed once";
  world.CloseForm();
}

}  // namespace
}  // namespace contract
