// The real program under the real window manager of the platform: where its main window
// opens, what its frame allows, and its trees filled by clicks of real input.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>

#include "RemoteTree.h"
#include "RunningProgram.h"

namespace {

using winetest::RemoteTree;
using winetest::RunningProgram;
using winetest::WaitFor;

constexpr const char* MainCaption = "Tarmelon, Brantic srl";

HWND FindMainWindow(DWORD processId) {
  struct Search {
    DWORD processId;
    HWND found;
  } search{processId, nullptr};
  EnumWindows(
      [](HWND window, LPARAM context) -> BOOL {
        auto* s = reinterpret_cast<Search*>(context);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        char caption[64] = {};
        GetWindowTextA(window, caption, sizeof(caption));
        if (owner == s->processId && std::string(caption) == MainCaption && IsWindowVisible(window)) {
          s->found = window;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// The child of `parent` of that class whose left edge lies at `left` in the client area.
HWND ChildAt(HWND parent, const char* className, int left, const char* text = nullptr) {
  for (HWND child = FindWindowExA(parent, nullptr, className, text); child;
       child = FindWindowExA(parent, child, className, text)) {
    RECT rect;
    GetWindowRect(child, &rect);
    MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&rect), 2);
    if (left < 0 || rect.left == left) return child;
  }
  return nullptr;
}

void SendMouse(DWORD flags) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  SendInput(1, &input, sizeof(input));
}

void ClickAt(POINT screen) {
  SetCursorPos(screen.x, screen.y);
  SendMouse(MOUSEEVENTF_LEFTDOWN);
  SendMouse(MOUSEEVENTF_LEFTUP);
}

void ClickCentre(HWND control) {
  RECT rect;
  GetWindowRect(control, &rect);
  ClickAt({(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
}

RECT OuterRect(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(program_.Started()) << "cannot start " << TARMELON_EXE;
    ASSERT_TRUE(WaitFor([&] { return (window_ = FindMainWindow(program_.ProcessId())) != nullptr; }))
        << "the main window did not appear";
    SetForegroundWindow(window_);
  }

  RunningProgram program_{TARMELON_EXE};
  HWND window_ = nullptr;
};

TEST_F(MainWindowTest, OpensWhereDesignedWithoutMaximiseBox) {
  const RECT rect = OuterRect(window_);
  EXPECT_EQ(rect.left, 389);
  EXPECT_EQ(rect.top, 125);
  EXPECT_EQ(rect.right - rect.left, 444);
  EXPECT_EQ(rect.bottom - rect.top, 486);
  const LONG style = GetWindowLongA(window_, GWL_STYLE);
  EXPECT_FALSE(style & WS_MAXIMIZEBOX);
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_TRUE(style & WS_THICKFRAME);
}

TEST_F(MainWindowTest, KeepsItsWidthWhateverSizeIsAsked) {
  SetWindowPos(window_, nullptr, 0, 0, 700, 380, SWP_NOMOVE | SWP_NOZORDER);
  ASSERT_TRUE(WaitFor([&] { return OuterRect(window_).bottom - OuterRect(window_).top == 380; }));
  EXPECT_EQ(OuterRect(window_).right - OuterRect(window_).left, 444);

  // The bottom row keeps its distance to the bottom edge, the trees stretch.
  HWND save = ChildAt(window_, "Button", -1, "Save");
  ASSERT_NE(save, nullptr);
  RECT client;
  GetClientRect(window_, &client);
  RECT button = OuterRect(save);
  MapWindowPoints(HWND_DESKTOP, window_, reinterpret_cast<POINT*>(&button), 2);
  EXPECT_EQ(client.bottom - button.top, 459 - 431);
}

TEST_F(MainWindowTest, DraggingTheCornerChangesOnlyTheHeight) {
  const RECT before = OuterRect(window_);
  SetCursorPos(before.right - 2, before.bottom - 2);
  SendMouse(MOUSEEVENTF_LEFTDOWN);
  for (int step = 1; step <= 10; ++step) SetCursorPos(before.right - 2 + 6 * step, before.bottom - 2 + 4 * step);
  SendMouse(MOUSEEVENTF_LEFTUP);
  ASSERT_TRUE(WaitFor([&] { return OuterRect(window_).bottom != before.bottom; })) << "the drag did not resize";
  EXPECT_EQ(OuterRect(window_).right - OuterRect(window_).left, 444);
}

TEST_F(MainWindowTest, FirstAndLastTaskFillTheTreesFromRealClicks) {
  HWND firstTask = ChildAt(window_, "Button", -1, "First Task");
  HWND lastTask = ChildAt(window_, "Button", -1, "Last Task");
  HWND leftTree = ChildAt(window_, WC_TREEVIEWA, 8);
  HWND rightTree = ChildAt(window_, WC_TREEVIEWA, 219);
  ASSERT_TRUE(firstTask && lastTask && leftTree && rightTree);
  RemoteTree left(leftTree), right(rightTree);
  EXPECT_EQ(left.Count(), 0);
  EXPECT_EQ(right.Count(), 0);

  ClickCentre(firstTask);
  ASSERT_TRUE(WaitFor([&] { return left.Count() > 1 && IsWindowEnabled(firstTask); }));
  const std::string ownThread = std::to_string(program_.MainThreadId());
  bool ownThreadListed = false;
  for (const auto& item : left.Items()) ownThreadListed |= item.level == 2 && item.text == ownThread;
  EXPECT_EQ(left.Items().front().text, "Task");
  EXPECT_TRUE(ownThreadListed) << "the program's own thread is missing from the left tree";

  RunningProgram started("C:\\windows\\notepad.exe");
  ASSERT_TRUE(started.Started());
  ASSERT_TRUE(WaitFor([&] { return WaitForInputIdle(started.Process(), 0) == 0; }));

  ClickCentre(lastTask);
  ASSERT_TRUE(WaitFor([&] { return right.Count() > 1 && IsWindowEnabled(lastTask); }));
  const std::string newThread = std::to_string(started.MainThreadId());
  bool newListed = false, oldListed = false;
  for (const auto& item : right.Items()) {
    newListed |= item.level == 2 && item.text == newThread;
    oldListed |= item.level == 2 && item.text == ownThread;
  }
  EXPECT_TRUE(newListed) << "the started program's thread is missing from the right tree";
  EXPECT_FALSE(oldListed) << "a thread of the baseline is listed while Only is ticked";
}

}  // namespace
