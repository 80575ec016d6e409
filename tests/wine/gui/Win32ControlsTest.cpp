// The Win32 backend on real standard controls: tree styles and item fields, a suspended
// tree's messages, the width lock on drags and moves, anchors, read-back of user state, and
// the default error box. How clicks, keys and right clicks meet the selection is a contract
// case (TreeCase), on these controls too.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "gui/Application.h"
#include "gui/Button.h"
#include "gui/CheckBox.h"
#include "gui/Form.h"
#include "gui/ImageList.h"
#include "gui/Memo.h"
#include "gui/MessageBox.h"
#include "gui/Shape.h"
#include "gui/TreeView.h"
#include "gui/win32/Win32Backend.h"
#include "system/win32/NativeHandles.h"
#include "tests/wine/support/MessagePump.h"
#include "tests/wine/support/RemoteTree.h"
#include "tests/wine/support/ScreenPixel.h"
#include "tests/wine/support/X11Driver.h"

namespace gui {
namespace {

HWND WindowOf(const TControl& control) { return sys::ToNative<HWND>(control.Peer()->Handle()); }

// Reads the text, the owner and whether the owner takes input of the open box "Tarmelon",
// and presses its OK.
std::string errorBoxText;
HWND errorBoxOwner = nullptr;
bool errorBoxOwnerEnabled = true;
void CALLBACK AnswerErrorBox(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND box = FindWindowA("#32770", "Tarmelon");
  if (!box) return;
  KillTimer(nullptr, timer);
  char text[128] = {};
  GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
  errorBoxText = text;
  errorBoxOwner = GetWindow(box, GW_OWNER);
  errorBoxOwnerEnabled = IsWindowEnabled(errorBoxOwner);
  PostMessageA(box, WM_COMMAND, IDOK, 0);
}

// One item of a tree in tree order, as the control holds it or as its node says it should be.
struct TreeRow {
  int level;
  std::string text;
  int image;
  int selected;
  int state;
  const TTreeNode* node;
  bool operator==(const TreeRow& other) const {
    return level == other.level && text == other.text && image == other.image && selected == other.selected &&
           state == other.state && node == other.node;
  }
};

std::ostream& operator<<(std::ostream& out, const TreeRow& row) {
  return out << row.level << " '" << row.text << "' " << row.image << "/" << row.selected << " state "
             << row.state;
}

std::vector<TreeRow> NativeRows(HWND tree) {
  std::vector<TreeRow> rows;
  for (const winetest::RemoteItem& item : winetest::RemoteTree(tree).Items())
    rows.push_back({item.level, item.text, item.image, item.selectedImage, item.stateIndex,
                    reinterpret_cast<const TTreeNode*>(item.param)});
  return rows;
}

std::vector<TreeRow> NodeRows(const TTreeView& tree) {
  std::vector<TreeRow> rows;
  for (const TTreeNode* node = tree.Items().GetFirstNode(); node; node = node->GetNext())
    rows.push_back({node->Level(), node->Text(), node->ImageIndex(), node->SelectedIndex(),
                    node->StateIndex() < 0 ? 0 : node->StateIndex(), node});
  return rows;
}

// Counts the messages this thread sends to one window.
class SentMessages {
 public:
  explicit SentMessages(HWND window) {
    target_ = window;
    counts_.clear();
    hook_ = SetWindowsHookExA(WH_CALLWNDPROC, Count, nullptr, GetCurrentThreadId());
  }
  ~SentMessages() { UnhookWindowsHookEx(hook_); }
  SentMessages(const SentMessages&) = delete;
  SentMessages& operator=(const SentMessages&) = delete;
  int operator[](UINT message) const { return counts_[message]; }

