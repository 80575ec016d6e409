// The floor of Tarmelon's start-up and About box: the same main window, controls, colours,
// fonts and icon, and the same About box, made with plain Win32 calls and nothing else: no
// class layer, no stored form, no picture lists (none is shown at start). What Tarmelon's
// start-up or About box costs above this is the cost of the program's own layers.
//
//   bench_bare
#include <windows.h>
#include <commctrl.h>
#include <uxtheme.h>

namespace {

constexpr COLORREF FormColour = RGB(83, 66, 73);
constexpr COLORREF Gray = RGB(128, 128, 128);
constexpr COLORREF Silver = RGB(192, 192, 192);
constexpr COLORREF Navy = RGB(0, 0, 128);
constexpr COLORREF DotB = RGB(0, 0, 255);
constexpr COLORREF DotL = RGB(0, 128, 255);
constexpr int FirstControlId = 100;

HFONT controlFont;
HBRUSH formBrush;
HWND mainWindow;

struct Control {
  const char* className;
  const char* text;
  DWORD style;
  DWORD exStyle;
  RECT bounds;  // left, top, width, height
  bool checkBox;
};

constexpr DWORD ButtonStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS;
constexpr DWORD TreeStyle = ButtonStyle | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT;
constexpr DWORD MemoStyle = ButtonStyle | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | ES_LEFT;

// In tab order; each memo follows the hidden label that names it for screen readers.
const Control MainControls[] = {
    {"BUTTON", "Save", ButtonStyle | BS_PUSHBUTTON, 0, {8, 431, 75, 25}},
    {"BUTTON", "First Task", ButtonStyle | BS_PUSHBUTTON, 0, {96, 431, 75, 25}},
    {WC_TREEVIEWA, "Threads at First Task", TreeStyle, WS_EX_CLIENTEDGE, {8, 8, 209, 303}},
    {"STATIC", "Details of the left tree", WS_CHILD | SS_LEFT, 0, {0, 0, 0, 0}},
    {"EDIT", "Descriere", MemoStyle, WS_EX_CLIENTEDGE, {8, 314, 209, 110}},
    {WC_TREEVIEWA, "Threads at Last Task", TreeStyle, WS_EX_CLIENTEDGE, {219, 8, 209, 303}},
    {"STATIC", "Details of the right tree", WS_CHILD | SS_LEFT, 0, {0, 0, 0, 0}},
    {"EDIT", "Descriere", MemoStyle, WS_EX_CLIENTEDGE, {219, 314, 210, 110}},
    {"BUTTON", "Last Task", ButtonStyle | BS_PUSHBUTTON, 0, {293, 431, 75, 25}},
    {"BUTTON", "Only", ButtonStyle | BS_AUTOCHECKBOX, 0, {232, 433, 49, 17}, true},
    {"BUTTON", "About", ButtonStyle | BS_PUSHBUTTON, 0, {380, 430, 49, 25}},
};
constexpr int AboutButton = FirstControlId + 10;

struct Shape {
  RECT bounds;  // left, top, right, bottom as GDI draws them
  COLORREF brush;
};

// The About box's bands, logo frame and dots, back to front.
const Shape Bands[] = {
    {{0, 0, 266, 127}, Silver}, {{0, 127, 266, 195}, Silver}, {{0, 195, 266, 260}, Silver}};
const Shape Dots[] = {
    {{29, 29, 34, 34}, DotB}, {{29, 22, 34, 27}, DotL}, {{29, 15, 34, 20}, DotL}, {{29, 8, 34, 13}, DotL},
    {{22, 8, 27, 13}, DotL},  {{15, 8, 20, 13}, DotL},  {{8, 8, 13, 13}, DotB},   {{8, 15, 13, 20}, DotB},
    {{8, 22, 13, 27}, DotB},  {{8, 29, 13, 34}, DotL},  {{15, 29, 20, 34}, DotB}, {{22, 29, 27, 34}, DotB},
    {{22, 22, 27, 27}, DotB}, {{15, 22, 20, 27}, DotL}, {{15, 15, 20, 20}, DotB}, {{22, 15, 27, 20}, DotL},
};
const char* const Lines[] = {"Example City, Nowhere",
                             "1 Example Street",
                             "Tel/Fax : 000 000 000 / 000 000 001",
                             "EMail : office@example.com",
                             "Web  : www.example.com",
                             "Product : Tarmelon",
                             "Version : 1.0a",
                             "Copyright : Copyright (c) Brantic srl",
                             "Comments : "};
const int LineTops[] = {44, 60, 76, 92, 108, 130, 146, 162, 178};
constexpr const char* AboutTitle = "Tarmelon";
constexpr const char* PanelName =
    "Tarmelon\r\nExample City, Nowhere\r\n1 Example Street\r\nTel/Fax : 000 000 000 / 000 000 001\r\n"
    "EMail : office@example.com\r\nWeb  : www.example.com\r\nProduct : Tarmelon\r\nVersion : 1.0a\r\n"
    "Copyright : Copyright (c) Brantic srl\r\nComments : ";

HFONT PointFont(HDC dc, int points, int weight, BOOL italic, const char* face) {
  return CreateFontA(-MulDiv(points, GetDeviceCaps(dc, LOGPIXELSY), 72), 0, 0, 0, weight, italic, FALSE,
                     FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_DONTCARE, face);
}

void PaintAbout(HWND panel) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(panel, &paint);
  HBRUSH silver = CreateSolidBrush(Silver);
  HGDIOBJ oldBrush = SelectObject(dc, silver);
  HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
  for (const Shape& band : Bands)
    Rectangle(dc, band.bounds.left, band.bounds.top, band.bounds.right + 1, band.bounds.bottom + 1);
  SelectObject(dc, GetStockObject(BLACK_PEN));
  HBRUSH frame = CreateSolidBrush(RGB(1, 102, 254));
  SelectObject(dc, frame);
  Rectangle(dc, 6, 6, 37, 36);
  HPEN navy = CreatePen(PS_SOLID, 1, Navy);
  SelectObject(dc, navy);
  for (const Shape& dot : Dots) {
    HBRUSH fill = CreateSolidBrush(dot.brush);
    SelectObject(dc, fill);
    Ellipse(dc, dot.bounds.left, dot.bounds.top, dot.bounds.right, dot.bounds.bottom);
    SelectObject(dc, frame);
    DeleteObject(fill);
  }
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(navy);
  DeleteObject(frame);
  DeleteObject(silver);

