// Shared behaviour of the Win32 backend's native windows.
#include "gui/win32/Win32Window.h"

#include <windowsx.h>

#include <algorithm>
#include <unordered_map>

#include "gui/ControlError.h"
#include "gui/backend/Backend.h"
#include "gui/win32/Win32Display.h"
#include "gui/win32/Win32Fonts.h"

namespace gui::win32 {
namespace {

// Above the dialog manager's IDOK and IDCANCEL, so that Esc and Enter name no control.
int nextControlId = 100;

// The peer of each window of the backend, looked up on every message and notification. The
// process keeps it itself: a window property costs a round trip to Wine's server each time,
// and a standard control may use the window's own data slots. A window's messages run on the
// thread that made it, so each thread keeps its own windows; the table is never freed, so
// that windows destroyed while the program ends still find it.
std::unordered_map<HWND, Win32Window*>& Peers() {
  thread_local auto* peers = new std::unordered_map<HWND, Win32Window*>();
  return *peers;
}

// Once a window is gone its handle may name another window, so the entry goes with it.
void ForgetPeer(HWND window, const Win32Window* peer) {
  const auto found = Peers().find(window);
  if (found != Peers().end() && found->second == peer) Peers().erase(found);
}

}  // namespace

COLORREF ToColorRef(TColor color) {
  if (IsSystemColor(color)) return GetSysColor(color & 0xFF);
  return static_cast<COLORREF>(color) & 0xFFFFFFu;
}

SystemTheme CurrentSystemTheme() {
  HIGHCONTRASTA contrast{};
  contrast.cbSize = sizeof contrast;
  const bool highContrast = SystemParametersInfoA(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) &&
                            (contrast.dwFlags & HCF_HIGHCONTRASTON);
  return {highContrast, static_cast<TColor>(GetSysColor(COLOR_WINDOW) & 0xFFFFFFu)};
}

HINSTANCE ProgramInstance() { return GetModuleHandleA(nullptr); }

const char* RegisterOwnClass(const char* name, WNDPROC procedure, UINT style, HCURSOR cursor,
                             HICON smallIcon) {
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.style = style;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = ProgramInstance();
  windowClass.hCursor = cursor;
  windowClass.lpszClassName = name;
  windowClass.hIconSm = smallIcon;
  RegisterClassExA(&windowClass);
  return name;
}

HICON SharedIcon(const char* resourceName, int widthMetric, int heightMetric) {
  return static_cast<HICON>(LoadImageA(ProgramInstance(), resourceName, IMAGE_ICON,
                                       GetSystemMetrics(widthMetric), GetSystemMetrics(heightMetric),
                                       LR_SHARED));
}

TShiftState CurrentShiftState() {
  TShiftState shift;
  if (GetKeyState(VK_SHIFT) < 0) shift.Include(ssShift);
  if (GetKeyState(VK_MENU) < 0) shift.Include(ssAlt);
  if (GetKeyState(VK_CONTROL) < 0) shift.Include(ssCtrl);
  return shift;
}

Win32Window::~Win32Window() {
  if (!hwnd_) return;
  if (original_) SetWindowLongPtrA(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original_));
  ForgetPeer(hwnd_, this);
  SetWindowLongPtrA(hwnd_, GWLP_USERDATA, 0);
  DestroyWindow(hwnd_);
}

Win32Window* Win32Window::FromHandle(HWND window) {
  const auto found = Peers().find(window);
  return found == Peers().end() ? nullptr : found->second;
}

void Win32Window::Attach(HWND window) {
  hwnd_ = window;
  Peers()[hwnd_] = this;
}

namespace {

DWORD StateStyle(const ControlSettings& settings) {
  return (settings.visible ? WS_VISIBLE : 0) | (settings.enabled ? 0 : WS_DISABLED);
}

}  // namespace

void Win32Window::CreateChild(const char* className, DWORD style, DWORD exStyle, HWND parent,
                              const ControlSettings& settings) {
  const TBounds& at = settings.bounds;
  HWND window = CreateWindowExA(
      exStyle, className, settings.caption.c_str(), style | WS_CHILD | WS_CLIPSIBLINGS | StateStyle(settings),
      at.Left, at.Top, at.Width, at.Height, parent,
      reinterpret_cast<HMENU>(static_cast<std::intptr_t>(nextControlId++)), ProgramInstance(), nullptr);
  if (!window) throw EControlError(std::string("Cannot create a ") + className + " window");
  Attach(window);
  TakeLook(settings);
}

