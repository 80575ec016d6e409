// The notification-area icon: its hidden window, the record given to the shell, the writes
// that switch, change and remove it, and hiding the application from the taskbar.
#include "components/AboutComp/TrayIcon.h"

#include <algorithm>

#include "gui/Application.h"

namespace {

constexpr std::uint32_t TryIconCallback = sys::WmUser + 1;  // the shell's mouse notices
constexpr std::uint32_t TryIconRefresh = sys::WmUser + 2;   // posted after an add without tooltip
// The record's tip holds 63 characters and a NUL; the tooltip is cut one shorter.
constexpr std::size_t TryIconToolTipLength = 62;

sys::Hwnd ApplicationWindow() { return gui::Application->Handle(); }

}  // namespace

TrayIcon::TrayIcon(core::TComponent& owner, sys::IWindowManager& windows, sys::IShell& shell)
    : owner_(owner), windows_(windows), shell_(shell) {}

TrayIcon::~TrayIcon() {
  if (owner_.Designing() || !active_) return;
  TryIconDelete();
  window_.Release();
}

void TrayIcon::SetActive(bool value) {
  if (value == active_) return;
  if (owner_.Designing()) {
    active_ = value;
    return;
  }
  if (value)
    SwitchOn();
  else
    SwitchOff();
}

// The window comes first and the icon counts as active once it exists, so a window that
// could not be made leaves the icon off.
void TrayIcon::SwitchOn() {
  window_.Allocate([this](std::uint32_t msg, std::uintptr_t wParam, std::intptr_t lParam) {
    return TryIconWndProc(msg, wParam, lParam);
  });
  active_ = true;
  SetHideFromTaskBar(true);
  TryIconAdd();
}

void TrayIcon::SwitchOff() {
  active_ = false;
  SetHideFromTaskBar(false);
  TryIconDelete();
  window_.Release();
}

void TrayIcon::SetPicture(const gui::TIcon& icon) {
  if (&icon == picture_.get()) return;
  picture_->Assign(icon);
  TryIconModify();
}

void TrayIcon::SetToolTip(std::string value) {
  if (value.size() > TryIconToolTipLength) value.resize(TryIconToolTipLength);
  toolTip_ = std::move(value);
  TryIconModify();
}

// The new style replaces the whole extended style: no other bit survives.
void TrayIcon::SetHideFromTaskBar(bool value) {
  if (value == hideFromTaskBar_) return;
  hideFromTaskBar_ = value;
  if (owner_.Designing()) return;
  const std::uint32_t style = value ? sys::WsExToolWindow : sys::WsExControlParent;
  windows_.SetWindowLongA(ApplicationWindow(), sys::GwlExStyle, static_cast<std::int32_t>(style));
}

void TrayIcon::TryIconFill() {
  data_ = sys::NotifyIconData{};
  data_.cbSize = sizeof(sys::NotifyIconData);
  data_.hWnd = window_.Handle();
  data_.uID = 0;
  data_.uFlags = sys::NifMessage | sys::NifIcon | sys::NifTip;
  data_.uCallbackMessage = TryIconCallback;
  data_.hIcon = picture_->Handle();
  const std::size_t length = std::min(toolTip_.size(), sizeof(data_.szTip) - 1);
  std::copy_n(toolTip_.begin(), length, data_.szTip);
}

// The shell may show an icon added without a tooltip with none at all; setting the tooltip
// again once the message loop runs gives it the one loaded since.
void TrayIcon::TryIconAdd() {
  TryIconFill();
  shell_.Shell_NotifyIconA(sys::NimAdd, &data_);
  if (toolTip_.empty()) windows_.PostMessageA(window_.Handle(), TryIconRefresh, 0, 0);
}

// Inside the designer the active flag is only stored and no icon exists to change.
void TrayIcon::TryIconModify() {
  TryIconFill();
  if (active_ && !owner_.Designing()) shell_.Shell_NotifyIconA(sys::NimModify, &data_);
}

// The record as it was last filled names the icon to remove.
void TrayIcon::TryIconDelete() { shell_.Shell_NotifyIconA(sys::NimDelete, &data_); }

std::intptr_t TrayIcon::TryIconWndProc(std::uint32_t msg, std::uintptr_t wParam, std::intptr_t lParam) {
  switch (msg) {
    case sys::WmActivateApp:
      // Becoming active and becoming inactive alike: the application window stays hidden.
      if (owner_.Designing() || !active_) break;
      windows_.ShowWindow(ApplicationWindow(), sys::SwHide);
      return 0;
    case TryIconRefresh: SetToolTip(toolTip_); return 0;
    case TryIconCallback: TryIconMouse(lParam); return 0;
    default: break;
  }
  return windows_.DefWindowProcA(window_.Handle(), msg, wParam, lParam);
}

// The shell passes the mouse message over the icon in LParam.
void TrayIcon::TryIconMouse(std::intptr_t mouseMessage) {
  switch (mouseMessage) {
    case sys::WmLButtonUp:
      if (onClick_) onClick_(&owner_);
      windows_.ShowWindow(ApplicationWindow(), sys::SwShowNormal);
      break;
    case sys::WmRButtonUp:
      if (onRightClick_) {
        sys::Point cursor{};
        windows_.GetCursorPos(&cursor);
        onRightClick_(&owner_, gui::mbRight, gui::TShiftState{}, cursor.x, cursor.y);
      }
      break;
    default: break;
  }
}
