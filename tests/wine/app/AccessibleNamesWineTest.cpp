// What a screen reader reads of the real program through the platform's accessibility
// interface: a name for every control of the main window, the trees and memos included, and
// the About dialog's title and lines, which it paints.
#include <windows.h>
#include <commctrl.h>
#include <oleacc.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/wine/support/TarmelonWindow.h"

namespace {

using winetest::ClickCentre;
using winetest::FindTopLevel;
using winetest::TarmelonWindow;
using winetest::WaitFor;

// The Name property of the window's client object, as a screen reader asks for it; a note
// in place of the name when there is none.
std::string AccessibleName(HWND window) {
  IAccessible* object = nullptr;
  if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                        reinterpret_cast<void**>(&object))) ||
      !object)
    return "(no accessible object)";
  VARIANT self;
  VariantInit(&self);
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR name = nullptr;
  const HRESULT result = object->get_accName(self, &name);
  object->Release();
  if (result != S_OK || !name) return "(no name)";
  const int length = WideCharToMultiByte(CP_ACP, 0, name, -1, nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<size_t>(length > 0 ? length - 1 : 0), '\0');
  WideCharToMultiByte(CP_ACP, 0, name, -1, text.data(), length, nullptr, nullptr);
  SysFreeString(name);
  return text;
}

class AccessibleNames : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(CoInitialize(nullptr), S_OK);
    ASSERT_TRUE(tarmelon_.Open());
    // The whole window on the screen, at 192 pixels per inch too.
    SetWindowPos(tarmelon_.Window(), nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  }
  void TearDown() override { CoUninitialize(); }

  TarmelonWindow tarmelon_;
};

TEST_F(AccessibleNames, EveryControlOfTheMainWindowHasOne) {
  const struct {
    HWND control;
    const char* name;
  } rows[] = {
      {tarmelon_.Button("Save"), "Save"},
      {tarmelon_.Button("First Task"), "First Task"},
      {tarmelon_.LeftTree(), "Threads at First Task"},
      {tarmelon_.LeftMemo(), "Details of the left tree"},
      {tarmelon_.RightTree(), "Threads at Last Task"},
      {tarmelon_.RightMemo(), "Details of the right tree"},
      {tarmelon_.Button("Last Task"), "Last Task"},
      {tarmelon_.Button("Only"), "Only"},
      {tarmelon_.Button("About"), "About"},
  };
  for (const auto& row : rows) {
    ASSERT_NE(row.control, nullptr) << row.name;
    EXPECT_EQ(AccessibleName(row.control), row.name);
  }
  // The names show nowhere: the memos still read "Descriere", and the label that names each
  // one, right before it, is hidden.
  for (HWND memo : {tarmelon_.LeftMemo(), tarmelon_.RightMemo()}) {
    char text[32] = {};
    SendMessageA(memo, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, "Descriere");
    HWND label = GetWindow(memo, GW_HWNDPREV);
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(IsWindowVisible(label));
  }
}

TEST_F(AccessibleNames, TheAboutDialogGivesItsTitleAndLinesToScreenReaders) {
  ASSERT_TRUE(tarmelon_.Activate());
  ClickCentre(tarmelon_.Button("About"));
  HWND dialog = nullptr;
  ASSERT_TRUE(WaitFor([&] {
    return (dialog = FindTopLevel(tarmelon_.Program().ProcessId(), "About")) != nullptr;
  })) << "clicking About opened no dialog";
  EXPECT_EQ(AccessibleName(dialog), "About");
  HWND panel = GetWindow(dialog, GW_CHILD);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(AccessibleName(panel),
            "Tarmelon\r\nExample City, Nowhere\r\n1 Example Street\r\nTel/Fax : 000 000 000 / 000 000 001\r\n"
            "EMail : office@example.com\r\nWeb  : www.example.com\r\nProduct : Tarmelon\r\nVersion : 1.0a\r\n"
            "Copyright : Copyright (c) Brantic srl\r\nComments : ");
  PostMessageA(dialog, WM_CLOSE, 0, 0);
  EXPECT_TRUE(WaitFor([&] { return !IsWindow(dialog); }));
}

}  // namespace