 private:
  static LRESULT CALLBACK Count(int code, WPARAM wParam, LPARAM lParam) {
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && sent->hwnd == target_) ++counts_[sent->message];
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }
  static inline HWND target_ = nullptr;
  static inline std::map<UINT, int> counts_;
  HHOOK hook_;
};

class Win32Controls : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The private X server runs no window manager, and Wine waits 2 s for one each time a
    // window with a title bar is hidden: at the end of every case, as its form goes, and as a
    // message box closes. Managed=N says that none manages the windows, and Wine waits no more.
    winetest::SetX11DriverOption("Managed", "N");
    static Win32Backend backend;
    UseBackend(backend);
  }
  Win32Controls() {
    previous_ = Application;
    Application = &application_;
    application_.Initialize();
    application_.SetTitle("Tarmelon");
    application_.CreateForm(form_);
    form_->SetBounds(100, 100, 444, 486);
    form_->SetBorderIcons({biSystemMenu, biMinimize});
    tree_ = new TTreeView(form_);
    tree_->SetParent(form_);
    tree_->SetBounds(8, 8, 209, 303);
    tree_->SetAnchors({akLeft, akTop, akBottom});
    root_ = tree_->Items().Add(nullptr, "Task");
    first_ = tree_->Items().AddChild(root_, "First");
    tree_->Items().AddChild(root_, "Second");
    form_->Show();
    TreeView_Expand(WindowOf(*tree_), reinterpret_cast<HTREEITEM>(root_->Item()), TVE_EXPAND);
    winetest::RunQueuedMessages();
  }
  ~Win32Controls() override {
    application_.Shutdown();
    Application = previous_;
  }

  TApplication application_;
  TApplication* previous_;
  TForm* form_ = nullptr;
  TTreeView* tree_;
  TTreeNode* root_;
  TTreeNode* first_;
};

TEST_F(Win32Controls, TreeHasLinesButtonsAndRootLinesAndKeepsKindsInTheStateBits) {
  const auto style = static_cast<DWORD>(GetWindowLongA(WindowOf(*tree_), GWL_STYLE));
  EXPECT_EQ(style & (TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT),
            static_cast<DWORD>(TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT));
  EXPECT_EQ(style & (TVS_SHOWSELALWAYS | TVS_CHECKBOXES | TVS_EDITLABELS), 0u);

  TImageList images(form_);
  tree_->SetImages(&images);
  first_->SetImageIndex(5);
  first_->SetSelectedIndex(2);
  first_->SetStateIndex(4);
  TVITEMA item{};
  item.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE;
  item.stateMask = TVIS_STATEIMAGEMASK;
  item.hItem = reinterpret_cast<HTREEITEM>(first_->Item());
  ASSERT_TRUE(SendMessageA(WindowOf(*tree_), TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)));
  EXPECT_EQ(item.iImage, 5);
  EXPECT_EQ(item.iSelectedImage, 2);
  EXPECT_EQ((item.state & TVIS_STATEIMAGEMASK) >> 12, 4u);
  EXPECT_EQ(TreeView_GetImageList(WindowOf(*tree_), TVSIL_STATE), nullptr);
  EXPECT_NE(TreeView_GetImageList(WindowOf(*tree_), TVSIL_NORMAL), nullptr);
}

// A build as the main window makes one, drawing suspended: the old tree deleted children first,
// nodes added with their fields set right after, a node changed once later ones are there, a
// node selected and a subtree deleted halfway, a node changed after that. The control ends with
// the nodes' items and fields, having got one insert per node, which carries the fields the
// node has when the batch goes, and one deletion per subtree: no change of its own.
TEST_F(Win32Controls, ASuspendedTreeGetsEachNodeAndEachDeletedSubtreeInOneMessage) {
  TImageList images(form_);
  tree_->SetImages(&images);
  const auto fields = [](TTreeNode* node, int picture, int state) {
    node->SetImageIndex(picture);
    node->SetSelectedIndex(picture);
    node->SetStateIndex(state);
    return node;
  };
  const std::function<void(TTreeNode*)> deleteChildrenFirst = [&](TTreeNode* node) {
    while (TTreeNode* child = node->GetFirstChild()) deleteChildrenFirst(child);
    node->Delete();
  };
  TTreeNodes& items = tree_->Items();
  fields(items.AddChild(first_, "Old window"), 4, 4);
  SentMessages sent(WindowOf(*tree_));

  items.BeginUpdate();
  deleteChildrenFirst(root_);
  TTreeNode* root = fields(items.Add(nullptr, "Task"), 0, -1);
  TTreeNode* doomed = nullptr;
  int nodes = 1;
  for (int process = 0; process < 2; ++process) {
    TTreeNode* processNode = fields(items.AddChild(root, "System"), 1, 1);
    for (int thread = 0; thread < 2; ++thread) {
      TTreeNode* threadNode = fields(items.AddChild(processNode, std::to_string(100 + thread)), 2, 2);
      fields(items.AddChild(threadNode, "Window"), 4, 4);
      fields(items.AddChild(threadNode, ""), 3, 4);
      doomed = threadNode;
      nodes += 3;
    }
    processNode->SetText("Named after a window");  // as a window with a class icon renames it
    fields(processNode, 7, 1);
    ++nodes;
  }
  tree_->SetSelected(doomed->GetLastChild());  // the newest node, not in the control yet
  deleteChildrenFirst(doomed);
  TTreeNode* last = fields(items.AddChild(root, "Last"), 1, 1);
  fields(items.AddChild(last, "200"), 2, 2);
  nodes += 2;
  last->SetText("Renamed after the deletion");
  fields(last, 6, 1);
  items.EndUpdate();

  EXPECT_EQ(NativeRows(WindowOf(*tree_)), NodeRows(*tree_));
  EXPECT_EQ(sent[TVM_INSERTITEMA], nodes);
  EXPECT_EQ(sent[TVM_DELETEITEM], 2);
  EXPECT_EQ(sent[TVM_SETITEMA], 0);
}

