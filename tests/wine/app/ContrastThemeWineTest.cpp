// The real program when the system's colours turn to a contrast theme while it runs (a black
// window colour with white window text, set as the colour settings do and announced with
// WM_SYSCOLORCHANGE): the trees and memos take the window-text colour, the form keeps its own
// colours, and in the ordinary theme everything is as designed.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "tests/wine/support/TarmelonWindow.h"

namespace {

using winetest::FindTopLevel;
using winetest::Scaled;
using winetest::TarmelonWindow;
using winetest::WaitFor;

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kFormColour = RGB(83, 66, 73);

// The pixels of a window's client area as the screen shows them now.
std::vector<COLORREF> ClientPixels(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), client.right, -client.bottom, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ previous = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, client.right, client.bottom, screen, origin.x, origin.y, SRCCOPY);
  std::vector<COLORREF> pixels;
  const auto* quads = static_cast<const RGBQUAD*>(bits);
  for (LONG i = 0; i < client.right * client.bottom; ++i)
    pixels.push_back(RGB(quads[i].rgbRed, quads[i].rgbGreen, quads[i].rgbBlue));
  SelectObject(memory, previous);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return pixels;
}

size_t CountOf(const std::vector<COLORREF>& pixels, COLORREF colour) {
  size_t count = 0;
  for (COLORREF pixel : pixels) count += pixel == colour;
  return count;
}

// Text drawn in `text` on `background`: both colours there, the background the most.
bool ShowsTextIn(HWND memo, COLORREF text, COLORREF background) {
  const std::vector<COLORREF> pixels = ClientPixels(memo);
  const size_t letters = CountOf(pixels, text), ground = CountOf(pixels, background);
  return letters > 0 && ground > letters;
}

// The relative luminance and the contrast ratio of accessibility guidance (WCAG 2).
double Luminance(COLORREF colour) {
  const auto channel = [](BYTE value) {
    const double v = value / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(GetRValue(colour)) + 0.7152 * channel(GetGValue(colour)) +
         0.0722 * channel(GetBValue(colour));
}

double ContrastRatio(COLORREF a, COLORREF b) {
  const double lighter = std::max(Luminance(a), Luminance(b)), darker = std::min(Luminance(a), Luminance(b));
  return (lighter + 0.05) / (darker + 0.05);
}

// A line of the About box and the band behind it, as the screen shows them: the band the
// colour most of the line's box has, the text the colour most of the rest has.
struct LineColours {
  COLORREF band = CLR_INVALID;
  COLORREF text = CLR_INVALID;
};

// The "Product : " line, at 8, 130 in the layout and about 100 by 14 pixels.
LineColours ProductLine(HWND dialog) {
  RECT client;
  GetClientRect(dialog, &client);
  const std::vector<COLORREF> pixels = ClientPixels(dialog);
  std::map<COLORREF, size_t> counts;
  for (int y = Scaled(131); y < Scaled(144); ++y)
    for (int x = Scaled(8); x < Scaled(108); ++x) ++counts[pixels[static_cast<size_t>(y * client.right + x)]];
  LineColours line;
  size_t most = 0, next = 0;
  for (const auto& [colour, count] : counts)
    if (count > most) {
      line.text = line.band;
      next = most;
      line.band = colour;
      most = count;
    } else if (count > next) {
      line.text = colour;
      next = count;
    }
  return line;
}

COLORREF TreeTextColour(HWND tree) {
  return static_cast<COLORREF>(SendMessageA(tree, TVM_GETTEXTCOLOR, 0, 0));
}

// The window and window-text colours as they were, put back when the test ends however it
// ends: on Windows the colours the program sets are the whole session's, and stay until the
// user logs off. Under Wine each process has its own copy, and the program's ends with it.
class SessionColours {
 public:
  SessionColours() {
    for (int i = 0; i < 2; ++i) saved_[i] = GetSysColor(kElements[i]);
  }
  ~SessionColours() { SetSysColors(2, kElements, saved_); }
  SessionColours(const SessionColours&) = delete;
  SessionColours& operator=(const SessionColours&) = delete;

 private:
  static constexpr INT kElements[2] = {COLOR_WINDOW, COLOR_WINDOWTEXT};
  COLORREF saved_[2];
};

class ContrastTheme : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tarmelon_.Open());
    // The whole window on the screen, at 192 pixels per inch too.
    SetWindowPos(tarmelon_.Window(), nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    // The path goes in whole: a relative one would be looked for along the DLL search path.
    char hook[MAX_PATH];
    ASSERT_NE(GetFullPathNameA(TARMELON_COLOUR_HOOK, MAX_PATH, hook, nullptr), 0u);
    hookModule_ = LoadLibraryA(hook);
    ASSERT_NE(hookModule_, nullptr);
    auto* proc =
        reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(GetProcAddress(hookModule_, "SetColoursHook")));
    ASSERT_NE(proc, nullptr);
    hook_ = SetWindowsHookExA(WH_GETMESSAGE, proc, hookModule_, tarmelon_.Program().MainThreadId());
    ASSERT_NE(hook_, nullptr);
  }
  void TearDown() override {
    if (hook_) UnhookWindowsHookEx(hook_);
    if (hookModule_) FreeLibrary(hookModule_);
  }

  // As the colour settings do: the system colours change, and every top-level window gets
  // WM_SYSCOLORCHANGE. The colours are set inside the program (see ColourHook.cpp).
  void SetColours(COLORREF window, COLORREF text) {
    static const UINT setColours = RegisterWindowMessageA("Tarmelon test: set the window colours");
    PostMessageA(tarmelon_.Window(), setColours, window, static_cast<LPARAM>(text));
  }

  // Made first and so destroyed last, after the program has ended.
  SessionColours colours_;
  TarmelonWindow tarmelon_;
  HMODULE hookModule_ = nullptr;
  HHOOK hook_ = nullptr;
};

