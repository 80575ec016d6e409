// The real program on a screen of more than 96 pixels per inch (CTest runs it at several):
// its window, every control and the About dialog scaled from the layout's 96 pixels per
// inch, the window inside the screen's work area, the bottom row inside the client area and
// within reach, and the width lock at the scaled width. The expected places come from the
// system's own MulDiv on the designed edges.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/wine/support/TarmelonWindow.h"

namespace {

using winetest::FindTopLevel;
using winetest::OuterRect;
using winetest::Scaled;
using winetest::ScreenDpi;
using winetest::TarmelonWindow;
using winetest::WaitFor;

// The designed rectangle with its edges scaled, in client coordinates.
RECT ScaledRect(int left, int top, int width, int height) {
  return {Scaled(left), Scaled(top), Scaled(left + width), Scaled(top + height)};
}

RECT ClientRectOf(HWND child, HWND parent) {
  RECT rect = OuterRect(child);
  MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

std::string Text(const RECT& rect) {
  char text[96];
  std::snprintf(text, sizeof text, "(%ld, %ld) %ld x %ld", rect.left, rect.top, rect.right - rect.left,
                rect.bottom - rect.top);
  return text;
}

// A control of the main window by its class, and caption or place from the left.
struct DesignedControl {
  const char* name;
  const char* className;
  const char* caption;  // nullptr: the n-th of its class from the left
  int nth;
  int left, top, width, height;
};

const DesignedControl Controls[] = {
    {"Button3", "Button", "Save", 0, 8, 431, 75, 25},
    {"Button4", "Button", "First Task", 0, 96, 431, 75, 25},
    {"ListaTask", WC_TREEVIEWA, nullptr, 0, 8, 8, 209, 303},
    {"Descriere", "Edit", nullptr, 0, 8, 314, 209, 110},
    {"ListaTask1", WC_TREEVIEWA, nullptr, 1, 219, 8, 209, 303},
    {"Descriere1", "Edit", nullptr, 1, 219, 314, 210, 110},
    {"Button1", "Button", "Last Task", 0, 293, 431, 75, 25},
    {"only", "Button", "Only", 0, 232, 433, 49, 17},
    {"Button2", "Button", "About", 0, 380, 430, 49, 25},
};

HWND Find(HWND window, const DesignedControl& control) {
  std::vector<HWND> found;
  for (HWND child = FindWindowExA(window, nullptr, control.className, control.caption); child;
       child = FindWindowExA(window, child, control.className, control.caption))
    found.push_back(child);
  std::sort(found.begin(), found.end(),
            [&](HWND a, HWND b) { return ClientRectOf(a, window).left < ClientRectOf(b, window).left; });
  return control.nth < static_cast<int>(found.size()) ? found[static_cast<size_t>(control.nth)] : nullptr;
}

RECT WorkAreaOf(HWND window) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &info);
  return info.rcWork;
}

class ScaledLayoutWineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tarmelon_.Open()) << "the main window of " << TARMELON_EXE << " did not appear";
    window_ = tarmelon_.Window();
    std::printf("screen: %d pixels per inch\n", ScreenDpi());
  }

  TarmelonWindow tarmelon_;
  HWND window_ = nullptr;
};

TEST_F(ScaledLayoutWineTest, WindowAndEveryControlStandWhereTheLayoutPutsThemAtThisDpi) {
  const RECT outer = OuterRect(window_);
  RECT client;
  GetClientRect(window_, &client);
  std::printf("main window: outer %s, client %ld x %ld\n", Text(outer).c_str(), client.right, client.bottom);
  // The designed place where the window fits the work area (at 192 on this 1280 x 1024
  // screen it does not), else moved just enough.
  const RECT work = WorkAreaOf(window_);
  const LONG width = outer.right - outer.left, height = outer.bottom - outer.top;
  EXPECT_EQ(outer.left, std::max(work.left, std::min<LONG>(Scaled(389), work.right - width)));
  EXPECT_EQ(outer.top, std::max(work.top, std::min<LONG>(Scaled(125), work.bottom - height)));
  EXPECT_EQ(outer.right - outer.left, Scaled(444)) << "the width lock";
  EXPECT_EQ(client.bottom, Scaled(459));

  for (const DesignedControl& designed : Controls) {
    HWND control = Find(window_, designed);
    ASSERT_NE(control, nullptr) << designed.name;
    const RECT rect = ClientRectOf(control, window_);
    std::printf("%-10s %s\n", designed.name, Text(rect).c_str());
    const RECT expected = ScaledRect(designed.left, designed.top, designed.width, designed.height);
    EXPECT_EQ(Text(rect), Text(expected)) << designed.name;
    EXPECT_LE(rect.bottom, client.bottom) << designed.name << " is cut off by the bottom edge";
  }
}