TEST_F(Win32Controls, EverySizeChangeKeepsTheLockedWidthAndAnchorsFollow) {
  form_->SetOnCanResize([](core::TComponent*, int& width, int&, bool&) { width = 444; });
  TButton button(form_);
  button.SetParent(form_);
  button.SetBounds(8, 431, 75, 25);
  button.SetAnchors({akLeft, akBottom});
  const int treeHeight = tree_->Height();
  RECT outer;

  SetWindowPos(WindowOf(*form_), nullptr, 0, 0, 600, 586, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  GetWindowRect(WindowOf(*form_), &outer);
  EXPECT_EQ(outer.right - outer.left, 444);
  EXPECT_EQ(outer.bottom - outer.top, 586);
  EXPECT_EQ(form_->Height(), 586);
  EXPECT_EQ(tree_->Height(), treeHeight + 100);
  RECT placed;
  GetWindowRect(WindowOf(button), &placed);
  POINT corner{placed.left, placed.top};
  ScreenToClient(WindowOf(*form_), &corner);
  EXPECT_EQ(corner.y, 531);

  RECT drag{300, 100, 900, 500};  // the left border dragged out to 300
  SendMessageA(WindowOf(*form_), WM_SIZING, WMSZ_LEFT, reinterpret_cast<LPARAM>(&drag));
  EXPECT_EQ(drag.right, 900);
  EXPECT_EQ(drag.left, 900 - 444);
  EXPECT_EQ(drag.bottom - drag.top, 400);
}

// What the system sends when the window has moved to a monitor of 144 pixels per inch: the
// form takes the suggested rectangle through its width lock and rescales its controls.
TEST_F(Win32Controls, DpiChangeTakesTheSuggestedRectangleAndRescalesTheControls) {
  form_->SetOnCanResize(
      [this](core::TComponent*, int& width, int&, bool&) { width = form_->ScaleValue(444); });
  RECT suggested{150, 120, 150 + 700, 120 + 729};
  SendMessageA(WindowOf(*form_), 0x02E0 /* WM_DPICHANGED */, MAKEWPARAM(144, 144),
               reinterpret_cast<LPARAM>(&suggested));
  EXPECT_EQ(form_->PixelsPerInch(), 144);
  RECT outer;
  GetWindowRect(WindowOf(*form_), &outer);
  EXPECT_EQ(outer.left, 150);
  EXPECT_EQ(outer.top, 120);
  EXPECT_EQ(outer.right - outer.left, 666) << "the width lock at 144 pixels per inch";
  EXPECT_EQ(outer.bottom - outer.top, 729);
  RECT tree;
  GetWindowRect(WindowOf(*tree_), &tree);
  MapWindowPoints(HWND_DESKTOP, WindowOf(*form_), reinterpret_cast<POINT*>(&tree), 2);
  EXPECT_EQ(tree.left, 12);
  EXPECT_EQ(tree.top, 12);
  EXPECT_EQ(tree.right - tree.left, 314);
  LOGFONTA font{};
  GetObjectA(reinterpret_cast<HFONT>(SendMessageA(WindowOf(*tree_), WM_GETFONT, 0, 0)), sizeof font, &font);
  EXPECT_EQ(font.lfHeight, -17);
}

TEST_F(Win32Controls, FormFrameHasNoMaximiseBoxWithoutBiMaximize) {
  const auto style = static_cast<DWORD>(GetWindowLongA(WindowOf(*form_), GWL_STYLE));
  EXPECT_EQ(style & WS_MAXIMIZEBOX, 0u);
  EXPECT_EQ(style & (WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_THICKFRAME),
            static_cast<DWORD>(WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_THICKFRAME));
  EXPECT_EQ(GetWindow(WindowOf(*form_), GW_OWNER), sys::ToNative<HWND>(Application->Handle()));
}

HICON ProgramIcon(int widthMetric, int heightMetric) {
  return static_cast<HICON>(LoadImageA(GetModuleHandleA(nullptr), "MAINICON", IMAGE_ICON,
                                       GetSystemMetrics(widthMetric), GetSystemMetrics(heightMetric),
                                       LR_SHARED));
}

HICON WindowIcon(HWND window, WPARAM size) {
  return reinterpret_cast<HICON>(SendMessageA(window, WM_GETICON, size, 0));
}

// The main form carries the taskbar button, which shows big icons, and has both of its own. A
// form it owns shows the program's icon in its caption only, where a window without an icon
// of its own shows its class's small one (WNDCLASSEX). No form's class has a big icon, which
// would name the program's process node in the task trees after the form.
TEST_F(Win32Controls, TheMainFormHasTheProgramIconsAndAFormItOwnsShowsThemFromItsClass) {
  ASSERT_NE(ProgramIcon(SM_CXSMICON, SM_CYSMICON), nullptr) << "the test carries the program's icon";
  HWND main = WindowOf(*form_);
  EXPECT_EQ(WindowIcon(main, ICON_SMALL), ProgramIcon(SM_CXSMICON, SM_CYSMICON));
  EXPECT_EQ(WindowIcon(main, ICON_BIG), ProgramIcon(SM_CXICON, SM_CYICON));

  TForm dialog(form_);
  dialog.SetBorderIcons({biSystemMenu});
  dialog.SetBorderStyle(bsSingle);
  dialog.Show();
  HWND owned = WindowOf(dialog);
  ASSERT_EQ(GetWindow(owned, GW_OWNER), main);
  EXPECT_EQ(WindowIcon(owned, ICON_SMALL), nullptr);
  EXPECT_EQ(WindowIcon(owned, ICON_BIG), nullptr);
  EXPECT_EQ(reinterpret_cast<HICON>(GetClassLongPtrA(owned, GCLP_HICONSM)),
            ProgramIcon(SM_CXSMICON, SM_CYSMICON));
  for (HWND window : {main, owned}) EXPECT_EQ(GetClassLongA(window, GCL_HICON), 0u);

  // An icon of its own, and back to the program's from the class.
  dialog.SetIcon("MAINICON");
  EXPECT_EQ(WindowIcon(owned, ICON_BIG), ProgramIcon(SM_CXICON, SM_CYICON));
  dialog.SetIcon("");
  EXPECT_EQ(WindowIcon(owned, ICON_SMALL), nullptr);
  EXPECT_EQ(WindowIcon(owned, ICON_BIG), nullptr);
}

// The application's window shows the program's big icon where it is shown (the taskbar, the
// task switcher), as the notification icon shows it; it gets the icon as it is first shown, and
// not before, since Wine converts a window's icon for the window manager as soon as it has it.
TEST_F(Win32Controls, TheApplicationWindowGetsTheProgramIconAsItIsFirstShown) {
  HWND window = sys::ToNative<HWND>(Application->Handle());
  EXPECT_EQ(WindowIcon(window, ICON_BIG), nullptr) << "never shown";
  ShowWindow(window, SW_SHOWNORMAL);
  EXPECT_EQ(WindowIcon(window, ICON_BIG), ProgramIcon(SM_CXICON, SM_CYICON));
  ShowWindow(window, SW_HIDE);
}

// Texts measure as a label draws them, in each font apart: a text measured again, or in
// another size and style of the same face, gets its own size.
TEST_F(Win32Controls, TextsMeasureAsALabelDrawsThemInEachFont) {
  TFontData lines;
  lines.Name = "Arial";
  lines.Height = -13;
  TFontData title = lines;
  title.Height = -32;
  title.Style = {fsBold, fsItalic};
  HDC dc = CreateCompatibleDC(nullptr);
  const auto drawn = [&](const TFontData& font, const char* text) {
    HFONT made =
        CreateFontA(font.Height, 0, 0, 0, font.Style.Contains(fsBold) ? FW_BOLD : FW_NORMAL,
                    font.Style.Contains(fsItalic), FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, font.Name.c_str());
    HGDIOBJ previous = SelectObject(dc, made);
    RECT area{0, 0, 0, 0};
    DrawTextA(dc, text, -1, &area, DT_LEFT | DT_EXPANDTABS | DT_NOPREFIX | DT_CALCRECT);
    SelectObject(dc, previous);
    DeleteObject(made);
    return TSize{area.right, area.bottom};
  };
  for (const TFontData* font : {&lines, &title, &lines})
    for (const char* text : {"Web  : www.example.com", " ", "two\r\nlines", "a\tb"})
      EXPECT_EQ(ActiveBackend().MeasureText(*font, text), drawn(*font, text)) << font->Height << " " << text;
  EXPECT_FALSE(ActiveBackend().MeasureText(lines, "Tarmelon") ==
               ActiveBackend().MeasureText(title, "Tarmelon"));
  DeleteDC(dc);
}

// A drawn control asks its window for no paint before the window's first (which paints it
// whole); on a window painted already, each change it shows is painted: added, filled anew,
// moved away.
TEST_F(Win32Controls, ADrawnControlChangedOnAPaintedWindowIsPaintedAgain) {
  HWND window = WindowOf(*form_);
  const auto shows = [&](int x, COLORREF colour) {
    return winetest::WaitFor([&] { return winetest::ClientPixel(window, x, 40) == colour; },
                             std::chrono::milliseconds(2000));
  };
  const COLORREF background = winetest::ClientPixel(window, 380, 40);
  auto* shape = new TShape(form_);
  shape->SetBounds(300, 20, 40, 40);
  shape->Pen().SetStyle(psClear);
  shape->Brush().SetColor(clRed);
  shape->SetParent(form_);
  EXPECT_TRUE(shows(320, RGB(255, 0, 0))) << "added";
  shape->Brush().SetColor(clBlue);
  EXPECT_TRUE(shows(320, RGB(0, 0, 255))) << "filled anew";
  shape->SetLeft(360);
  EXPECT_TRUE(shows(320, background)) << "moved away";
  EXPECT_TRUE(shows(380, RGB(0, 0, 255))) << "moved here";
}

// Sets the height of captions for the program until it goes, without telling any window.
class CaptionHeight {
 public:
  explicit CaptionHeight(int grownBy) {
    metrics_.cbSize = sizeof metrics_;
    SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics_, &metrics_, 0);
    NONCLIENTMETRICSA grown = metrics_;
    grown.iCaptionHeight += grownBy;
    SystemParametersInfoA(SPI_SETNONCLIENTMETRICS, sizeof grown, &grown, 0);
  }
  ~CaptionHeight() { SystemParametersInfoA(SPI_SETNONCLIENTMETRICS, sizeof metrics_, &metrics_, 0); }
  CaptionHeight(const CaptionHeight&) = delete;
  CaptionHeight& operator=(const CaptionHeight&) = delete;

 private:
  NONCLIENTMETRICSA metrics_{};
};

