// The application window and the message loop.
#include "gui/win32/Win32Application.h"

#include "gui/ControlError.h"
#include "gui/win32/Win32Display.h"
#include "gui/win32/Win32Form.h"
#include "system/win32/NativeHandles.h"

namespace gui::win32 {
namespace {

const char* ApplicationClass() {
  static const char* const name = RegisterOwnClass("TarmelonApplication", DefWindowProcA, 0, nullptr);
  return name;
}

// The window that should have the input when the application is switched to: the main form
// or the form it owns that was active last, if that can take input.
HWND ActivePopupOf(HWND main) {
  if (!main) return nullptr;
  HWND popup = GetLastActivePopup(main);
  if (!IsWindowVisible(popup) || !IsWindowEnabled(popup)) return nullptr;
  return popup;
}

// Posted to the application window when it was asked to show or come to the top.
constexpr UINT BringForwardMessage = WM_APP;

bool ShowsOrRaises(const WINDOWPOS& position) {
  if (position.flags & SWP_HIDEWINDOW) return false;
  return (position.flags & SWP_SHOWWINDOW) || !(position.flags & SWP_NOZORDER);
}

// A window whose paint leaves it invalid would come back at once: the paints one delivery
// dispatches at most.
constexpr int MostPaintsDelivered = 64;

bool busyCursorShown = false;

constexpr LPARAM AltHeld = 1 << 29;  // the context code of a key message

}  // namespace

Win32ApplicationPeer::Win32ApplicationPeer(const std::string& title) {
  const int x = GetSystemMetrics(SM_CXSCREEN) / 2;
  const int y = GetSystemMetrics(SM_CYSCREEN) / 2;
  window_ = CreateWindowExA(0, ApplicationClass(), title.c_str(),
                            WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX, x, y, 0, 0,
                            nullptr, nullptr, ProgramInstance(), nullptr);
  if (!window_) throw EControlError("Cannot create the application window");
  SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrA(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Win32ApplicationPeer::WindowProc));
}

