// A top-level window with its controls. Its native window, and with it those of its controls,
// is made when it is first needed (shown, or its handle asked for), with the style, place and
// size that the settings leave by then; until then the form only keeps its settings. Every
// change of its outer size, the user's drag included, passes OnCanResize; closing passes
// OnCloseQuery. ShowModal runs a modal loop with the application's other forms disabled.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gui/WinControl.h"
#include "gui/backend/FormPeer.h"

namespace gui {

constexpr int mrNone = 0;
constexpr int mrOk = 1;
constexpr int mrCancel = 2;

class TForm : public TWinControl, protected FormEvents {
 public:
  explicit TForm(core::TComponent* owner);
  ~TForm() override;

  // Outer bounds on the screen.
  void SetBounds(int left, int top, int width, int height) override;
  TSize ClientSize() const override { return client_; }
  // The outer size follows: client plus the frame of the current border.
  void SetClientWidth(int width);
  void SetClientHeight(int height);

  TBorderIcons BorderIcons() const { return borderIcons_; }
  void SetBorderIcons(TBorderIcons icons);
  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle style);
  TPosition Position() const { return position_; }
  void SetPosition(TPosition position) { position_ = position; }
  // The window icon by the name of an icon resource of the program.
  const std::string& Icon() const { return icon_; }
  void SetIcon(std::string resourceName);
  // The DPI that the form's layout is given at. A form brings its layout to the DPI of its
  // monitor once it has been read and before it is first shown, and again when it moves to a
  // monitor of another DPI; this then reads the monitor's DPI.
  int PixelsPerInch() const { return pixelsPerInch_; }
  void SetPixelsPerInch(int pixelsPerInch) { pixelsPerInch_ = pixelsPerInch; }
  // A length designed at 96 pixels per inch, at the form's DPI.
  int ScaleValue(int designed) const;

  const TCanResizeEvent& OnCanResize() const { return onCanResize_; }
  void SetOnCanResize(TCanResizeEvent handler) { onCanResize_ = std::move(handler); }
  const TCloseQueryEvent& OnCloseQuery() const { return onCloseQuery_; }
  void SetOnCloseQuery(TCloseQueryEvent handler) { onCloseQuery_ = std::move(handler); }
  // With KeyPreview, OnKeyDown sees every key pressed in the form's controls before the
  // control does; a handler that sets Key to 0 takes the key from the control.
  bool KeyPreview() const { return keyPreview_; }
  void SetKeyPreview(bool keyPreview) { keyPreview_ = keyPreview; }
  const TKeyEvent& OnKeyDown() const { return onKeyDown_; }
  void SetOnKeyDown(TKeyEvent handler) { onKeyDown_ = std::move(handler); }
  // After the form has come to the DPI of the monitor it moved to.
  const TMonitorDpiChangedEvent& OnAfterMonitorDpiChanged() const { return onAfterMonitorDpiChanged_; }
  void SetOnAfterMonitorDpiChanged(TMonitorDpiChangedEvent handler) {
    onAfterMonitorDpiChanged_ = std::move(handler);
  }

  void SetVisible(bool visible) override;
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Asks OnCloseQuery; a modal form then ends its loop, the main form ends the
  // application, any other form hides.
  void Close();
  // Shows the form and runs messages until it closes; the other forms take no input
  // meanwhile. Esc closes it, as it closes a dialog box. Afterwards the other forms take
  // input again, and the one that was active is again, with the focus where it was.
  int ShowModal();
  bool Modal() const { return modal_; }
  int ModalResult() const { return modalResult_; }
  void SetModalResult(int result) { modalResult_ = result; }
  // OnCloseQuery's answer; true when there is no handler.
  virtual bool CloseQuery();
  // Whether the form's window is the program's active window.
  bool Active() const;

  // The native window, made now if it has not been.
  sys::Hwnd Handle();
  void HandleNeeded();
  bool HandleAllocated() const { return Peer() != nullptr; }
  IWindowPeer* ContainerPeer() const override;
  void Loaded() override;
  const core::PropertyTable& Properties() const override;

 protected:
  std::unique_ptr<IControlPeer> CreatePeer(Backend& backend, IWindowPeer& parent) override;
  void BoundsApplied() override;
  bool PeerCanResize(int& width, int& height) override;
  void PeerBoundsChanged(const TBounds& outer, TSize client) override;
  void PeerCloseRequested() override;
  void PeerEscape() override;
  void PeerDpiChanged(int pixelsPerInch, const TBounds& suggested) override;
  bool PeerKeyPreview(std::uint16_t& key, TShiftState shift) override;

 private:
  IFormPeer& FormPeer() const;
  bool CanResize(int& width, int& height);
  void PlaceOnFirstShow();
  void ResizeToClient(TSize client);
  TSize LayoutFrame() const;
  int MonitorPixelsPerInch() const;
  void FitToMonitorDpi();
  void ScaleContent(int pixelsPerInch);

  TSize client_;
  TBorderIcons borderIcons_{biSystemMenu, biMinimize, biMaximize};
  TFormBorderStyle borderStyle_ = bsSizeable;
  TPosition position_ = poDesigned;
  std::string icon_;
  int pixelsPerInch_ = 96;
  TCanResizeEvent onCanResize_;
  TCloseQueryEvent onCloseQuery_;
  TKeyEvent onKeyDown_;
  bool keyPreview_ = false;
  TMonitorDpiChangedEvent onAfterMonitorDpiChanged_;
  bool modal_ = false;
  bool placed_ = false;
  int modalResult_ = mrNone;
};

// Where a window of these bounds is placed to lie inside the work area: where it already
// does, unchanged; else moved just enough, and no taller than the work area, its top-left
// corner inside it.
TBounds FitIntoWorkArea(const TBounds& window, const TBounds& workArea);

// The forms that are running a modal loop, innermost last.
const std::vector<TForm*>& ModalForms();

}  // namespace gui
