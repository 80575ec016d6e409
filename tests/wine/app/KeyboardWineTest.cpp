// The real program used from the keyboard, with real keys, another program's window shown
// before it: the main window active with the focus on a control at start, after the About
// box closes (by Alt+F4, its close box or Esc) and after a message box; Tab and Shift+Tab
// through every control, the memos included; the focus after a build; the context menu of a
// tree opened by the menu key and by Shift+F10; F5, Shift+F5 and Ctrl+F5, and Ctrl+C in a tree
// read back from the clipboard.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/wine/support/TarmelonWindow.h"
#include "tests/wine/support/UserClick.h"
#include "tests/wine/support/X11Driver.h"

namespace {

using winetest::ClickAt;
using winetest::ClickCentre;
using winetest::FindTopLevel;
using winetest::PressChord;
using winetest::PressKey;
using winetest::RemoteTree;
using winetest::ShownMenu;
using winetest::TarmelonWindow;
using winetest::WaitFor;

std::string Describe(HWND window) {
  if (!window) return "no window";
  char cls[64] = {}, text[64] = {};
  GetClassNameA(window, cls, sizeof cls);
  GetWindowTextA(window, text, sizeof text);
  return std::string(cls) + " \"" + text + "\"";
}

POINT ScreenPoint(HWND window, POINT client) {
  ClientToScreen(window, &client);
  return client;
}

// A click on the close box of the window's title bar, as the user gives it; true once the
// window is gone. The window manager's close box sits at the right end of the title bar that
// it draws right above the client area, at the size of its theme, which need not be the
// system's at this DPI: the clicks feel for it from the right, along the middle of the bar.
bool ClickTheCloseBox(HWND window) {
  const auto gone = [&] { return !IsWindow(window); };
  if (!winetest::WindowManagerDrawsTitleBars()) {
    POINT box;
    return winetest::CloseBoxOf(window, box) && winetest::ClickAsTheUser(box) && WaitFor(gone);
  }
  RECT client;
  GetClientRect(window, &client);
  MapWindowPoints(window, HWND_DESKTOP, reinterpret_cast<POINT*>(&client), 2);
  for (LONG inset = 4; inset <= 40; inset += 4)
    if (!winetest::ClickAsTheUser({client.right - inset, client.top - 8}) ||
        WaitFor(gone, std::chrono::milliseconds(600)))
      return gone();
  return false;
}

const auto* const kTitleBars = ::testing::AddGlobalTestEnvironment(new winetest::TitleBarsOnTheScreen);

// Another program's window, shown before Tarmelon starts, as on any desktop: the window that a
// window manager activates when Tarmelon leaves the activation to it.
class ProgramBefore {
 public:
  ProgramBefore() : program_("notepad.exe") {
    shown_ = program_.Started() &&
             WaitFor([&] { return FindTopLevel(program_.ProcessId(), "Untitled - Notepad") != nullptr; });
  }
  bool Shown() const { return shown_; }

 private:
  winetest::RunningProgram program_;
  bool shown_ = false;
};

class Keyboard : public ::testing::Test {
 protected:
  // As the program leaves it: each test that clicks makes the window active first.
  void SetUp() override {
    ASSERT_TRUE(before_.Shown()) << "the other program showed no window";
    ASSERT_TRUE(tarmelon_.Appear());
    controls_ = {tarmelon_.Button("Save"),      tarmelon_.Button("First Task"), tarmelon_.LeftTree(),
                 tarmelon_.LeftMemo(),          tarmelon_.RightTree(),          tarmelon_.RightMemo(),
                 tarmelon_.Button("Last Task"), tarmelon_.Button("Only"),       tarmelon_.Button("About")};
    for (HWND control : controls_) ASSERT_NE(control, nullptr);
  }

