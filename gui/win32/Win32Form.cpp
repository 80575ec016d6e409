// Forms as top-level windows.
#include "gui/win32/Win32Form.h"

#include "gui/backend/Backend.h"
#include "gui/win32/Win32Application.h"
#include "gui/win32/Win32Dpi.h"

namespace gui::win32 {
namespace {

constexpr DWORD KeptStyle = WS_VISIBLE | WS_DISABLED | WS_MINIMIZE | WS_MAXIMIZE;

bool IsForm(HWND window) { return dynamic_cast<Win32FormPeer*>(Win32Window::FromHandle(window)) != nullptr; }

}  // namespace

WindowStyle FormWindowStyle(TBorderIcons icons, TFormBorderStyle border) {
  static const WindowStyle byBorder[] = {{WS_POPUP, 0},                                    // bsNone
                                         {WS_CAPTION | WS_BORDER, 0},                      // bsSingle
                                         {WS_CAPTION | WS_THICKFRAME, 0},                  // bsSizeable
                                         {WS_POPUP | WS_CAPTION, WS_EX_DLGMODALFRAME},     // bsDialog
                                         {WS_CAPTION, WS_EX_TOOLWINDOW},                   // bsToolWindow
                                         {WS_CAPTION | WS_THICKFRAME, WS_EX_TOOLWINDOW}};  // bsSizeToolWin
  WindowStyle result = byBorder[border];
  result.style |= WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
  result.exStyle |= WS_EX_CONTROLPARENT;
  const bool framed = border != bsNone;
  const bool boxes = border == bsSingle || border == bsSizeable;
  if (framed && icons.Contains(biSystemMenu)) result.style |= WS_SYSMENU;
  if (boxes && icons.Contains(biMinimize)) result.style |= WS_MINIMIZEBOX;
  if (boxes && icons.Contains(biMaximize)) result.style |= WS_MAXIMIZEBOX;
  return result;
}

// Made with the style, place and size the form gives; the form has already granted the size.
Win32FormPeer::Win32FormPeer(FormEvents& events, HWND owner, const FormSettings& settings)
    : formEvents_(events), iconAtCreation_(settings.icon), ownedByForm_(IsForm(owner)) {
  const WindowStyle style = FormWindowStyle(settings.icons, settings.style);
  applying_ = true;
  CreateOwn(FormClass(), style.style, style.exStyle, owner, settings.control);
  applying_ = false;
}

void Win32FormPeer::SetBounds(const TBounds& bounds) {
  applying_ = true;
  MoveTo(bounds);
  applying_ = false;
}

void Win32FormPeer::SetVisible(bool visible) { ShowWindow(Window(), visible ? SW_SHOW : SW_HIDE); }

void Win32FormPeer::SetBorder(TBorderIcons icons, TFormBorderStyle style) {
  const WindowStyle next = FormWindowStyle(icons, style);
  const auto kept = static_cast<DWORD>(GetWindowLongA(Window(), GWL_STYLE)) & KeptStyle;
  SetWindowLongA(Window(), GWL_STYLE, static_cast<LONG>(next.style | kept));
  SetWindowLongA(Window(), GWL_EXSTYLE, static_cast<LONG>(next.exStyle));
  SetWindowPos(Window(), nullptr, 0, 0, 0, 0,
               SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// A form without an icon of its own shows the program's, as the application does. A form
// owned by another form shows it only in its caption, from its class: the taskbar and the task
// switcher, which show big icons, show its owner instead. A window given icons of its own as it
// is made costs 0.9 ms more under Wine, which converts them for the window manager at once.
bool Win32FormPeer::HasOwnIcons(const std::string& resourceName) const {
  return !resourceName.empty() || !ownedByForm_;
}

// The icons are the system's shared copies of the resource, made once at each size for every
// form that shows them and never destroyed by one: making an icon costs a millisecond under
// Wine. The small one goes first: a window given a big icon while it has no small one makes a
// small copy of it (0.3 ms under Wine), which the small icon would then replace.
void Win32FormPeer::SetIcon(const std::string& resourceName) {
  HICON small = nullptr;
  HICON big = nullptr;
  if (HasOwnIcons(resourceName)) {
    const char* name = resourceName.empty() ? MainIconResource : resourceName.c_str();
    small = SharedIcon(name, SM_CXSMICON, SM_CYSMICON);
    big = SharedIcon(name, SM_CXICON, SM_CYICON);
  }
  SendMessageA(Window(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
  SendMessageA(Window(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
}

TSize Win32FormPeer::FrameSize() const {
  RECT outer;
  RECT client;
  GetWindowRect(Window(), &outer);
  GetClientRect(Window(), &client);
  return {(outer.right - outer.left) - client.right, (outer.bottom - outer.top) - client.bottom};
}

std::optional<TSize> Win32FormPeer::FrameSizeAt(int pixelsPerInch) const {
  RECT frame{0, 0, 0, 0};
  if (!AdjustFrameForDpi(frame, static_cast<DWORD>(GetWindowLongA(Window(), GWL_STYLE)),
                         static_cast<DWORD>(GetWindowLongA(Window(), GWL_EXSTYLE)), pixelsPerInch))
    return std::nullopt;
  return TSize{frame.right - frame.left, frame.bottom - frame.top};
}

int Win32FormPeer::PixelsPerInch() const { return WindowPixelsPerInch(Window()); }

TSize Win32FormPeer::ClientSize() const {
  RECT client;
  GetClientRect(Window(), &client);
  return {client.right, client.bottom};
}

// Shown, a window is already in front and active when the program may take the foreground;
// asking again costs a round of activation and focus messages.
void Win32FormPeer::BringToFront() {
  if (GetForegroundWindow() == Window()) return;
  BringWindowToTop(Window());
  SetForegroundWindow(Window());
}

bool Win32FormPeer::Active() const { return GetActiveWindow() == Window(); }

bool Win32FormPeer::AskSize(int& width, int& height) {
  bool resize = true;
  DispatchGuarded([&] { resize = formEvents_.PeerCanResize(width, height); });
  return resize;
}

// The dragged edges move to give the size the form grants; the opposite edges stay.
void Win32FormPeer::FitDrag(WPARAM edge, RECT& drag) {
  int width = drag.right - drag.left;
  int height = drag.bottom - drag.top;
  if (!AskSize(width, height)) {
    RECT current;
    GetWindowRect(Window(), &current);
    width = current.right - current.left;
    height = current.bottom - current.top;
  }
  const bool leftEdge = edge == WMSZ_LEFT || edge == WMSZ_TOPLEFT || edge == WMSZ_BOTTOMLEFT;
  const bool topEdge = edge == WMSZ_TOP || edge == WMSZ_TOPLEFT || edge == WMSZ_TOPRIGHT;
  if (leftEdge)
    drag.left = drag.right - width;
  else
    drag.right = drag.left + width;
  if (topEdge)
    drag.top = drag.bottom - height;
  else
    drag.bottom = drag.top + height;
}

void Win32FormPeer::ReportBounds() {
  RECT outer;
  GetWindowRect(Window(), &outer);
  const TBounds bounds{outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top};
  const TSize client = ClientSize();
  DispatchGuarded([&] { formEvents_.PeerBoundsChanged(bounds, client); });
}

void Win32FormPeer::RestoreFocus() {
  if (lastFocus_ && IsWindow(lastFocus_) && IsChild(Window(), lastFocus_) && IsWindowEnabled(lastFocus_)) {
    SetFocus(lastFocus_);
    return;
  }
  if (HWND first = GetNextDlgTabItem(Window(), nullptr, FALSE)) SetFocus(first);
}

void Win32FormPeer::HoldFocusFor(HWND control) {
  heldFor_ = control;
  SetFocus(Window());
}

void Win32FormPeer::ReturnFocusTo(HWND control) {
  if (control != heldFor_) return;
  heldFor_ = nullptr;
  lastFocus_ = control;  // for a form that is not active now
  if (GetFocus() == Window()) SetFocus(control);
}

bool Win32FormPeer::PreviewKey(WPARAM key) {
  auto code = static_cast<std::uint16_t>(key);
  bool taken = false;
  DispatchGuarded([&] { taken = formEvents_.PeerKeyPreview(code, CurrentShiftState()); });
  return taken;
}

LRESULT Win32FormPeer::FocusedPushButtonId() const {
  HWND focus = GetFocus();
  if (!focus || !IsChild(Window(), focus)) return 0;
  const auto code = SendMessageA(focus, WM_GETDLGCODE, 0, 0);
  if (!(code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))) return 0;
  return MAKELRESULT(GetDlgCtrlID(focus), DC_HASDEFID);
}

LRESULT Win32FormPeer::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    // The icons are the window's from its start, before the system places it: the window
    // appears with them rather than changing its caption and taskbar picture afterwards.
    case WM_NCCREATE: {
      const LRESULT result = CallDefault(message, wParam, lParam);
      if (HasOwnIcons(iconAtCreation_)) SetIcon(iconAtCreation_);
      return result;
    }
    case WM_WINDOWPOSCHANGING: {
      auto& position = *reinterpret_cast<WINDOWPOS*>(lParam);
      if (!applying_ && !(position.flags & SWP_NOSIZE) && !IsIconic(Window())) {
        int width = position.cx;
        int height = position.cy;
        if (AskSize(width, height)) {
          position.cx = width;
          position.cy = height;
        } else {
          position.flags |= SWP_NOSIZE;
        }
      }
      return CallDefault(message, wParam, lParam);
    }
    case WM_SIZING: FitDrag(wParam, *reinterpret_cast<RECT*>(lParam)); return TRUE;
    case WM_WINDOWPOSCHANGED: {
      const LRESULT result = CallDefault(message, wParam, lParam);
      if (!IsIconic(Window())) ReportBounds();
      return result;
    }
    case WM_CLOSE: DispatchGuarded([this] { formEvents_.PeerCloseRequested(); }); return 0;
    case DpiChangedMessage: {
      const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
      const TBounds bounds{suggested.left, suggested.top, suggested.right - suggested.left,
                           suggested.bottom - suggested.top};
      DispatchGuarded([&] { formEvents_.PeerDpiChanged(HIWORD(wParam), bounds); });
      return 0;
    }
    case WM_SYSCOMMAND:
      // An owned form minimises the application: the main form that carries the taskbar entry,
      // or the application window that owns the main form while it keeps it off the taskbar;
      // the forms they own hide with them.
      if ((wParam & 0xFFF0) == SC_MINIMIZE)
        if (HWND owner = GetWindow(Window(), GW_OWNER)) {
          ShowWindow(owner, SW_MINIMIZE);
          return 0;
        }
      return CallDefault(message, wParam, lParam);
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus && IsChild(Window(), focus)) {
          lastFocus_ = focus;
          heldFor_ = nullptr;  // the focus has left the form itself for a control
        }
      }
      return CallDefault(message, wParam, lParam);
    case WM_SETFOCUS:
      if (!heldFor_) RestoreFocus();
      return 0;
    case WM_SETCURSOR:  // asked by the control under the pointer first
      if (Win32ApplicationPeer::BusyCursorShown()) {
        SetCursor(LoadCursorA(nullptr, IDC_WAIT));
        return TRUE;
      }
      return CallDefault(message, wParam, lParam);
    case DM_GETDEFID:  // Enter presses the focused push button, also one focused by a click
      return FocusedPushButtonId();
    case WM_COMMAND:  // IDCANCEL from no control: the dialog manager's answer to Esc
      if (LOWORD(wParam) == IDCANCEL && lParam == 0) {
        DispatchGuarded([this] { formEvents_.PeerEscape(); });
        return 0;
      }
      [[fallthrough]];
    default: {
      LRESULT result = 0;
      if (ContainerMessage(message, wParam, lParam, result)) return result;
      return CallDefault(message, wParam, lParam);
    }
  }
}

}  // namespace gui::win32