TEST_F(ContrastTheme, TreesAndMemosTakeTheWindowTextColourWhileTheWindowColourIsDark) {
  HWND memos[] = {tarmelon_.LeftMemo(), tarmelon_.RightMemo()};
  HWND trees[] = {tarmelon_.LeftTree(), tarmelon_.RightTree()};
  for (HWND memo : memos) EXPECT_TRUE(WaitFor([&] { return ShowsTextIn(memo, kBlack, kWhite); }));
  for (HWND tree : trees) EXPECT_EQ(TreeTextColour(tree), kBlack);

  SetColours(kBlack, kWhite);
  for (HWND tree : trees) EXPECT_TRUE(WaitFor([&] { return TreeTextColour(tree) == kWhite; }));
  for (HWND memo : memos)
    EXPECT_TRUE(WaitFor([&] { return ShowsTextIn(memo, kWhite, kBlack); })) << "black on black";
  // The form keeps its own background, under its white texts.
  EXPECT_EQ(ClientPixels(tarmelon_.Window()).front(), kFormColour);

  // And back to the ordinary theme, still running.
  SetColours(kWhite, kBlack);
  for (HWND tree : trees) EXPECT_TRUE(WaitFor([&] { return TreeTextColour(tree) == kBlack; }));
  for (HWND memo : memos) EXPECT_TRUE(WaitFor([&] { return ShowsTextIn(memo, kBlack, kWhite); }));
}

// The About box in the ordinary theme keeps its own colours, black lines on silver bands;
// under a contrast theme its bands and lines take the window and window-text colours, black
// and white here. Under Wine the theme is a dark window colour: Wine refuses to switch high
// contrast on (SPI_SETHIGHCONTRAST fails with 1439), and the program treats both alike.
TEST_F(ContrastTheme, TheAboutBoxKeepsItsColoursAndUnderAContrastThemeReadsAtLeast45To1) {
  const auto openAbout = [&] {
    HWND dialog = nullptr;
    EXPECT_TRUE(tarmelon_.Click(tarmelon_.Button("About")));
    EXPECT_TRUE(WaitFor([&] { return (dialog = FindTopLevel(tarmelon_.Program().ProcessId(), "About")); }));
    return dialog;
  };
  HWND dialog = openAbout();
  ASSERT_NE(dialog, nullptr);
  LineColours line;
  EXPECT_TRUE(WaitFor([&] {
    line = ProductLine(dialog);
    return line.band == RGB(192, 192, 192) && line.text == kBlack;
  })) << "band "
      << std::hex << line.band << ", text " << line.text;
  PostMessageA(dialog, WM_CLOSE, 0, 0);
  ASSERT_TRUE(WaitFor([&] { return !IsWindow(dialog); }));

  SetColours(kBlack, kWhite);
  ASSERT_TRUE(WaitFor([&] { return TreeTextColour(tarmelon_.LeftTree()) == kWhite; }));
  dialog = openAbout();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(WaitFor([&] {
    line = ProductLine(dialog);
    return line.band == kBlack && line.text == kWhite;
  })) << "band "
      << std::hex << line.band << ", text " << line.text;
  EXPECT_GE(ContrastRatio(line.text, line.band), 4.5);
  PostMessageA(dialog, WM_CLOSE, 0, 0);
  EXPECT_TRUE(WaitFor([&] { return !IsWindow(dialog); }));
}

}  // namespace