void Win32Window::CreateOwn(const char* className, DWORD style, DWORD exStyle, HWND parent,
                            const ControlSettings& settings) {
  const TBounds& at = settings.bounds;
  HWND window =
      CreateWindowExA(exStyle, className, settings.caption.c_str(), style | StateStyle(settings), at.Left,
                      at.Top, at.Width, at.Height, parent, nullptr, ProgramInstance(), this);
  if (!window) throw EControlError(std::string("Cannot create a ") + className + " window");
  TakeLook(settings);
}

// The window has not painted yet, so nothing is drawn again for the font or the colour.
void Win32Window::TakeLook(const ControlSettings& settings) {
  font_ = settings.font;
  SendMessageA(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(SharedFont(font_)), FALSE);
  color_ = settings.color;
  brush_ = GdiObject<HBRUSH>(CreateSolidBrush(ToColorRef(color_)));
}

LRESULT CALLBACK Win32Window::OwnClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<Win32Window*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    self->Attach(window);
  }
  auto* self = reinterpret_cast<Win32Window*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (message == WM_NCDESTROY) ForgetPeer(window, self);
  return self ? self->WindowProc(message, wParam, lParam) : DefWindowProcA(window, message, wParam, lParam);
}

const char* Win32Window::OwnClass() {
  static const char* const name = RegisterOwnClass("TarmelonWindow", &Win32Window::OwnClassProc, CS_DBLCLKS,
                                                   LoadCursor(nullptr, IDC_ARROW));
  return name;
}

// The forms' window class gives the program's icon as its small one, which a window's caption
// shows when the window has no icon of its own. It gives no big icon: a window whose class has
// one lends it, with its name, to its process node in the task trees.
const char* Win32Window::FormClass() {
  static const char* const name =
      RegisterOwnClass("TarmelonForm", &Win32Window::OwnClassProc, CS_DBLCLKS, LoadCursor(nullptr, IDC_ARROW),
                       SharedIcon(MainIconResource, SM_CXSMICON, SM_CYSMICON));
  return name;
}

void Win32Window::Subclass() {
  original_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Win32Window::SubclassProc)));
}

LRESULT CALLBACK Win32Window::SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Win32Window* self = FromHandle(window);
  if (message == WM_NCDESTROY) ForgetPeer(window, self);
  return self ? self->WindowProc(message, wParam, lParam) : DefWindowProcA(window, message, wParam, lParam);
}

LRESULT Win32Window::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  return CallDefault(message, wParam, lParam);
}

LRESULT Win32Window::CallDefault(UINT message, WPARAM wParam, LPARAM lParam) {
  return original_ ? CallWindowProcA(original_, hwnd_, message, wParam, lParam)
                   : DefWindowProcA(hwnd_, message, wParam, lParam);
}

bool Win32Window::ContainerMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  NoteSystemChange(message);
  switch (message) {
    case WM_COMMAND:
      if (Win32Window* child = FromHandle(reinterpret_cast<HWND>(lParam))) {
        child->OnCommand(HIWORD(wParam));
        result = 0;
        return true;
      }
      return false;
    case WM_NOTIFY: {
      auto* header = reinterpret_cast<NMHDR*>(lParam);
      Win32Window* child = FromHandle(header->hwndFrom);
      return child && child->OnNotify(*header, result);
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
      if (Win32Window* child = FromHandle(reinterpret_cast<HWND>(lParam))) {
        result = reinterpret_cast<LRESULT>(child->OnControlColor(reinterpret_cast<HDC>(wParam)));
        return true;
      }
      return false;
    // Top-level windows get these; the controls learn of them from the window they sit in.
    case WM_SYSCOLORCHANGE: OnSystemColorsChanged(); return false;
    case WM_SETTINGCHANGE:
      if (wParam == SPI_SETHIGHCONTRAST) OnSystemColorsChanged();
      return false;
    case WM_ERASEBKGND: {
      RECT client;
      GetClientRect(hwnd_, &client);
      FillRect(reinterpret_cast<HDC>(wParam), &client, brush_.Get());
      result = 1;
      return true;
    }
    case WM_PAINT:
      PaintGraphics();
      result = 0;
      return true;
    case WM_CONTEXTMENU: {
      Win32Window* target = FromHandle(reinterpret_cast<HWND>(wParam));
      if (!target || !target->events_) return false;
      POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      if (at.x == -1 && at.y == -1) at = target->KeyboardMenuPoint();  // the menu key, Shift+F10
      DispatchGuarded([&] { target->events_->PeerContextPopup(at.x, at.y); });
      result = 0;
      return true;
    }
    default: return false;
  }
}

