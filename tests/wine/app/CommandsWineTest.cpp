// The context-menu commands and "Save" of the real program, reached with real clicks and keys:
// show states of a real window, ending a real process, the file that "Save" writes.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/wine/support/SystemText.h"
#include "tests/wine/support/TarmelonWindow.h"
#include "tests/wine/support/WindowReport.h"

namespace {

using winetest::ClickAt;
using winetest::PressKey;
using winetest::RemoteTree;
using winetest::RunningProgram;
using winetest::ShownMenu;
using winetest::TarmelonWindow;
using winetest::WaitFor;

constexpr char Report[] = "fixture-windows.txt";

std::string ReadFile(const char* name) {
  std::ifstream file(name, std::ios::binary);
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

// A window's title or class name as a node shows it: a blank for every control byte.
std::string Shown(std::string text) {
  std::replace_if(
      text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < ' ' || c == '\x7f'; },
      ' ');
  return text;
}

// The saved file read back as "<tabs> <text>" rows, one a line.
std::vector<std::string> ReadBack(const std::string& saved) {
  std::vector<std::string> rows;
  for (size_t start = 0; start < saved.size();) {
    const size_t end = saved.find("\r\n", start);
    if (end == std::string::npos) {
      rows.push_back("<no line end> " + saved.substr(start));
      break;
    }
    const std::string line = saved.substr(start, end - start);
    const size_t tabs = std::min(line.find_first_not_of('\t'), line.size());
    rows.push_back(std::to_string(tabs) + " " + line.substr(tabs));
    start = end + 2;
  }
  return rows;
}

std::vector<std::string> TreeRows(const RemoteTree& tree) {
  std::vector<std::string> rows;
  for (const auto& item : tree.Items()) rows.push_back(std::to_string(item.level) + " " + item.text);
  return rows;
}

// Positions of the commands in each menu, counted without the separator line.
enum class Item { Tarmelon = 1, ShowNormal, Minimize, Hide, Show, Showmin };

class Commands : public ::testing::Test {
 protected:
  void SetUp() override {
    DeleteFileA(Report);
    ASSERT_TRUE(tarmelon_.Open());
    ASSERT_TRUE(tarmelon_.Build("First Task"));
    fixture_ = std::make_unique<RunningProgram>(TARMELON_FIXTURE_EXE, Report);
    ASSERT_TRUE(fixture_->Started());
    const std::optional<winetest::WindowReport> report = winetest::AwaitWindowReport(Report);
    ASSERT_TRUE(report) << "the fixture reported no windows";
    for (const auto& [name, entry] : report->windows) windows_[name] = entry.window;
    ASSERT_TRUE(tarmelon_.Build("Last Task"));   // the right tree: the fixture alone
    ASSERT_TRUE(tarmelon_.Build("First Task"));  // the left tree: everything
  }

  // Selects the item with a left click, then opens its menu with the menu key and chooses the
  // command with the arrow keys and Enter. The menu opens under the item's label, clear of the
  // pointer resting on it: a menu opened under the pointer (by a right click) gets a mouse move
  // from Wine when its window appears there, at a time of the X server's choosing, and a move
  // over the menu's frame drops the item the arrow keys have reached.
  void Choose(const RemoteTree& tree, HTREEITEM item, Item command) {
    ClickItem(tree, item);
    ASSERT_TRUE(WaitFor(
        [&] { return tree.Selected().text == tree.At(item).text && tarmelon_.Focus() == tree.Handle(); }));
    PressKey(VK_APPS);
    ASSERT_TRUE(WaitFor([] { return ShownMenu() != nullptr; })) << "no context menu";
    ASSERT_TRUE(tarmelon_.Settle());
    for (int i = 0; i < static_cast<int>(command); ++i) {
      PressKey(VK_DOWN);
      ASSERT_TRUE(tarmelon_.Settle());
    }
    PressKey(VK_RETURN);
    ASSERT_TRUE(WaitFor([] { return ShownMenu() == nullptr; }));
  }