// The big icon shows only where the window is shown (the taskbar, the task switcher), which the
// notification icon does; Wine converts a window's icon for the window manager as soon as it
// is given, 1.3 ms, which a program that never shows this window need not pay at its start.
void Win32ApplicationPeer::GiveIconBeforeShowing() {
  if (iconGiven_) return;
  iconGiven_ = true;
  if (HICON icon = LoadIconA(ProgramInstance(), MainIconResource))
    SendMessageA(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
}

Win32ApplicationPeer::~Win32ApplicationPeer() { DestroyWindow(window_); }

// What is asked of the application window (shown, raised, activated or closed, by the
// notification icon or by a second copy of the program) is done to the main form, which the
// user sees: this window has no size and no controls.
LRESULT CALLBACK Win32ApplicationPeer::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* peer = reinterpret_cast<Win32ApplicationPeer*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  HWND main = peer ? peer->main_ : nullptr;
  NoteSystemChange(message);  // the forms may not have windows yet
  switch (message) {
    case WM_SETFOCUS:
      if (HWND popup = ActivePopupOf(main)) {
        if (IsIconic(main)) ShowWindow(main, SW_RESTORE);
        SetActiveWindow(popup);
        return 0;
      }
      break;
    case WM_WINDOWPOSCHANGING: {
      const auto& position = *reinterpret_cast<const WINDOWPOS*>(lParam);
      if (peer && (position.flags & SWP_SHOWWINDOW)) peer->GiveIconBeforeShowing();
      // Raising the main form may move this window too: not asked again.
      if (main && !peer->forwarding_ && ShowsOrRaises(position))
        PostMessageA(window, BringForwardMessage, 0, 0);
      break;
    }
    case BringForwardMessage:
      if (!main) return 0;
      peer->forwarding_ = true;
      if (IsIconic(main))
        ShowWindow(main, SW_RESTORE);
      else
        BringWindowToTop(main);
      peer->forwarding_ = false;
      return 0;
    case WM_STYLECHANGED:
      if (wParam == static_cast<WPARAM>(GWL_EXSTYLE) && peer) peer->PlaceTaskbarEntry();
      break;
    case WM_CLOSE:  // the foremost form is asked to close
      if (HWND popup = ActivePopupOf(main)) PostMessageA(popup, WM_CLOSE, 0, 0);
      return 0;
    default: break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

void Win32ApplicationPeer::SetTitle(const std::string& title) { SetWindowTextA(window_, title.c_str()); }

void Win32ApplicationPeer::SetMainWindow(sys::Hwnd window) {
  main_ = sys::ToNative<HWND>(window);
  PlaceTaskbarEntry();
}

// The shell gives a button to a shown window that no window owns, and none to a window owned by
// a hidden one: the main form is unowned unless the application window, a tool window, keeps
// the application off the taskbar. The shell looks at a window as it is shown, so a shown main
// form is hidden for the change and shown again.
void Win32ApplicationPeer::PlaceTaskbarEntry() {
  if (!main_) return;
  const bool offTaskbar = GetWindowLongA(window_, GWL_EXSTYLE) & WS_EX_TOOLWINDOW;
  HWND owner = offTaskbar ? window_ : nullptr;
  if (GetWindow(main_, GW_OWNER) == owner) return;
  const bool shown = IsWindowVisible(main_);
  const bool active = GetActiveWindow() == main_;
  if (shown) ShowWindow(main_, SW_HIDE);
  SetWindowLongPtrA(main_, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
  if (shown) ShowWindow(main_, active ? SW_SHOW : SW_SHOWNA);
}

bool Win32ApplicationPeer::HandleMessage() {
  if (quit_) return false;
  MSG message;
  const BOOL got = GetMessageA(&message, nullptr, 0, 0);
  if (got == 0 || got == -1) {
    quit_ = true;
    return false;
  }
  HWND active = GetActiveWindow();
  Win32Window* activePeer = active ? Win32Window::FromHandle(active) : nullptr;
  if (!activePeer) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
    return true;
  }
  // The active form sees the keys pressed in it before its controls do.
  const bool key = message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
  if (key && (message.hwnd == active || IsChild(active, message.hwnd)))
    if (auto* form = dynamic_cast<Win32FormPeer*>(activePeer); form && form->PreviewKey(message.wParam))
      return true;
  // Tab and the arrow keys between the controls of the active form.
  if (IsDialogMessageA(active, &message)) return true;
  TranslateMessage(&message);
  DispatchMessageA(&message);
  return true;
}

void Win32ApplicationPeer::PostQuit() { PostQuitMessage(0); }

// Alt+F4 is the system's close command for the window that had the keys, as its system menu
// gives it. A click on the close box is no client-area mouse input and stays queued anyway.
void Win32ApplicationPeer::DropPendingInput() {
  MSG message;
  HWND closeAsked = nullptr;
  while (PeekMessageA(&message, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE))
    if (message.message == WM_SYSKEYDOWN && message.wParam == VK_F4 && (message.lParam & AltHeld))
      closeAsked = GetAncestor(message.hwnd, GA_ROOT);
  while (PeekMessageA(&message, nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE)) {
  }
  if (closeAsked) PostMessageA(closeAsked, WM_SYSCOMMAND, SC_CLOSE, 0);
}

// PeekMessage calls the window procedures of the messages sent to the thread before it looks
// at the queue, and calling it at all tells the system that the thread is not hung. Of the
// queue it takes only the paints; input, posted messages and timers stay where they are.
void Win32ApplicationPeer::DeliverPaintAndSentMessages() {
  MSG message;
  for (int paints = 0; paints < MostPaintsDelivered; ++paints) {
    if (!PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE | PM_QS_PAINT | PM_QS_SENDMESSAGE)) return;
    if (message.message == WM_QUIT) {  // taken whatever the filter says: for the loop to find
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    DispatchMessageA(&message);
  }
}

// The system shows the pointer that the thread of the window under it set last, and asks for
// a new one only when the thread reads its mouse input. So the busy pointer is set at once;
// afterwards the window under the pointer is asked again as a move of the mouse would.
void Win32ApplicationPeer::SetBusyCursor(bool busy) {
  busyCursorShown = busy;
  if (busy) {
    SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    return;
  }
  POINT at{};
  HWND under = GetCursorPos(&at) ? WindowFromPoint(at) : nullptr;
  if (!under || GetWindowThreadProcessId(under, nullptr) != GetCurrentThreadId()) {
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
    return;
  }
  const LRESULT hit = SendMessageA(under, WM_NCHITTEST, 0, MAKELPARAM(at.x, at.y));
  SendMessageA(under, WM_SETCURSOR, reinterpret_cast<WPARAM>(under), MAKELPARAM(hit, WM_MOUSEMOVE));
}

bool Win32ApplicationPeer::BusyCursorShown() { return busyCursorShown; }

void Win32ApplicationPeer::ShowMessageBox(const std::string& text, const std::string& caption,
                                          MessageIcon icon, sys::Hwnd owner) {
  const UINT style = MB_OK | MB_APPLMODAL | (icon == MessageIcon::Error ? MB_ICONERROR : 0);
  MessageBoxA(owner ? sys::ToNative<HWND>(owner) : window_, text.c_str(), caption.c_str(), style);
}

}  // namespace gui::win32
