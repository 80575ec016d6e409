// TAboutComp's notification-area icon: its hidden window, the record given to the shell, the
// property writes that switch, change and remove it, and hiding the application from the
// taskbar.
#include <algorithm>

#include "components/AboutComp/AboutComp.h"
#include "gui/Application.h"
#include "gui/Icon.h"

namespace {

constexpr std::uint32_t TryIconCallback = sys::WmUser + 1;  // the shell's mouse notices
constexpr std::uint32_t TryIconRefresh = sys::WmUser + 2;   // posted after an add without tooltip
// The record's tip holds 63 characters and a NUL; the tooltip is cut one shorter.
constexpr std::size_t TryIconToolTipLength = 62;

sys::Hwnd ApplicationWindow() { return gui::Application->Handle(); }

}  // namespace

void TAboutComp::SetTryIconActive(bool value) {
  if (value == TryIconActive_) return;
  if (Designing()) {
    TryIconActive_ = value;
    return;
  }
  if (value)
    SwitchTryIconOn();
  else
    SwitchTryIconOff();
}

// The window comes first and TryIconActive is stored once it exists, so a window that could
// not be made leaves the icon off.
void TAboutComp::SwitchTryIconOn() {
  TryIconWindow_.Allocate([this](std::uint32_t msg, std::uintptr_t wParam, std::intptr_t lParam) {
    return TryIconWndProc(msg, wParam, lParam);
  });
  TryIconActive_ = true;
  SetHideFromTaskBar(true);
  TryIconAdd();
}

void TAboutComp::SwitchTryIconOff() {
  TryIconActive_ = false;
  SetHideFromTaskBar(false);
  TryIconDelete();
  TryIconWindow_.Release();
}

void TAboutComp::SetTryIcon(const gui::TIcon& icon) {
  if (&icon == TryIcon_.get()) return;
  TryIcon_->Assign(icon);
  TryIconModify();
}

void TAboutComp::SetTryIconToolTip(std::string value) {
  if (value.size() > TryIconToolTipLength) value.resize(TryIconToolTipLength);
  TryIconToolTip_ = std::move(value);
  TryIconModify();
}

// The new style replaces the whole extended style: no other bit survives.
void TAboutComp::SetHideFromTaskBar(bool value) {
  if (value == HideFromTaskBar_) return;
  HideFromTaskBar_ = value;
  if (Designing()) return;
  const std::uint32_t style = value ? sys::WsExToolWindow : sys::WsExControlParent;
  windows_.SetWindowLongA(ApplicationWindow(), sys::GwlExStyle, static_cast<std::int32_t>(style));
}

void TAboutComp::TryIconFill() {
  TryIconData_ = sys::NotifyIconData{};
  TryIconData_.cbSize = sizeof(sys::NotifyIconData);
  TryIconData_.hWnd = TryIconWindow_.Handle();
  TryIconData_.uID = 0;
  TryIconData_.uFlags = sys::NifMessage | sys::NifIcon | sys::NifTip;
  TryIconData_.uCallbackMessage = TryIconCallback;
  TryIconData_.hIcon = TryIcon_->Handle();
  const std::size_t length = std::min(TryIconToolTip_.size(), sizeof(TryIconData_.szTip) - 1);
  std::copy_n(TryIconToolTip_.begin(), length, TryIconData_.szTip);
}

// The shell may show an icon added without a tooltip with none at all; setting the tooltip
// again once the message loop runs gives it the one loaded since.
void TAboutComp::TryIconAdd() {
  TryIconFill();
  shell_.Shell_NotifyIconA(sys::NimAdd, &TryIconData_);
  if (TryIconToolTip_.empty()) windows_.PostMessageA(TryIconWindow_.Handle(), TryIconRefresh, 0, 0);
}

// Inside the designer TryIconActive is only stored and no icon exists to change.
void TAboutComp::TryIconModify() {
  TryIconFill();
  if (TryIconActive_ && !Designing()) shell_.Shell_NotifyIconA(sys::NimModify, &TryIconData_);
}

// The record as it was last filled names the icon to remove.
void TAboutComp::TryIconDelete() { shell_.Shell_NotifyIconA(sys::NimDelete, &TryIconData_); }

std::intptr_t TAboutComp::TryIconWndProc(std::uint32_t msg, std::uintptr_t wParam, std::intptr_t lParam) {
  switch (msg) {
    case sys::WmActivateApp:
      // Becoming active and becoming inactive alike: the application window stays hidden.
      if (Designing() || !TryIconActive_) break;
      windows_.ShowWindow(ApplicationWindow(), sys::SwHide);
      return 0;
    case TryIconRefresh:
      SetTryIconToolTip(TryIconToolTip_);
      return 0;
    case TryIconCallback:
      TryIconMouse(lParam);
      return 0;
    default:
      break;
  }
  return windows_.DefWindowProcA(TryIconWindow_.Handle(), msg, wParam, lParam);
}

// The shell passes the mouse message over the icon in LParam.
void TAboutComp::TryIconMouse(std::intptr_t mouseMessage) {
  switch (mouseMessage) {
    case sys::WmLButtonUp:
      if (TryIconOnClick_) TryIconOnClick_(this);
      windows_.ShowWindow(ApplicationWindow(), sys::SwShowNormal);
      break;
    case sys::WmRButtonUp:
      if (TryIconOnRightClick_) {
        sys::Point cursor{};
        windows_.GetCursorPos(&cursor);
        TryIconOnRightClick_(this, gui::mbRight, gui::TShiftState{}, cursor.x, cursor.y);
      }
      break;
    default:
      break;
  }
}