  // Brings the program to the front and clicks the item's label; returns the point clicked.
  POINT ClickItem(const RemoteTree& tree, HTREEITEM item) {
    tree.Reveal(item);
    RECT rect = tree.ItemRect(item);
    MapWindowPoints(tree.Handle(), HWND_DESKTOP, reinterpret_cast<POINT*>(&rect), 2);
    const POINT centre = winetest::Centre(rect);
    SetForegroundWindow(tarmelon_.Window());
    ClickAt(centre);
    return centre;
  }

  void EndThroughMenu(const RemoteTree& tree);
  HTREEITEM WindowNode(const RemoteTree& tree) const { return tree.Find("Fixture application"); }
  HTREEITEM ProcessNode(const RemoteTree& tree) const { return tree.Parent(tree.Parent(WindowNode(tree))); }
  HWND Application() { return windows_.at("application"); }

  TarmelonWindow tarmelon_;
  std::unique_ptr<RunningProgram> fixture_;
  std::map<std::string, HWND> windows_;
};

// Each window of the fixture as both trees show it: by its title cut to 29 characters, a
// letter that the ANSI code page lacks as '?', or its class name when it has none, with a
// blank for every control byte (the forged title and class name); in the
// right tree a visible unowned window without class icon has picture 3 (Wine gives no class
// icon of another process's window).
TEST_F(Commands, BothTreesShowEveryWindowOfTheFixture) {
  RemoteTree left(tarmelon_.LeftTree()), right(tarmelon_.RightTree());
  for (const auto& [name, window] : windows_) {
    char title[30] = {}, className[30] = {};
    GetWindowTextA(window, title, sizeof(title));
    GetClassNameA(window, className, sizeof(className));
    const std::string text = Shown(*title ? title : className);
    const bool plain = IsWindowVisible(window) && !GetWindow(window, GW_OWNER);
    for (const RemoteTree* tree : {&left, &right}) {
      HTREEITEM node = tree->Find(text);
      ASSERT_NE(node, nullptr) << name << " as \"" << text << "\"";
      const int expected = tree == &right && plain ? 3 : 4;
      EXPECT_EQ(tree->At(node).image, expected) << name;
      EXPECT_EQ(tree->At(node).stateIndex, 4) << name;
    }
  }
  EXPECT_NE(right.Find("Fixture window with a forty-l"), nullptr);
  EXPECT_NE(right.Find("???????"), nullptr);
  EXPECT_NE(right.Find("Fixture   forged  [31mred"), nullptr);
  EXPECT_NE(right.Find("TarmelonFixture   Forged"), nullptr);
}

// A right click on the selected item opens its menu with the menu's corner at the pointer;
// Escape closes it, whatever item a mouse move may have highlighted.
TEST_F(Commands, ARightClickOpensTheMenuAtThePointer) {
  RemoteTree right(tarmelon_.RightTree());
  HTREEITEM node = WindowNode(right);
  ASSERT_NE(node, nullptr);
  const POINT at = ClickItem(right, node);
  ASSERT_TRUE(WaitFor([&] { return right.Selected().text == right.At(node).text; }));
  ClickAt(at, true);
  HWND menu = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (menu = ShownMenu()) != nullptr; })) << "no context menu";
  RECT rect;
  GetWindowRect(menu, &rect);
  EXPECT_EQ(rect.left, at.x);
  EXPECT_EQ(rect.top, at.y);
  PressKey(VK_ESCAPE);
  EXPECT_TRUE(WaitFor([] { return ShownMenu() == nullptr; })) << "the menu stayed open";
}