  ::testing::AssertionResult MainWindowBecomesActive() {
    HWND main = tarmelon_.Window();
    if (WaitFor([&] { return tarmelon_.ActiveWindow() == main && GetForegroundWindow() == main; }))
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the active window is " << Describe(tarmelon_.ActiveWindow())
                                         << ", the foreground window " << Describe(GetForegroundWindow());
  }

  ::testing::AssertionResult FocusComesTo(HWND expected) {
    if (WaitFor([&] { return tarmelon_.Focus() == expected; })) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "the focus is on " << Describe(tarmelon_.Focus()) << ", not on " << Describe(expected);
  }

  // The click through the X server, as the user's mouse gives it. Wine 8 passes a program's
  // activation of a window on to no window manager, which, as a focused box closes, gives the
  // focus to the window it last saw focused. Through the X server the window manager focuses
  // the main window as the button goes down, before the program reads the click; input sent to
  // Wine alone can open the About box before the program has taken the focus offered to its new
  // main window, and the window manager then gives the focus to the other program.
  bool ClickAsTheUserOn(HWND control) {
    if (!tarmelon_.Activate() || !WaitFor([&] { return TarmelonWindow::Reachable(control); })) return false;
    RECT rect;
    GetWindowRect(control, &rect);
    return winetest::ClickAsTheUser(winetest::Centre(rect));
  }

  // Opens the context menu with the keys and returns its top-left corner; closes it again.
  POINT MenuCornerAfter(std::initializer_list<WORD> keys) {
    PressChord(keys);
    HWND menu = nullptr;
    if (!WaitFor([&] { return (menu = ShownMenu()) != nullptr; })) {
      ADD_FAILURE() << "no context menu";
      return {-1, -1};
    }
    RECT rect;
    GetWindowRect(menu, &rect);
    PressKey(VK_ESCAPE);
    EXPECT_TRUE(WaitFor([] { return ShownMenu() == nullptr; })) << "the menu stayed open";
    return {rect.left, rect.top};
  }

  // Selects the item with a left click on its label.
  void Select(const RemoteTree& tree, HTREEITEM item) {
    RECT rect = tree.ItemRect(item);
    MapWindowPoints(tree.Handle(), HWND_DESKTOP, reinterpret_cast<POINT*>(&rect), 2);
    ASSERT_TRUE(tarmelon_.Activate());
    ClickAt(winetest::Centre(rect));
    ASSERT_TRUE(WaitFor([&] {
      return reinterpret_cast<HTREEITEM>(SendMessageA(tree.Handle(), TVM_GETNEXTITEM, TVGN_CARET, 0)) == item;
    }));
  }