  SetBkMode(dc, TRANSPARENT);
  HFONT title = PointFont(dc, 24, FW_BOLD, TRUE, "Roman");
  HGDIOBJ oldFont = SelectObject(dc, title);
  SetTextColor(dc, Navy);
  RECT area{38, 1, 300, 60};
  DrawTextA(dc, AboutTitle, -1, &area, DT_LEFT | DT_EXPANDTABS | DT_NOPREFIX);
  HFONT lines = PointFont(dc, 10, FW_NORMAL, FALSE, "Arial");
  SelectObject(dc, lines);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  for (int i = 0; i < 9; ++i) {
    RECT line{8, LineTops[i], 400, LineTops[i] + 20};
    DrawTextA(dc, Lines[i], -1, &line, DT_LEFT | DT_EXPANDTABS | DT_NOPREFIX);
  }
  SelectObject(dc, oldFont);
  DeleteObject(lines);
  DeleteObject(title);
  EndPaint(panel, &paint);
}

LRESULT CALLBACK PanelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    PaintAbout(window);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK AboutProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CLOSE || (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL)) {
    DestroyWindow(window);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

// Modal as the program's About box is: the main window takes no input until it is closed.
void ShowAbout() {
  const DWORD style = WS_CAPTION | WS_BORDER | WS_SYSMENU | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
  RECT outer{0, 0, 265, 258};
  AdjustWindowRectEx(&outer, style, FALSE, WS_EX_CONTROLPARENT);
  const int width = outer.right - outer.left;
  const int height = outer.bottom - outer.top;
  HWND about = CreateWindowExA(WS_EX_CONTROLPARENT, "BareAbout", "About", style,
                               (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                               (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height, mainWindow,
                               nullptr, GetModuleHandleA(nullptr), nullptr);
  CreateWindowExA(0, "BarePanel", PanelName, WS_CHILD | WS_VISIBLE, 0, 0, 265, 258, about, nullptr,
                  GetModuleHandleA(nullptr), nullptr);
  EnableWindow(mainWindow, FALSE);
  ShowWindow(about, SW_SHOW);
  MSG message;
  while (IsWindow(about) && GetMessageA(&message, nullptr, 0, 0) > 0) {
    if (IsDialogMessageA(about, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  EnableWindow(mainWindow, TRUE);
  SetForegroundWindow(mainWindow);
}

LRESULT CALLBACK MainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      SetTextColor(reinterpret_cast<HDC>(wParam), RGB(255, 255, 255));
      SetBkColor(reinterpret_cast<HDC>(wParam), FormColour);
      return reinterpret_cast<LRESULT>(formBrush);
    case WM_COMMAND:
      if (LOWORD(wParam) == AboutButton && HIWORD(wParam) == BN_CLICKED) ShowAbout();
      return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

void RegisterClasses(HINSTANCE instance) {
  WNDCLASSA windowClass{};
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.lpfnWndProc = MainProc;
  windowClass.hbrBackground = formBrush;
  windowClass.hIcon = LoadIconA(instance, "MAINICON");
  windowClass.lpszClassName = "BareMain";
  RegisterClassA(&windowClass);
  windowClass.lpfnWndProc = AboutProc;
  windowClass.hbrBackground = CreateSolidBrush(Gray);
  windowClass.lpszClassName = "BareAbout";
  RegisterClassA(&windowClass);
  windowClass.lpfnWndProc = PanelProc;
  windowClass.hIcon = nullptr;
  windowClass.lpszClassName = "BarePanel";
  RegisterClassA(&windowClass);
}

}  // namespace

int main() {
  const HINSTANCE instance = GetModuleHandleA(nullptr);
  INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_TREEVIEW_CLASSES | ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  formBrush = CreateSolidBrush(FormColour);
  RegisterClasses(instance);
  controlFont =
      CreateFontA(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                  CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "MS Sans Serif");
  mainWindow = CreateWindowExA(
      WS_EX_CONTROLPARENT, "BareMain", "Tarmelon, Brantic srl",
      WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 389, 125,
      444, 486, nullptr, nullptr, instance, nullptr);
  int id = FirstControlId;
  for (const Control& control : MainControls) {
    HWND child =
        CreateWindowExA(control.exStyle, control.className, control.text, control.style, control.bounds.left,
                        control.bounds.top, control.bounds.right, control.bounds.bottom, mainWindow,
                        reinterpret_cast<HMENU>(INT_PTR{id++}), instance, nullptr);
    SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(controlFont), FALSE);
    if (control.checkBox) {
      SetWindowTheme(child, L"", L"");
      SendMessageA(child, BM_SETCHECK, BST_CHECKED, 0);
    }
  }
  ShowWindow(mainWindow, SW_SHOW);
  SetFocus(GetDlgItem(mainWindow, FirstControlId));
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    if (IsDialogMessageA(mainWindow, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return 0;
}