TEST_F(Commands, RightMenuSetsTheShowStatesOfItsTable) {
  RemoteTree right(tarmelon_.RightTree());
  HTREEITEM node = WindowNode(right);
  ASSERT_NE(node, nullptr);
  HWND window = Application();

  Choose(right, node, Item::Minimize);
  EXPECT_TRUE(WaitFor([&] { return IsIconic(window); })) << "Minimize";
  Choose(right, node, Item::ShowNormal);
  EXPECT_TRUE(WaitFor([&] { return !IsIconic(window) && IsWindowVisible(window); })) << "ShowNormal";
  Choose(right, node, Item::Hide);
  EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(window); })) << "Hide";
  EXPECT_FALSE(IsIconic(window)) << "the right tree's Hide does not minimise";
  Choose(right, node, Item::Show);
  EXPECT_TRUE(WaitFor([&] { return IsWindowVisible(window); })) << "Show";
  Choose(right, node, Item::Showmin);
  EXPECT_TRUE(WaitFor([&] { return IsIconic(window); })) << "Showmin";
}

TEST_F(Commands, LeftMenuHidesByMinimisingFirst) {
  RemoteTree left(tarmelon_.LeftTree());
  HTREEITEM node = WindowNode(left);
  ASSERT_NE(node, nullptr);
  HWND window = Application();

  Choose(left, node, Item::Minimize);
  EXPECT_TRUE(WaitFor([&] { return IsIconic(window); })) << "Minimize";
  Choose(left, node, Item::ShowNormal);
  EXPECT_TRUE(WaitFor([&] { return !IsIconic(window) && IsWindowVisible(window); })) << "ShowNormal";
  Choose(left, node, Item::Hide);
  EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(window); })) << "Hide";
  EXPECT_TRUE(IsIconic(window)) << "the left tree's Hide minimises, then hides";
}

// The memo's text, asked of the program within a second.
std::string MemoText(HWND memo) {
  char text[512] = {};
  DWORD_PTR length = 0;
  SendMessageTimeoutA(memo, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 1000,
                      &length);
  return text;
}

// "Minimize" and "Hide" on the window of a thread that reads no messages: Tarmelon still takes
// a click, which shows another node's details (a program waiting in a call to the hung window
// would still answer the test's messages, but take no input). The same program's answering
// window, as control, follows the same commands.
TEST_F(Commands, WindowCommandsOnAHungProgramLeaveTarmelonTakingInput) {
  RemoteTree right(tarmelon_.RightTree());
  HTREEITEM hungNode = right.Find("Fixture hung");
  HTREEITEM answering = WindowNode(right);
  HTREEITEM thread = right.Parent(answering);
  ASSERT_NE(hungNode, nullptr);
  HWND hung = windows_.at("hung");
  for (Item command : {Item::Minimize, Item::Hide}) {
    const std::string name = command == Item::Minimize ? "Minimize" : "Hide";
    Choose(right, hungNode, command);
    ClickItem(right, thread);
    EXPECT_TRUE(WaitFor([&] { return MemoText(tarmelon_.RightMemo()).rfind("Proces : ", 0) == 0; }))
        << "after " << name
        << " on the hung window Tarmelon took no click: " << MemoText(tarmelon_.RightMemo());
    ClickItem(right, hungNode);
    EXPECT_TRUE(WaitFor([&] { return MemoText(tarmelon_.RightMemo()).rfind("Handle       : ", 0) == 0; }))
        << name;
    EXPECT_TRUE(IsWindowVisible(hung) && !IsIconic(hung))
        << "the hung thread never carries " << name << " out";
  }
  Choose(right, answering, Item::Minimize);
  EXPECT_TRUE(WaitFor([&] { return IsIconic(Application()); })) << "the answering window";
  Choose(right, answering, Item::Hide);
  EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(Application()); })) << "the answering window";
}

void Commands::EndThroughMenu(const RemoteTree& tree) {
  HTREEITEM process = ProcessNode(tree);
  ASSERT_NE(process, nullptr);
  Choose(tree, process, Item::Tarmelon);
  EXPECT_TRUE(WaitFor([&] { return fixture_->HasEnded(); }));
  EXPECT_EQ(tree.At(process).image, 5);
  EXPECT_EQ(tarmelon_.MessageBoxWindow(), nullptr);
}

TEST_F(Commands, TarmelonOnTheRightEndsTheProcessAndMarksItsNode) {
  EndThroughMenu(RemoteTree(tarmelon_.RightTree()));
}

