// The Win32 peer of a form: a top-level window, owned by the main form or by the application
// window, whose size changes, the user's drags included, pass the form's OnCanResize.
#pragma once

#include "gui/backend/FormPeer.h"
#include "gui/win32/Win32Window.h"

namespace gui::win32 {

struct WindowStyle {
  DWORD style;
  DWORD exStyle;
};

// The styles of a form's window with this border.
WindowStyle FormWindowStyle(TBorderIcons icons, TFormBorderStyle border);

class Win32FormPeer : public Win32Peer<IFormPeer> {
 public:
  Win32FormPeer(FormEvents& events, HWND owner, const FormSettings& settings);
  void SetBounds(const TBounds& bounds) override;
  void SetVisible(bool visible) override;
  void SetBorder(TBorderIcons icons, TFormBorderStyle style) override;
  void SetIcon(const std::string& resourceName) override;
  TSize FrameSize() const override;
  std::optional<TSize> FrameSizeAt(int pixelsPerInch) const override;
  int PixelsPerInch() const override;
  void BringToFront() override;
  bool Active() const override;
  TSize ClientSize() const override;
  void HoldFocusFor(HWND control) override;
  void ReturnFocusTo(HWND control) override;
  // A key pressed in the form, before its control: true when the form took it.
  bool PreviewKey(WPARAM key);

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  bool HasOwnIcons(const std::string& resourceName) const;
  bool AskSize(int& width, int& height);
  void FitDrag(WPARAM edge, RECT& drag);
  void ReportBounds();
  void RestoreFocus();
  // The dialog manager's default button: the focused push button, if one has the focus.
  LRESULT FocusedPushButtonId() const;

  FormEvents& formEvents_;
  std::string iconAtCreation_;
  bool ownedByForm_;
  bool applying_ = false;  // the form itself is setting the bounds: no second question
  HWND lastFocus_ = nullptr;
  HWND heldFor_ = nullptr;  // the disabled control whose focus the form holds
};

}  // namespace gui::win32