// What the system tells of frames is kept until it announces a change to the program's
// top-level windows: new window metrics (WM_SETTINGCHANGE, which may reach the application's
// window before any form has one), a new display mode (WM_DISPLAYCHANGE) or a new theme
// (WM_THEMECHANGED). Here the captions grow by 10 pixels, told the way the system tells it.
TEST_F(Win32Controls, FramesAreAskedAgainOnceTheSystemAnnouncesAChange) {
  const auto frame = [] { return ActiveBackend().FrameSize({biSystemMenu}, bsSingle, 96).value_or(TSize{}); };
  const TSize before = frame();
  ASSERT_GT(before.Height, 0);
  const struct {
    UINT message;
    WPARAM wParam;
    HWND window;
  } announcements[] = {
      {WM_SETTINGCHANGE, SPI_SETNONCLIENTMETRICS, sys::ToNative<HWND>(Application->Handle())},
      {WM_DISPLAYCHANGE, 32, WindowOf(*form_)},
      {WM_THEMECHANGED, 0, WindowOf(*form_)},
  };
  for (const auto& announced : announcements) {
    {
      CaptionHeight grown(10);
      EXPECT_EQ(frame(), before) << "kept until told, message " << announced.message;
      SendMessageA(announced.window, announced.message, announced.wParam, 0);
      EXPECT_EQ(frame(), (TSize{before.Width, before.Height + 10})) << "message " << announced.message;
    }
    SendMessageA(announced.window, announced.message, announced.wParam, 0);
    EXPECT_EQ(frame(), before) << "message " << announced.message;
  }
}