TEST_F(Commands, TarmelonOnTheLeftEndsTheProcessAndMarksItsNode) {
  EndThroughMenu(RemoteTree(tarmelon_.LeftTree()));
}

TEST_F(Commands, AProcessGoneSinceTheSnapshotIsReportedAndNotMarked) {
  RemoteTree right(tarmelon_.RightTree());
  HTREEITEM process = ProcessNode(right);
  ASSERT_NE(process, nullptr);
  const int picture = right.At(process).image;
  const DWORD id = fixture_->ProcessId();
  fixture_->EndAndRelease();

  Choose(right, process, Item::Tarmelon);
  HWND box = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (box = tarmelon_.MessageBoxWindow()) != nullptr; })) << "no message";
  // The id names nothing any more: OpenProcess fails with 87, "The parameter is incorrect."
  EXPECT_EQ(TarmelonWindow::MessageText(box),
            "Cannot end process " + std::to_string(id) + ": The process has already ended.");
  PressKey(VK_RETURN);
  EXPECT_TRUE(WaitFor([&] { return tarmelon_.MessageBoxWindow() == nullptr; }));
  EXPECT_EQ(right.At(process).image, picture);
}

// A window closed since the snapshot: ShowWindowAsync refuses it at once with 1400, and the
// user reads that it could not be changed, with the system's reason.
TEST_F(Commands, AWindowGoneSinceTheSnapshotIsToldWhenChanged) {
  RemoteTree right(tarmelon_.RightTree());
  HTREEITEM node = WindowNode(right);
  ASSERT_NE(node, nullptr);
  const HWND window = Application();
  fixture_->EndAndRelease();
  ASSERT_TRUE(WaitFor([&] { return !IsWindow(window); }));

  Choose(right, node, Item::Minimize);
  HWND box = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (box = tarmelon_.MessageBoxWindow()) != nullptr; })) << "no message";
  EXPECT_EQ(TarmelonWindow::MessageText(box), "Cannot change window " +
                                                  std::to_string(reinterpret_cast<std::uintptr_t>(window)) +
                                                  ": Invalid window handle.");
  PressKey(VK_RETURN);
  EXPECT_TRUE(WaitFor([&] { return tarmelon_.MessageBoxWindow() == nullptr; }));
}

// Names beside Taskuri.txt, each made as one of the things a user may have there.
enum class Kind { File, ReadOnlyFile, Folder };

void Make(const char* name, Kind kind) {
  if (kind == Kind::Folder) {
    CreateDirectoryA(name, nullptr);
    return;
  }
  std::ofstream(name, std::ios::binary | std::ios::trunc) << "the user's " << name;
  if (kind == Kind::ReadOnlyFile) SetFileAttributesA(name, FILE_ATTRIBUTE_READONLY);
}

bool Unchanged(const char* name, Kind kind) {
  const DWORD attributes = GetFileAttributesA(name);
  if (attributes == INVALID_FILE_ATTRIBUTES) return false;
  if (kind == Kind::Folder) return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  return ((attributes & FILE_ATTRIBUTE_READONLY) != 0) == (kind == Kind::ReadOnlyFile) &&
         ReadFile(name) == std::string("the user's ") + name;
}

void Remove(const char* name) {
  SetFileAttributesA(name, FILE_ATTRIBUTE_NORMAL);
  if (!DeleteFileA(name)) RemoveDirectoryA(name);
}

