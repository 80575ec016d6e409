// The Win32 peer of the application: its own hidden top-level window of size zero that carries
// the title and hands what is asked of it to the main form; the message loop; message boxes.
#pragma once

#include "gui/backend/ApplicationPeer.h"
#include "gui/win32/Win32Window.h"

namespace gui::win32 {

class Win32ApplicationPeer : public IApplicationPeer {
 public:
  explicit Win32ApplicationPeer(const std::string& title);
  ~Win32ApplicationPeer() override;
  Win32ApplicationPeer(const Win32ApplicationPeer&) = delete;
  Win32ApplicationPeer& operator=(const Win32ApplicationPeer&) = delete;

  sys::Hwnd Handle() const override { return sys::FromNative(window_); }
  void SetTitle(const std::string& title) override;
  void SetMainWindow(sys::Hwnd window) override;
  bool HandleMessage() override;
  void PostQuit() override;
  void DropPendingInput() override;
  void DeliverPaintAndSentMessages() override;
  void SetBusyCursor(bool busy) override;
  // Whether the forms answer the system's question for their pointer with the busy one.
  static bool BusyCursorShown();
  void ShowMessageBox(const std::string& text, const std::string& caption, MessageIcon icon,
                      sys::Hwnd owner) override;

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void PlaceTaskbarEntry();
  void GiveIconBeforeShowing();

  HWND window_;
  bool iconGiven_ = false;
  HWND main_ = nullptr;
  bool forwarding_ = false;  // bringing the main form forward
  bool quit_ = false;
};

}  // namespace gui::win32
