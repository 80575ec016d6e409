// Push buttons, check boxes, memos and panels.
#include "gui/win32/Win32Controls.h"

#include <vector>

#include "gui/ControlError.h"
#include "gui/backend/Backend.h"
#include "gui/win32/Win32Libraries.h"

namespace gui::win32 {
namespace {

// Drawn by the classic control rather than the theme.
void UseClassicLook(HWND window) {
  using SetTheme = HRESULT(WINAPI*)(HWND, LPCWSTR, LPCWSTR);
  static const auto setTheme = SystemFunction<SetTheme>(L"uxtheme.dll", "SetWindowTheme");
  if (setTheme) setTheme(window, L"", L"");
}

}  // namespace

Win32ButtonPeer::Win32ButtonPeer(IWindowPeer& parent, ControlEvents& events,
                                 const ControlSettings& settings) {
  events_ = &events;
  CreateChild("BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0, sys::ToNative<HWND>(parent.Handle()), settings);
}

void Win32ButtonPeer::OnCommand(WORD code) {
  if (code == BN_CLICKED) DispatchGuarded([this] { events_->PeerClick(); });
}

Win32CheckBoxPeer::Win32CheckBoxPeer(IWindowPeer& parent, ControlEvents& events,
                                     const ControlSettings& settings) {
  events_ = &events;
  CreateChild("BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, 0, sys::ToNative<HWND>(parent.Handle()), settings);
  // A themed check box draws its text in the theme's colour, whatever WM_CTLCOLORSTATIC says;
  // the classic one keeps the colour of its font, as on the form's dark background.
  UseClassicLook(Window());
}

void Win32CheckBoxPeer::SetChecked(bool checked) {
  SendMessageA(Window(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

bool Win32CheckBoxPeer::Checked() const { return SendMessageA(Window(), BM_GETCHECK, 0, 0) == BST_CHECKED; }

// The box has already toggled when it reports the click.
void Win32CheckBoxPeer::OnCommand(WORD code) {
  if (code == BN_CLICKED) DispatchGuarded([this] { events_->PeerClick(); });
}

// Without ES_AUTOHSCROLL the text wraps at word boundaries; no WS_VSCROLL, WS_HSCROLL. The
// memo's text comes apart from the caption, which it does not show. The label is made first, so
// that it stands right before the memo as they are made.
Win32MemoPeer::Win32MemoPeer(IWindowPeer& parent, ControlEvents& events, const ControlSettings& settings) {
  events_ = &events;
  label_ = CreateWindowExA(0, "STATIC", settings.accessibleName.c_str(), WS_CHILD | SS_LEFT, 0, 0, 0, 0,
                           sys::ToNative<HWND>(parent.Handle()), nullptr, ProgramInstance(), nullptr);
  if (!label_) throw EControlError("Cannot create a STATIC window");
  ControlSettings shown = settings;
  shown.caption.clear();
  try {
    CreateChild("EDIT", ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | ES_LEFT | WS_TABSTOP,
                WS_EX_CLIENTEDGE, sys::ToNative<HWND>(parent.Handle()), shown);
  } catch (...) {
    DestroyWindow(label_);
    throw;
  }
  Subclass();
}

Win32MemoPeer::~Win32MemoPeer() {
  if (label_) DestroyWindow(label_);
}

void Win32MemoPeer::SetAccessibleName(const std::string& name) { SetWindowTextA(label_, name.c_str()); }

// The label goes where the memo would, and the memo right after it.
void Win32MemoPeer::PlaceAfter(IControlPeer* previous) {
  PlaceWindowAfter(label_, previous ? sys::ToNative<HWND>(previous->Handle()) : HWND_TOP);
  PlaceAfterWindow(label_);
}

// A multi-line edit control asks the dialog manager for every key, Tab included; unless the
// memo wants tabs, Tab is left to the dialog manager, which moves the focus on.
LRESULT Win32MemoPeer::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = CallDefault(message, wParam, lParam);
  if (message != WM_GETDLGCODE || wantTabs_) return result;
  result &= ~DLGC_WANTTAB;
  const auto* key = reinterpret_cast<const MSG*>(lParam);
  if (key && key->message == WM_KEYDOWN && key->wParam == VK_TAB) result &= ~DLGC_WANTALLKEYS;
  return result;
}

void Win32MemoPeer::SetText(const std::string& text) { SetWindowTextA(Window(), text.c_str()); }

std::string Win32MemoPeer::Text() const {
  std::vector<char> buffer(static_cast<size_t>(GetWindowTextLengthA(Window())) + 1, '\0');
  GetWindowTextA(Window(), buffer.data(), static_cast<int>(buffer.size()));
  return buffer.data();
}

void Win32MemoPeer::SetReadOnly(bool readOnly) { SendMessageA(Window(), EM_SETREADONLY, readOnly, 0); }

// Its window text is its name for screen readers, not its caption.
Win32PanelPeer::Win32PanelPeer(IWindowPeer& parent, ControlEvents& events, const ControlSettings& settings) {
  events_ = &events;
  ControlSettings shown = settings;
  shown.caption = settings.accessibleName;
  CreateOwn(OwnClass(), WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, WS_EX_CONTROLPARENT,
            sys::ToNative<HWND>(parent.Handle()), shown);
}

TSize Win32PanelPeer::ClientSize() const {
  RECT client;
  GetClientRect(Window(), &client);
  return {client.right, client.bottom};
}

LRESULT Win32PanelPeer::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (ContainerMessage(message, wParam, lParam, result)) return result;
  return CallDefault(message, wParam, lParam);
}

}  // namespace gui::win32
