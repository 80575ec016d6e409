// The notification-area icon of a shell component with hiding of the application from the
// taskbar: its hidden window, the record given to the shell, and the writes that switch,
// change and remove it. The component's designing flag and its identity as the events'
// sender are the owner's.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "components/AboutComp/UtilityWindowHandle.h"
#include "core/Component.h"
#include "gui/Events.h"
#include "gui/Icon.h"
#include "system/Shell.h"
#include "system/WindowManager.h"

class TrayIcon {
 public:
  // Off, with an empty picture and tooltip and the taskbar entry left alone: no side effects.
  // The icon goes to the shell through shell; its window and the application window are
  // handled through windows.
  TrayIcon(core::TComponent& owner, sys::IWindowManager& windows, sys::IShell& shell);
  // An icon that is on outside the designer is removed and its window released; the taskbar
  // style stays as it is.
  ~TrayIcon();
  TrayIcon(const TrayIcon&) = delete;
  TrayIcon& operator=(const TrayIcon&) = delete;

  bool Active() const { return active_; }
  void SetActive(bool value);
  const gui::TIcon& Picture() const { return *picture_; }
  // Copies the picture; the caller's icon object is never kept.
  void SetPicture(const gui::TIcon& icon);
  const std::string& ToolTip() const { return toolTip_; }
  void SetToolTip(std::string value);
  const gui::TNotifyEvent& OnClick() const { return onClick_; }
  void SetOnClick(gui::TNotifyEvent handler) { onClick_ = std::move(handler); }
  const gui::TMouseEvent& OnRightClick() const { return onRightClick_; }
  void SetOnRightClick(gui::TMouseEvent handler) { onRightClick_ = std::move(handler); }
  bool HideFromTaskBar() const { return hideFromTaskBar_; }
  void SetHideFromTaskBar(bool value);
  // The hidden window that receives the icon's messages; 0 while the icon is off.
  sys::Hwnd Window() const { return window_.Handle(); }

 private:
  void SwitchOn();
  void SwitchOff();
  void TryIconFill();
  void TryIconAdd();
  void TryIconModify();
  void TryIconDelete();
  std::intptr_t TryIconWndProc(std::uint32_t msg, std::uintptr_t wParam, std::intptr_t lParam);
  void TryIconMouse(std::intptr_t mouseMessage);

  core::TComponent& owner_;
  sys::IWindowManager& windows_;
  sys::IShell& shell_;
  bool active_ = false;
  std::unique_ptr<gui::TIcon> picture_ = std::make_unique<gui::TIcon>();  // freed after the window
  std::string toolTip_;
  gui::TNotifyEvent onClick_;
  gui::TMouseEvent onRightClick_;
  bool hideFromTaskBar_ = false;
  UtilityWindowHandle window_;
  sys::NotifyIconData data_{};
};
