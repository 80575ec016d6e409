// Forms: size requests through OnCanResize, closing through OnCloseQuery, the modal loop.
#include "gui/Form.h"

#include <algorithm>
#include <stdexcept>

#include "gui/Application.h"
#include "gui/ControlProperties.h"
#include "gui/DpiScaling.h"
#include "gui/ImageList.h"
#include "gui/backend/Backend.h"

namespace gui {
namespace {

std::vector<TForm*>& LiveForms() {
  static std::vector<TForm*> forms;
  return forms;
}

std::vector<TForm*>& ModalStack() {
  static std::vector<TForm*> forms;
  return forms;
}

bool IsLive(TForm* form) {
  const auto& forms = LiveForms();
  return std::find(forms.begin(), forms.end(), form) != forms.end();
}

// While a form is modal the other shown forms take no input; they get it back however the
// loop ends.
class ModalScope {
 public:
  explicit ModalScope(TForm& form) : form_(form) {
    for (TForm* other : LiveForms())
      if (other != &form_ && other->Visible() && other->Enabled()) {
        other->SetEnabled(false);
        disabled_.push_back(other);
      }
    ModalStack().push_back(&form_);
  }
  ~ModalScope() {
    ModalStack().pop_back();
    for (TForm* other : disabled_)
      if (IsLive(other)) other->SetEnabled(true);
  }
  ModalScope(const ModalScope&) = delete;
  ModalScope& operator=(const ModalScope&) = delete;