void Win32Window::PaintGraphics() {
  paintedOnce_ = true;
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(hwnd_, &paint);
  for (Win32Graphic* graphic : graphics_) graphic->Paint(dc);
  EndPaint(hwnd_, &paint);
}

void Win32Window::RemoveGraphic(Win32Graphic* graphic) {
  graphics_.erase(std::remove(graphics_.begin(), graphics_.end(), graphic), graphics_.end());
}

void Win32Window::MoveTo(const TBounds& bounds) {
  SetWindowPos(hwnd_, nullptr, bounds.Left, bounds.Top, bounds.Width, bounds.Height,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Window::ShowWindowNow(bool visible) { ShowWindow(hwnd_, visible ? SW_SHOWNA : SW_HIDE); }

// A disabled window takes no keys, and neither Windows (which leaves the focus on it) nor Wine
// (which leaves it on no window) would let Tab go on; the form holds the focus meanwhile.
void Win32Window::EnableNow(bool enabled) {
  Win32Window* form = FromHandle(GetAncestor(hwnd_, GA_ROOT));
  if (form == this) form = nullptr;
  if (!enabled && form && GetFocus() == hwnd_) form->HoldFocusFor(hwnd_);
  EnableWindow(hwnd_, enabled);
  if (enabled && form) form->ReturnFocusTo(hwnd_);
}

POINT Win32Window::KeyboardMenuPoint() const {
  POINT origin{0, 0};
  ClientToScreen(hwnd_, &origin);
  return origin;
}

void Win32Window::SetText(const std::string& text) { SetWindowTextA(hwnd_, text.c_str()); }

void Win32Window::ApplyFont(const TFontData& font) {
  font_ = font;
  SendMessageA(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(SharedFont(font_)), TRUE);
}

void Win32Window::ApplyColor(TColor color) {
  color_ = color;
  brush_ = GdiObject<HBRUSH>(CreateSolidBrush(ToColorRef(color)));
  InvalidateRect(hwnd_, nullptr, TRUE);
}

// Made in Tab order, a window is mostly in its place already (Wine stacks a new child below
// its older siblings): asking costs less than a move, which sends the window its position
// messages.
void PlaceWindowAfter(HWND window, HWND previous) {
  if (GetWindow(window, GW_HWNDPREV) == (previous == HWND_TOP ? nullptr : previous)) return;
  SetWindowPos(window, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Win32Window::PlaceAfterWindow(HWND previous) { PlaceWindowAfter(hwnd_, previous); }

COLORREF Win32Window::ShownTextColor() const {
  return ToColorRef(gui::ShownTextColor(font_.Color, color_, CurrentSystemTheme()));
}

void Win32Window::OnSystemColorsChanged() {
  ApplyColor(color_);
  for (HWND child = GetWindow(hwnd_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    if (Win32Window* peer = FromHandle(child)) peer->OnSystemColorsChanged();
}

HBRUSH Win32Window::OnControlColor(HDC dc) {
  SetTextColor(dc, ShownTextColor());
  SetBkColor(dc, ToColorRef(color_));
  return brush_.Get();
}

Win32Graphic::Win32Graphic(Win32Window& container, const ControlSettings& settings)
    : container_(container),
      bounds_(settings.bounds),
      visible_(settings.visible),
      font_(settings.font),
      color_(settings.color),
      caption_(settings.caption) {
  container_.AddGraphic(this);
  Invalidate();
}

Win32Graphic::~Win32Graphic() {
  Invalidate();
  container_.RemoveGraphic(this);
}

// A container that has not been painted yet, or is not on the screen, is painted whole when it
// is shown; asking for that costs a round trip to Wine's server a call, and a dialog's thirty
// drawn controls, made before it is shown, would ask a hundred times whether it is.
void Win32Graphic::Invalidate() {
  if (!visible_ || !container_.PaintedOnce() || !IsWindowVisible(container_.Window())) return;
  RECT area{bounds_.Left, bounds_.Top, bounds_.Left + bounds_.Width, bounds_.Top + bounds_.Height};
  InvalidateRect(container_.Window(), &area, TRUE);
}

}  // namespace gui::win32