  ProgramBefore before_;
  TarmelonWindow tarmelon_;
  std::vector<HWND> controls_;  // in tab order
};

// Started from a console, as from Explorer: the window takes the keys without a click.
TEST_F(Keyboard, AtStartTheMainWindowIsActiveWithTheFocusOnTheFirstControlAndTakesTheKeys) {
  ASSERT_TRUE(tarmelon_.Settle()) << "the program did not become idle";
  ASSERT_TRUE(MainWindowBecomesActive());
  ASSERT_TRUE(FocusComesTo(controls_[0]));
  PressKey(VK_TAB);
  EXPECT_TRUE(FocusComesTo(controls_[1]));
  PressKey(VK_TAB);
  EXPECT_TRUE(FocusComesTo(controls_[2]));
}

struct Closing {
  const char* how;
  std::function<bool(HWND dialog)> close;  // false when it could not be done
};

// However the About box closes, the main window is active again with the focus on the About
// button, and the next key goes to it: Tab moves on to the first control.
TEST_F(Keyboard, ClosingTheAboutBoxGivesTheMainWindowTheActivationAndTheFocusBack) {
  const Closing closings[] = {
      {"Alt+F4",
       [](HWND) {
         PressChord({VK_MENU, VK_F4});
         return true;
       }},
      {"Esc",
       [](HWND) {
         PressKey(VK_ESCAPE);
         return true;
       }},
      {"the close box", ClickTheCloseBox},
  };
  HWND about = controls_.back();
  for (const Closing& closing : closings) {
    ASSERT_TRUE(ClickAsTheUserOn(about)) << closing.how;
    HWND dialog = nullptr;
    ASSERT_TRUE(WaitFor([&] {
      dialog = FindTopLevel(tarmelon_.Program().ProcessId(), "About");
      return dialog && GetForegroundWindow() == dialog;
    })) << "About opened no dialog that took the keys";
    ASSERT_TRUE(closing.close(dialog)) << closing.how;
    ASSERT_TRUE(WaitFor([&] { return !IsWindow(dialog); })) << closing.how << " left the About box open";
    EXPECT_TRUE(MainWindowBecomesActive()) << "after " << closing.how;
    EXPECT_TRUE(FocusComesTo(about)) << "after " << closing.how;
    PressKey(VK_TAB);
    EXPECT_TRUE(FocusComesTo(controls_[0])) << "Tab after " << closing.how;
  }
}

// The system's own message box hands the activation back as it closes: a save refused (the
// file is read-only) shows one, Enter closes it, and the keys go to the main window again.
TEST_F(Keyboard, AfterAMessageBoxTheMainWindowIsActiveAgainWithTheFocusWhereItWas) {
  SetFileAttributesA("Taskuri.txt", FILE_ATTRIBUTE_NORMAL);
  std::ofstream("Taskuri.txt", std::ios::trunc) << "kept";
  ASSERT_TRUE(SetFileAttributesA("Taskuri.txt", FILE_ATTRIBUTE_READONLY));
  ASSERT_TRUE(tarmelon_.Settle()) << "the program did not become idle";
  ASSERT_TRUE(MainWindowBecomesActive());
  ASSERT_TRUE(FocusComesTo(controls_[0]));
  PressKey(VK_RETURN);
  HWND box = nullptr;
  ASSERT_TRUE(WaitFor([&] {
    box = tarmelon_.MessageBoxWindow();
    return box && GetForegroundWindow() == box;
  })) << "Save showed no message box that took the keys";
  PressKey(VK_RETURN);
  ASSERT_TRUE(WaitFor([&] { return tarmelon_.MessageBoxWindow() == nullptr; })) << "Enter left the box open";
  EXPECT_TRUE(MainWindowBecomesActive());
  EXPECT_TRUE(FocusComesTo(controls_[0]));
  PressKey(VK_TAB);
  EXPECT_TRUE(FocusComesTo(controls_[1]));
  SetFileAttributesA("Taskuri.txt", FILE_ATTRIBUTE_NORMAL);
}

TEST_F(Keyboard, TabAndShiftTabGoThroughEveryControlInTabOrder) {
  const size_t leftMemo = 3;
  ASSERT_TRUE(tarmelon_.Activate());
  ClickCentre(controls_[leftMemo]);
  ASSERT_TRUE(FocusComesTo(controls_[leftMemo]));
  const size_t count = controls_.size();
  for (size_t step = 1; step <= count; ++step) {
    PressKey(VK_TAB);
    ASSERT_TRUE(FocusComesTo(controls_[(leftMemo + step) % count])) << "Tab " << step;
  }
  for (size_t step = 1; step <= count; ++step) {
    PressChord({VK_SHIFT, VK_TAB});
    ASSERT_TRUE(FocusComesTo(controls_[(leftMemo + count - step) % count])) << "Shift+Tab " << step;
  }
  char text[64] = {};
  for (HWND memo : {tarmelon_.LeftMemo(), tarmelon_.RightMemo()}) {
    SendMessageA(memo, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, "Descriere") << "Tab typed into a memo";
  }
}

// A button that took the focus from a click takes Enter too.
TEST_F(Keyboard, AfterABuildStartedWithTheMouseItsButtonHasTheFocusAndTabGoesOn) {
  HWND firstTask = tarmelon_.Button("First Task");
  ASSERT_TRUE(tarmelon_.Build("First Task"));
  ASSERT_TRUE(FocusComesTo(firstTask));
  ASSERT_TRUE(tarmelon_.Build("First Task", [] {
    PressKey(VK_RETURN);
    return true;
  })) << "Enter on the button the click left the focus on";
  ASSERT_TRUE(FocusComesTo(firstTask));
  PressKey(VK_TAB);
  EXPECT_TRUE(FocusComesTo(tarmelon_.LeftTree()));
}

// Space and Enter press the focused button, as in a dialog.
TEST_F(Keyboard, AfterABuildStartedWithSpaceOrEnterItsButtonHasTheFocusAndTabGoesOn) {
  HWND lastTask = tarmelon_.Button("Last Task");
  HWND only = tarmelon_.Button("Only");
  ASSERT_TRUE(tarmelon_.Activate());
  ClickCentre(tarmelon_.RightMemo());
  ASSERT_TRUE(FocusComesTo(tarmelon_.RightMemo()));
  PressKey(VK_TAB);
  ASSERT_TRUE(FocusComesTo(lastTask));
  for (WORD key : std::initializer_list<WORD>{VK_SPACE, VK_RETURN}) {
    ASSERT_TRUE(tarmelon_.Build("Last Task", [key] {
      PressKey(key);
      return true;
    })) << (key == VK_SPACE ? "Space" : "Enter");
    ASSERT_TRUE(FocusComesTo(lastTask));
    PressKey(VK_TAB);
    EXPECT_TRUE(FocusComesTo(only));
    PressChord({VK_SHIFT, VK_TAB});
    ASSERT_TRUE(FocusComesTo(lastTask));
  }
}

// The keys of the whole window run the builds as the buttons' clicks do, and the focus stays
// on the control that had it, which never sees the key.
TEST_F(Keyboard, F5RunsLastTaskAndShiftOrCtrlF5FirstTaskWithTheFocusKept) {
  const struct {
    const char* keys;
    const char* build;
    std::initializer_list<WORD> chord;
  } rows[] = {{"F5", "Last Task", {VK_F5}},
              {"Shift+F5", "First Task", {VK_SHIFT, VK_F5}},
              {"Ctrl+F5", "First Task", {VK_CONTROL, VK_F5}}};
  HWND memo = tarmelon_.RightMemo();
  ASSERT_TRUE(tarmelon_.Activate());
  ClickCentre(memo);
  ASSERT_TRUE(FocusComesTo(memo));
  for (const auto& row : rows) {
    ASSERT_TRUE(tarmelon_.Build(row.build, [&] {
      PressChord(row.chord);
      return true;
    })) << row.keys;
    EXPECT_TRUE(FocusComesTo(memo)) << "after " << row.keys;
  }
  char text[64] = {};
  SendMessageA(memo, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
  EXPECT_STREQ(text, "Descriere");
}

// The clipboard's text, read as another program pastes it.
std::string ClipboardText() {
  if (!OpenClipboard(nullptr)) return "(the clipboard could not be opened)";
  std::string text;
  if (HANDLE data = GetClipboardData(CF_TEXT))
    if (const auto* bytes = static_cast<const char*>(GlobalLock(data))) {
      text = bytes;
      GlobalUnlock(data);
    }
  CloseClipboard();
  return text;
}

// The other program's window node: its title, then its details lines as the memo shows them.
TEST_F(Keyboard, CtrlCInATreeCopiesTheSelectedNodeWithAWindowsDetailsLines) {
  ASSERT_TRUE(OpenClipboard(nullptr) && EmptyClipboard() && CloseClipboard());
  ASSERT_TRUE(tarmelon_.Build("First Task"));
  const RemoteTree tree(tarmelon_.LeftTree());
  const HTREEITEM window = tree.Find("Untitled - Notepad");
  ASSERT_NE(window, nullptr);
  tree.Reveal(window);
  ASSERT_NO_FATAL_FAILURE(Select(tree, window));
  PressChord({VK_CONTROL, 'C'});
  ASSERT_TRUE(WaitFor([] { return !ClipboardText().empty(); })) << "Ctrl+C put nothing on the clipboard";
  char memo[512] = {};
  SendMessageA(tarmelon_.LeftMemo(), WM_GETTEXT, sizeof memo, reinterpret_cast<LPARAM>(memo));
  std::string lines = memo;
  while (!lines.empty() && (lines.back() == '\n' || lines.back() == '\r')) lines.pop_back();
  EXPECT_EQ(ClipboardText(), "Untitled - Notepad\r\n" + lines);
  EXPECT_EQ(lines.rfind("Handle       : ", 0), 0u) << lines;
}

// The menu opens under the selected item's label, and the selection stays.
TEST_F(Keyboard, TheMenuKeyAndShiftF10OpenTheMenuUnderTheSelectedItem) {
  ASSERT_TRUE(tarmelon_.Build("First Task"));
  const RemoteTree tree(tarmelon_.LeftTree());
  const HTREEITEM root = tree.Root();
  SendMessageA(tree.Handle(), TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(root));
  const auto process = reinterpret_cast<HTREEITEM>(
      SendMessageA(tree.Handle(), TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(root)));
  ASSERT_NE(process, nullptr);
  ASSERT_NO_FATAL_FAILURE(Select(tree, process));
  const RECT label = tree.ItemRect(process);
  const POINT expected = ScreenPoint(tree.Handle(), {label.left, label.bottom});

  for (const auto& keys :
       {std::initializer_list<WORD>{VK_APPS}, std::initializer_list<WORD>{VK_SHIFT, VK_F10}}) {
    const POINT corner = MenuCornerAfter(keys);
    EXPECT_EQ(corner.x, expected.x) << (keys.size() == 1 ? "menu key" : "Shift+F10");
    EXPECT_EQ(corner.y, expected.y) << (keys.size() == 1 ? "menu key" : "Shift+F10");
    EXPECT_EQ(reinterpret_cast<HTREEITEM>(SendMessageA(tree.Handle(), TVM_GETNEXTITEM, TVGN_CARET, 0)),
              process);
  }
}

TEST_F(Keyboard, WithoutASelectionInViewTheMenuKeyOpensTheMenuAtTheTreesClientOrigin) {
  HWND treeWindow = tarmelon_.LeftTree();
  const POINT origin = ScreenPoint(treeWindow, {0, 0});
  ASSERT_TRUE(tarmelon_.Activate());
  ClickCentre(treeWindow);  // the empty tree takes the focus
  ASSERT_TRUE(FocusComesTo(treeWindow));
  POINT corner = MenuCornerAfter({VK_APPS});
  EXPECT_EQ(corner.x, origin.x) << "empty tree";
  EXPECT_EQ(corner.y, origin.y) << "empty tree";

  // The root selected, every item expanded, and the tree scrolled to its end.
  ASSERT_TRUE(tarmelon_.Build("First Task"));
  const RemoteTree tree(treeWindow);
  const HTREEITEM root = tree.Root();
  ASSERT_NO_FATAL_FAILURE(Select(tree, root));
  for (HTREEITEM item = root; item;
       item = reinterpret_cast<HTREEITEM>(
           SendMessageA(treeWindow, TVM_GETNEXTITEM, TVGN_NEXTVISIBLE, reinterpret_cast<LPARAM>(item))))
    SendMessageA(treeWindow, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(item));
  SendMessageA(treeWindow, WM_VSCROLL, SB_BOTTOM, 0);
  ASSERT_LE(tree.ItemRect(root).bottom, 0) << "the tree is too short to scroll its root out of view";
  corner = MenuCornerAfter({VK_APPS});
  EXPECT_EQ(corner.x, origin.x) << "selection scrolled out of view";
  EXPECT_EQ(corner.y, origin.y) << "selection scrolled out of view";
}

}  // namespace