 private:
  TForm& form_;
  std::vector<TForm*> disabled_;
};

const std::vector<std::string> BorderIconNames = {"biSystemMenu", "biMinimize", "biMaximize", "biHelp"};
const std::vector<std::string> BorderStyleNames = {"bsNone",   "bsSingle",     "bsSizeable",
                                                   "bsDialog", "bsToolWindow", "bsSizeToolWin"};
const std::vector<std::string> PositionNames = {"poDesigned", "poDefault", "poDefaultPosOnly",
                                                "poDefaultSizeOnly", "poScreenCenter"};
constexpr TBounds DefaultFormBounds{0, 0, 320, 240};

// The main form owns the forms whose windows are made after it is, so that as one of them
// closes the activation goes back to it, as it does from a dialog box to its owner. The main
// form itself, and a form whose window is made before there is a main form, are owned by the
// hidden application window until the main form is shown.
sys::Hwnd OwnerOfNewWindow(const TForm& form) {
  if (!Application) return 0;
  TForm* main = Application->MainForm();
  if (main && main != &form) return main->Handle();
  return Application->Handle();
}

TForm* ActiveForm() {
  for (TForm* form : LiveForms())
    if (form->Active()) return form;
  return nullptr;
}

// The start of a window of this length along an axis of the work area.
int FitStart(int start, int length, int areaStart, int areaLength) {
  return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

}  // namespace

const std::vector<TForm*>& ModalForms() { return ModalStack(); }

TBounds FitIntoWorkArea(const TBounds& window, const TBounds& workArea) {
  const int height = std::min(window.Height, workArea.Height);
  return {FitStart(window.Left, window.Width, workArea.Left, workArea.Width),
          FitStart(window.Top, height, workArea.Top, workArea.Height), window.Width, height};
}

TForm::TForm(core::TComponent* owner) : TWinControl(owner) {
  StoreVisible(false);
  StoreBounds(DefaultFormBounds);
  SetParentFont(false);
  ActiveBackend();  // a form needs a backend for its window, which may come much later
  const TSize frame = LayoutFrame();
  client_ = {Width() - frame.Width, Height() - frame.Height};
  LiveForms().push_back(this);
}

TForm::~TForm() {
  auto& forms = LiveForms();
  forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
}

IFormPeer& TForm::FormPeer() const { return *static_cast<IFormPeer*>(Peer()); }

IWindowPeer* TForm::ContainerPeer() const { return static_cast<IWindowPeer*>(Peer()); }

sys::Hwnd TForm::Handle() {
  HandleNeeded();
  return FormPeer().Handle();
}

// Made hidden, and shown, if it is to be, once its controls are in it.
void TForm::HandleNeeded() {
  if (Peer()) return;
  ControlSettings control = Settings();
  control.visible = false;
  AdoptPeer(ActiveBackend().CreateForm(*this, OwnerOfNewWindow(*this),
                                       {control, borderIcons_, borderStyle_, icon_}));
  // Placed for showing, on a monitor whose DPI the system told before the window was there.
  if (placed_) FitToMonitorDpi();
}

std::unique_ptr<IControlPeer> TForm::CreatePeer(Backend&, IWindowPeer&) {
  throw std::logic_error("A form is a top-level window and takes no parent");
}

void TForm::SetBounds(int left, int top, int width, int height) {
  if ((width != Width() || height != Height()) && !CanResize(width, height)) {
    width = Width();
    height = Height();
  }
  TWinControl::SetBounds(left, top, width, height);
}

bool TForm::CanResize(int& width, int& height) {
  bool resize = true;
  if (onCanResize_) onCanResize_(this, width, height, resize);
  return resize;
}

void TForm::BoundsApplied() {
  const TSize frame = LayoutFrame();
  client_ = {Width() - frame.Width, Height() - frame.Height};
  TWinControl::BoundsApplied();
}

void TForm::ResizeToClient(TSize client) {
  const TSize frame = LayoutFrame();
  SetBounds(Left(), Top(), client.Width + frame.Width, client.Height + frame.Height);
}

void TForm::SetClientWidth(int width) { ResizeToClient({width, client_.Height}); }

void TForm::SetClientHeight(int height) { ResizeToClient({client_.Width, height}); }

void TForm::SetBorderIcons(TBorderIcons icons) {
  borderIcons_ = icons;
  if (Peer()) FormPeer().SetBorder(borderIcons_, borderStyle_);
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
  borderStyle_ = style;
  if (Peer()) FormPeer().SetBorder(borderIcons_, borderStyle_);
  BoundsApplied();  // the same outer size now has another client size
}

void TForm::SetIcon(std::string resourceName) {
  icon_ = std::move(resourceName);
  if (Peer()) FormPeer().SetIcon(icon_);
}

bool TForm::PeerCanResize(int& width, int& height) { return CanResize(width, height); }

void TForm::PeerBoundsChanged(const TBounds& outer, TSize client) {
  StoreBounds(outer);
  if (pixelsPerInch_ == MonitorPixelsPerInch()) {
    client_ = client;
  } else {
    const TSize frame = LayoutFrame();
    client_ = {outer.Width - frame.Width, outer.Height - frame.Height};
  }
  ClientSizeMayHaveChanged();
}

// Until the form has come to its monitor's DPI, its client size is the one its layout gives:
// the outer size less the frame that the system draws at the layout's DPI, or, where the
// system cannot tell that frame, its present frame scaled back. Before the window is made, the
// system tells the frame that its border would have; the monitor is looked up only where the
// system cannot tell the frame at the layout's DPI, since it can at the monitor's.
TSize TForm::LayoutFrame() const {
  if (Peer()) {
    const int monitor = FormPeer().PixelsPerInch();
    if (pixelsPerInch_ == monitor) return FormPeer().FrameSize();
    return FormPeer()
        .FrameSizeAt(pixelsPerInch_)
        .value_or(ScaleSize(FormPeer().FrameSize(), pixelsPerInch_, monitor));
  }
  Backend& backend = ActiveBackend();
  if (const std::optional<TSize> frame = backend.FrameSize(borderIcons_, borderStyle_, pixelsPerInch_))
    return *frame;
  const int monitor = MonitorPixelsPerInch();
  return ScaleSize(backend.FrameSize(borderIcons_, borderStyle_, monitor).value_or(TSize{}), pixelsPerInch_,
                   monitor);
}

int TForm::MonitorPixelsPerInch() const {
  return Peer() ? FormPeer().PixelsPerInch() : ActiveBackend().PixelsPerInchAt(BoundsRect());
}

void TForm::PeerCloseRequested() { Close(); }

void TForm::PeerEscape() {
  if (modal_) Close();
}

bool TForm::PeerKeyPreview(std::uint16_t& key, TShiftState shift) {
  if (!keyPreview_ || !onKeyDown_) return false;
  onKeyDown_(this, key, shift);
  return key == 0;
}

bool TForm::Active() const { return Peer() && FormPeer().Active(); }

int TForm::ScaleValue(int designed) const {
  return ScaleLength(designed, pixelsPerInch_, DesignPixelsPerInch);
}

void TForm::Loaded() {
  TWinControl::Loaded();
  FitToMonitorDpi();
}

// The place and the client size scale; the frame is the one the system draws at the new DPI.
void TForm::FitToMonitorDpi() {
  const int from = pixelsPerInch_;
  const int to = MonitorPixelsPerInch();
  if (to == from) return;
  const TSize client = ScaleSize(client_, to, from);
  ScaleContent(to);
  const TSize frame = LayoutFrame();
  SetBounds(ScaleLength(Left(), to, from), ScaleLength(Top(), to, from), client.Width + frame.Width,
            client.Height + frame.Height);
  ClientSizeMayHaveChanged();
}

// The suggested bounds pass OnCanResize like any other size, at the new DPI already.
void TForm::PeerDpiChanged(int pixelsPerInch, const TBounds& suggested) {
  if (pixelsPerInch == pixelsPerInch_) return;
  const int from = pixelsPerInch_;
  ScaleContent(pixelsPerInch);
  SetBounds(suggested.Left, suggested.Top, suggested.Width, suggested.Height);
  ClientSizeMayHaveChanged();
  if (onAfterMonitorDpiChanged_) onAfterMonitorDpiChanged_(this, from, pixelsPerInch);
}

// The controls, then the form's font, which the controls on the parent's font follow; and
// the picture lists the form owns.
void TForm::ScaleContent(int pixelsPerInch) {
  const int from = pixelsPerInch_;
  pixelsPerInch_ = pixelsPerInch;
  ScaleChildren(pixelsPerInch, from);
  Font().ChangeScale(pixelsPerInch, from);
  for (int i = 0; i < ComponentCount(); ++i)
    if (auto* list = dynamic_cast<TImageList*>(Components(i))) list->SetPixelsPerInch(pixelsPerInch);
}

void TForm::SetVisible(bool visible) {
  if (visible == Visible()) return;
  if (visible) {
    PlaceOnFirstShow();
    HandleNeeded();
  }
  TWinControl::SetVisible(visible);
  if (visible) FormPeer().BringToFront();
}

// The designed place, scaled, is kept where the whole window fits on the monitor that the
// place falls on; the layout at a higher DPI may not fit the screen.
void TForm::PlaceOnFirstShow() {
  if (placed_) return;
  placed_ = true;
  FitToMonitorDpi();
  if (position_ == poScreenCenter) {
    const TSize screen = ActiveBackend().ScreenSize();
    SetBounds((screen.Width - Width()) / 2, (screen.Height - Height()) / 2, Width(), Height());
  }
  const TBounds fitted = FitIntoWorkArea(BoundsRect(), ActiveBackend().WorkAreaAt(Left(), Top()));
  if (!(fitted == BoundsRect())) SetBounds(fitted.Left, fitted.Top, fitted.Width, fitted.Height);
}

bool TForm::CloseQuery() {
  bool canClose = true;
  if (onCloseQuery_) onCloseQuery_(this, canClose);
  return canClose;
}

void TForm::Close() {
  if (modal_) {
    modalResult_ = mrCancel;
    return;
  }
  if (!CloseQuery()) return;
  if (Application && Application->MainForm() == this)
    Application->Terminate();
  else
    Hide();
}

// As a dialog box ends: the other forms take input again, the form that was active takes the
// activation back, and only then does this one hide. Hidden while active, it would leave the
// choice of the next active window to the system or the window manager, which may give it to
// another program; the program can then no longer take the foreground back.
int TForm::ShowModal() {
  if (Visible() || modal_) throw std::logic_error("Cannot make a visible window modal");
  TForm* const returnTo = ActiveForm();
  {
    ModalScope scope(*this);
    modal_ = true;
    modalResult_ = mrNone;
    Show();
    while (Application->HandleMessage()) {
      if (modalResult_ == mrNone) continue;
      if (CloseQuery()) break;
      modalResult_ = mrNone;
    }
    modal_ = false;
  }
  if (returnTo && IsLive(returnTo) && returnTo->Visible() && returnTo->Enabled())
    returnTo->FormPeer().BringToFront();
  Hide();
  return modalResult_;
}

const core::PropertyTable& TForm::Properties() const {
  using C = TForm;
  static const core::PropertyTable table =
      core::PropertyTable()
          .Inherit(TWinControl::Properties())
          .Replace(core::ValueProperty<C, bool>("Visible", &C::Visible, &C::SetVisible, false))
          .Add(SetProperty<C, TBorderIcon>("BorderIcons", &C::BorderIcons, &C::SetBorderIcons,
                                           BorderIconNames,
                                           TBorderIcons{biSystemMenu, biMinimize, biMaximize}))
          .Add(core::EnumProperty<C, TFormBorderStyle>("BorderStyle", &C::BorderStyle, &C::SetBorderStyle,
                                                       BorderStyleNames, bsSizeable))
          .Add(core::ValueProperty<C, std::int32_t>("ClientHeight", &C::ClientHeight, &C::SetClientHeight))
          .Add(core::ValueProperty<C, std::int32_t>("ClientWidth", &C::ClientWidth, &C::SetClientWidth))
          .Add(core::ValueProperty<C, std::string>("Icon", &C::Icon, &C::SetIcon, std::string()))
          .Add(core::ValueProperty<C, bool>("KeyPreview", &C::KeyPreview, &C::SetKeyPreview, false))
          .Add(core::StoredOnlyProperty("OldCreateOrder"))
          .Add(core::EnumProperty<C, TPosition>("Position", &C::Position, &C::SetPosition, PositionNames,
                                                poDesigned))
          .Add(core::ValueProperty<C, std::int32_t>("PixelsPerInch", &C::PixelsPerInch, &C::SetPixelsPerInch,
                                                    96))
          .Add(core::StoredOnlyProperty("TextHeight"))
          .Add(core::EventProperty<C, TCanResizeEvent>("OnCanResize", &C::SetOnCanResize))
          .Add(core::EventProperty<C, TCloseQueryEvent>("OnCloseQuery", &C::SetOnCloseQuery))
          .Add(core::EventProperty<C, TKeyEvent>("OnKeyDown", &C::SetOnKeyDown))
          .Add(core::EventProperty<C, TMonitorDpiChangedEvent>("OnAfterMonitorDpiChanged",
                                                               &C::SetOnAfterMonitorDpiChanged));
  return table;
}

}  // namespace gui