TEST_F(ScaledLayoutWineTest, TheWholeWindowOpensInsideTheWorkArea) {
  const RECT outer = OuterRect(window_);
  const RECT work = WorkAreaOf(window_);
  std::printf("work area %s\n", Text(work).c_str());
  EXPECT_GE(outer.left, work.left);
  EXPECT_GE(outer.top, work.top);
  EXPECT_LE(outer.right, work.right);
  EXPECT_LE(outer.bottom, work.bottom);
  for (const char* caption : {"Save", "First Task", "Last Task", "About"})
    EXPECT_TRUE(WaitFor([&] { return TarmelonWindow::Reachable(tarmelon_.Button(caption)); }))
        << caption << " cannot be clicked where the window opens";
}

// With the window moved to the screen's corner, so that even its scaled height fits.
TEST_F(ScaledLayoutWineTest, BottomRowIsWithinReachAndKeepsItsScaledDistanceToTheBottomEdge) {
  SetWindowPos(window_, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  ASSERT_TRUE(WaitFor([&] { return OuterRect(window_).left == 0 && OuterRect(window_).top == 0; }));
  ASSERT_TRUE(tarmelon_.Activate());
  const auto bottomGap = [&] {
    RECT client;
    GetClientRect(window_, &client);
    return client.bottom - ClientRectOf(tarmelon_.Button("Save"), window_).bottom;
  };
  EXPECT_EQ(bottomGap(), Scaled(459) - Scaled(456));
  for (const char* caption : {"Save", "First Task", "Last Task", "About"}) {
    HWND button = tarmelon_.Button(caption);
    ASSERT_NE(button, nullptr) << caption;
    EXPECT_TRUE(WaitFor([&] { return TarmelonWindow::Reachable(button); }))
        << caption << " cannot be clicked";
  }

  // Another size asked from outside. (Wine takes the sizes that another process passes to
  // SetWindowPos for those of a 96 DPI window and scales them down first; Windows does not
  // between two DPI-aware processes. Either way the width stays locked.)
  const RECT before = OuterRect(window_);
  SetWindowPos(window_, nullptr, 0, 0, 1200, 1000, SWP_NOMOVE | SWP_NOZORDER);
  ASSERT_TRUE(WaitFor([&] { return OuterRect(window_).bottom != before.bottom; }));
  EXPECT_EQ(OuterRect(window_).right - OuterRect(window_).left, Scaled(444));
  EXPECT_EQ(bottomGap(), Scaled(459) - Scaled(456)) << "the bottom row follows the bottom edge";
}

TEST_F(ScaledLayoutWineTest, AboutDialogScalesItsClientArea) {
  SetWindowPos(window_, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  ASSERT_TRUE(tarmelon_.Click(tarmelon_.Button("About")));
  HWND dialog = nullptr;
  ASSERT_TRUE(WaitFor([&] {
    return (dialog = FindTopLevel(tarmelon_.Program().ProcessId(), "About")) != nullptr;
  })) << "clicking About opened no dialog";
  RECT client;
  GetClientRect(dialog, &client);
  std::printf("About: outer %s, client %ld x %ld\n", Text(OuterRect(dialog)).c_str(), client.right,
              client.bottom);
  EXPECT_EQ(client.right, Scaled(265));
  EXPECT_EQ(client.bottom, Scaled(258));
  PostMessageA(dialog, WM_CLOSE, 0, 0);
  EXPECT_TRUE(WaitFor([&] { return !IsWindow(dialog); }));
}

// The window answers for its own DPI, as the manifest asks. (Wine's GetDpiForWindow answers 96
// for a window of another process, whatever its DPI; Windows answers the window's.)
TEST_F(ScaledLayoutWineTest, WindowIsPerMonitorAware) {
  using WindowContext = HANDLE(WINAPI*)(HWND);
  using AwarenessOf = int(WINAPI*)(HANDLE);
  HMODULE user = GetModuleHandleA("user32.dll");
  const auto windowContext = reinterpret_cast<WindowContext>(
      reinterpret_cast<void*>(GetProcAddress(user, "GetWindowDpiAwarenessContext")));
  const auto awarenessOf = reinterpret_cast<AwarenessOf>(
      reinterpret_cast<void*>(GetProcAddress(user, "GetAwarenessFromDpiAwarenessContext")));
  if (!windowContext || !awarenessOf) GTEST_SKIP() << "a system before Windows 10 1607";
  EXPECT_EQ(awarenessOf(windowContext(window_)), 2) << "DPI_AWARENESS_PER_MONITOR_AWARE";
}

}  // namespace