// Every other name in the working folder that begins with "Taskuri.txt.".
std::set<std::string> Beside() {
  std::set<std::string> names;
  WIN32_FIND_DATAA found;
  const HANDLE search = FindFirstFileA("Taskuri.txt.*", &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do
    if (std::string(found.cFileName) != "Taskuri.txt") names.insert(found.cFileName);
  while (FindNextFileA(search, &found));
  FindClose(search);
  return names;
}

// Taskuri.txt and everything beside it gone, whatever an earlier run left.
void RemoveSaves() {
  for (const std::string& name : Beside()) Remove(name.c_str());
  Remove("Taskuri.txt");
}

// The saved file reads back as the left tree, line for line, the fixture's forged title and
// class name each on one line of its own.
TEST_F(Commands, SaveWritesTheLeftTreeAndAReadOnlyFileKeepsItsContent) {
  RemoveSaves();
  ASSERT_TRUE(tarmelon_.Click(tarmelon_.Button("Save")));
  ASSERT_TRUE(WaitFor([] { return GetFileAttributesA("Taskuri.txt") != INVALID_FILE_ATTRIBUTES; }));
  const std::vector<std::string> tree = TreeRows(RemoteTree(tarmelon_.LeftTree()));
  EXPECT_EQ(ReadBack(ReadFile("Taskuri.txt")), tree);
  EXPECT_NE(std::find(tree.begin(), tree.end(), "3 Fixture   forged  [31mred"), tree.end());
  EXPECT_NE(std::find(tree.begin(), tree.end(), "3 TarmelonFixture   Forged"), tree.end());

  {
    std::ofstream previous("Taskuri.txt", std::ios::binary | std::ios::trunc);
    previous << "previous";
  }
  ASSERT_TRUE(SetFileAttributesA("Taskuri.txt", FILE_ATTRIBUTE_READONLY));
  ASSERT_TRUE(tarmelon_.Click(tarmelon_.Button("Save")));
  HWND box = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (box = tarmelon_.MessageBoxWindow()) != nullptr; })) << "no message";
  EXPECT_EQ(TarmelonWindow::MessageText(box),
            "Cannot create file Taskuri.txt. " + winetest::SystemText(ERROR_ACCESS_DENIED));
  PressKey(VK_RETURN);
  EXPECT_TRUE(WaitFor([&] { return tarmelon_.MessageBoxWindow() == nullptr; }));
  EXPECT_EQ(ReadFile("Taskuri.txt"), "previous");
  SetFileAttributesA("Taskuri.txt", FILE_ATTRIBUTE_NORMAL);
}

// A user's Taskuri.txt.new, whatever it is, and the user's files under the names the new text
// takes, survive every save, and every save succeeds. Windows refuses to open a read-only file
// for writing (access denied); Wine run as root opens it all the same, so under Wine only the
// file's content and attribute show that no save wrote to it.
TEST_F(Commands, SaveLeavesTheUsersFilesBesideItAlone) {
  const std::pair<const char*, Kind> taken[] = {{"Taskuri.txt.1.new", Kind::ReadOnlyFile},
                                                {"Taskuri.txt.2.new", Kind::Folder},
                                                {"Taskuri.txt.3.new", Kind::File}};
  RemoveSaves();
  for (const auto& [name, kind] : taken) Make(name, kind);
  const std::vector<std::string> tree = TreeRows(RemoteTree(tarmelon_.LeftTree()));
  for (const Kind kind : {Kind::File, Kind::ReadOnlyFile, Kind::Folder}) {
    SCOPED_TRACE(static_cast<int>(kind));
    Make("Taskuri.txt.new", kind);
    Remove("Taskuri.txt");
    ASSERT_EQ(GetFileAttributesA("Taskuri.txt"), INVALID_FILE_ATTRIBUTES);
    ASSERT_TRUE(tarmelon_.Click(tarmelon_.Button("Save")));
    EXPECT_TRUE(WaitFor([&] { return ReadBack(ReadFile("Taskuri.txt")) == tree; }))
        << ReadFile("Taskuri.txt");
    EXPECT_EQ(tarmelon_.MessageBoxWindow(), nullptr);
    EXPECT_TRUE(Unchanged("Taskuri.txt.new", kind));
    for (const auto& [name, takenKind] : taken) EXPECT_TRUE(Unchanged(name, takenKind)) << name;
    EXPECT_EQ(Beside(), (std::set<std::string>{"Taskuri.txt.1.new", "Taskuri.txt.2.new", "Taskuri.txt.3.new",
                                               "Taskuri.txt.new"}));
    Remove("Taskuri.txt.new");
  }
  for (const auto& [name, kind] : taken) Remove(name);
}

}  // namespace
