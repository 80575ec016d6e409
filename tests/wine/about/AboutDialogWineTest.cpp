// "About" on the real program, clicked and closed with real input: the dialog it opens, what
// the dialog draws, the main window kept from input while it is open, and Alt+F4 closing it.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/wine/support/ScreenPixel.h"
#include "tests/wine/support/TarmelonWindow.h"

namespace {

using winetest::ClientPixel;
using winetest::FindTopLevel;
using winetest::TarmelonWindow;
using winetest::WaitFor;

// A click of real input on the control's centre, pressed only once the system has the
// cursor there, so that the press cannot land where the pointer was before the move.
bool ClickCentre(HWND control) {
  RECT rect;
  GetWindowRect(control, &rect);
  return winetest::ClickAt(winetest::Centre(rect));
}

std::string ColourText(COLORREF colour) {
  char text[32];
  std::snprintf(text, sizeof(text), "RGB(%u, %u, %u)", GetRValue(colour), GetGValue(colour),
                GetBValue(colour));
  return text;
}

class AboutDialogWineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tarmelon_.Open()) << "the main window of " << TARMELON_EXE << " did not appear";
    main_ = tarmelon_.Window();
    HWND about = tarmelon_.Button("About");
    ASSERT_NE(about, nullptr);
    ASSERT_EQ(WaitForInputIdle(tarmelon_.Program().Process(), 15000), 0u)
        << "the program did not become idle";
    ASSERT_TRUE(ClickCentre(about)) << "the cursor did not reach the About button";
    ASSERT_TRUE(WaitFor([&] {
      return (dialog_ = FindTopLevel(tarmelon_.Program().ProcessId(), "About")) != nullptr;
    })) << "clicking About opened no dialog";
  }

  TarmelonWindow tarmelon_;
  HWND main_ = nullptr;
  HWND dialog_ = nullptr;
};

TEST_F(AboutDialogWineTest, AboutOpensAFixedDialogCentredOnTheScreenWhileTheMainWindowTakesNoInput) {
  RECT outer, client;
  GetWindowRect(dialog_, &outer);
  GetClientRect(dialog_, &client);
  EXPECT_EQ(client.right, 265);
  EXPECT_EQ(client.bottom, 258);
  const LONG style = GetWindowLongA(dialog_, GWL_STYLE);
  const LONG exStyle = GetWindowLongA(dialog_, GWL_EXSTYLE);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
  // The client size decides the outer size, through the frame of this border.
  RECT expected{0, 0, 265, 258};
  AdjustWindowRectEx(&expected, static_cast<DWORD>(style), FALSE, static_cast<DWORD>(exStyle));
  EXPECT_EQ(outer.right - outer.left, expected.right - expected.left);
  EXPECT_EQ(outer.bottom - outer.top, expected.bottom - expected.top);
  EXPECT_EQ(outer.left, (GetSystemMetrics(SM_CXSCREEN) - (outer.right - outer.left)) / 2);
  EXPECT_EQ(outer.top, (GetSystemMetrics(SM_CYSCREEN) - (outer.bottom - outer.top)) / 2);
  EXPECT_FALSE(IsWindowEnabled(main_));

  struct Sample {
    const char* what;
    int x;
    int y;
    COLORREF colour;
  };
  const Sample samples[] = {
      {"top band", 250, 20, RGB(192, 192, 192)},
      {"bottom band", 250, 240, RGB(192, 192, 192)},
      {"logo frame between the dots", 13, 13, RGB(1, 102, 254)},
      {"blue dot at the top left", 10, 10, RGB(0, 0, 255)},
      {"light dot beside it", 17, 10, RGB(0, 128, 255)},
  };
  for (const Sample& sample : samples) {
    EXPECT_TRUE(WaitFor([&] { return ClientPixel(dialog_, sample.x, sample.y) == sample.colour; }))
        << sample.what << " shows " << ColourText(ClientPixel(dialog_, sample.x, sample.y));
  }
}

TEST_F(AboutDialogWineTest, AltF4ClosesTheDialogAndGivesTheMainWindowItsInputBack) {
  ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == dialog_; }))
      << "the dialog did not take the focus";
  EXPECT_FALSE(IsWindowEnabled(main_));
  winetest::PressChord({VK_MENU, VK_F4});
  EXPECT_TRUE(WaitFor([&] { return !IsWindow(dialog_); })) << "Alt+F4 left the dialog open";
  EXPECT_TRUE(WaitFor([&] { return IsWindowEnabled(main_) != FALSE; }));
  EXPECT_FALSE(tarmelon_.Program().HasEnded());
}

}  // namespace