TEST_F(Win32Controls, WhatTheUserChangesIsReadBack) {
  TCheckBox box(form_);
  box.SetParent(form_);
  box.SetChecked(true);
  int clicks = 0;
  box.SetOnClick([&](core::TComponent*) { ++clicks; });
  SendMessageA(WindowOf(box), BM_CLICK, 0, 0);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(box.Checked());

  TMemo memo(form_);
  memo.SetParent(form_);
  memo.Lines().Add("Descriere");
  SetWindowTextA(WindowOf(memo), "typed\r\nby the user");
  EXPECT_EQ(memo.Lines().Count(), 2);
  EXPECT_EQ(memo.Lines()[1], "by the user");
}

TEST_F(Win32Controls, AnErrorFromAHandlerShowsTheErrorBoxAndTheProgramGoesOn) {
  TButton button(form_);
  button.SetParent(form_);
  button.SetOnClick([](core::TComponent*) { throw std::runtime_error("Cannot create file Taskuri.txt"); });
  errorBoxText.clear();
  SetTimer(nullptr, 0, 200, AnswerErrorBox);
  SendMessageA(WindowOf(button), BM_CLICK, 0, 0);
  EXPECT_EQ(errorBoxText, "Cannot create file Taskuri.txt.");
  EXPECT_TRUE(IsWindow(WindowOf(*form_)));
}

// A box belongs to the main form whichever window is active, as the application window is
// when it holds the activation, and the form takes no input until the box is closed.
TEST_F(Win32Controls, AMessageBoxBelongsToTheMainFormWhicheverWindowIsActive) {
  HWND application = sys::ToNative<HWND>(Application->Handle());
  SetActiveWindow(application);
  errorBoxText.clear();
  SetTimer(nullptr, 0, 200, AnswerErrorBox);
  ShowMessage("eror0");
  EXPECT_EQ(errorBoxText, "eror0");
  EXPECT_EQ(errorBoxOwner, WindowOf(*form_));
  EXPECT_FALSE(errorBoxOwnerEnabled);
  EXPECT_TRUE(IsWindowEnabled(WindowOf(*form_)));
}

// The manifest that the program and this test carry binds the version 6 controls, which
// the system keeps in its side-by-side store. (Windows' version 6 library reports 6 from
// DllGetVersion; Wine's, the same file as its version 5, reports 5.81.)
TEST_F(Win32Controls, ControlsAreThoseOfCommonControlsSix) {
  HMODULE controls = GetModuleHandleA("comctl32.dll");
  ASSERT_NE(controls, nullptr);
  char path[MAX_PATH] = {};
  ASSERT_GT(GetModuleFileNameA(controls, path, MAX_PATH), 0u);
  std::string lower(path);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  EXPECT_NE(lower.find("\\winsxs\\x86_microsoft.windows.common-controls_6595b64144ccf1df_6."),
            std::string::npos)
      << path;
}

}  // namespace
}  // namespace gui
