// The in-memory peers of forms, image lists and the application.
#include "gui/memory/MemoryPeers.h"

#include <stdexcept>

#include "gui/DpiScaling.h"
#include "gui/Form.h"

namespace gui {
namespace {

// Outer size minus client size per border, as the classic window frame measures them at
// 96 pixels per inch.
TSize FrameAtDesign(TFormBorderStyle style) {
  switch (style) {
    case bsNone: return {0, 0};
    case bsSingle:
    case bsDialog: return {6, 25};
    case bsSizeable: return {8, 27};
    case bsToolWindow: return {6, 22};
    case bsSizeToolWin: return {8, 24};
  }
  return {8, 27};
}

}  // namespace

TSize MemoryFrame(TFormBorderStyle style, int pixelsPerInch) {
  return ScaleSize(FrameAtDesign(style), pixelsPerInch, DesignPixelsPerInch);
}

MemoryPeerBase::MemoryPeerBase(MemoryBackend& owner, ControlEvents* controlEvents, IWindowPeer* parentWindow,
                               bool windowed, const ControlSettings& settings)
    : backend(owner),
      events(controlEvents),
      container(parentWindow ? &MemoryPeerOf(*parentWindow) : nullptr) {
  state.bounds = settings.bounds;
  state.visible = settings.visible;
  state.enabled = settings.enabled;
  state.caption = settings.caption;
  state.font = settings.font;
  state.color = settings.color;
  state.accessibleName = settings.accessibleName;
  if (windowed) state.handle = backend.NewHandle();
}

bool MemoryPeerBase::EffectivelyEnabled() const {
  for (const MemoryPeerBase* peer = this; peer; peer = peer->container)
    if (!peer->state.enabled) return false;
  return true;
}

MemoryPeerBase& MemoryPeerOf(const IControlPeer& peer) {
  auto* memory = dynamic_cast<const MemoryPeerBase*>(&peer);
  if (!memory) throw std::logic_error("The control's peer is not an in-memory peer");
  return const_cast<MemoryPeerBase&>(*memory);
}

MemoryFormPeer::MemoryFormPeer(MemoryBackend& memory, FormEvents& reported, sys::Hwnd ownerWindow,
                               const FormSettings& settings)
    : MemoryPeer(memory, nullptr, nullptr, true, settings.control),
      formEvents(reported),
      pixelsPerInch(memory.PixelsPerInchAt(settings.control.bounds)),
      owner(ownerWindow),
      icons(settings.icons),
      style(settings.style),
      icon(settings.icon) {}

MemoryFormPeer::~MemoryFormPeer() {
  if (backend.closeAskedFor == this) backend.closeAskedFor = nullptr;
  if (backend.activeForm == this) backend.activeForm = nullptr;
}

// A form that hides while active leaves no form active: on Windows the application window,
// which owns every form, takes the activation.
void MemoryFormPeer::SetVisible(bool visible) {
  Change(state.visible, visible);
  if (visible) return;
  if (backend.closeAskedFor == this) backend.closeAskedFor = nullptr;
  if (backend.activeForm == this) backend.activeForm = nullptr;
}

// The system draws the frame of a per-monitor aware window at its monitor's DPI.
TSize MemoryFormPeer::FrameSize() const { return *FrameSizeAt(pixelsPerInch); }

std::optional<TSize> MemoryFormPeer::FrameSizeAt(int dpi) const {
  if (dpi != pixelsPerInch && !backend.FramesAtOtherDpisKnown()) return std::nullopt;
  return MemoryFrame(style, dpi);
}

TSize MemoryFormPeer::ClientSize() const {
  const TSize frame = FrameSize();
  return {state.bounds.Width - frame.Width, state.bounds.Height - frame.Height};
}

int MemoryImageListPeer::AddIcon(sys::Hicon icon) {
  if (refuseNext || icon == 0) {
    refuseNext = false;
    return -1;
  }
  pictures.push_back(backend.PictureOf(icon));
  return Count() - 1;
}

void MemoryImageListPeer::Resize(int newSide) {
  side = newSide;
  redrawn += Count();
  for (std::string& picture : pictures) picture += " redrawn at " + std::to_string(side);
}

bool MemoryImageListPeer::ReplaceIcon(int index, sys::Hicon icon) {
  if (index < 0 || index >= Count() || icon == 0) return false;
  pictures[static_cast<size_t>(index)] = backend.PictureOf(icon);
  return true;
}

sys::Hicon MemoryImageListPeer::GetIcon(int index) const {
  if (index < 0 || index >= Count()) return 0;
  return backend.NewIcon(pictures[static_cast<size_t>(index)]);
}

MemoryApplicationPeer::MemoryApplicationPeer(MemoryBackend& backend, std::string title)
    : backend_(backend), handle_(backend.NewHandle()), title_(std::move(title)) {}

bool MemoryApplicationPeer::HandleMessage() {
  if (quit_) return false;
  if (backend_.DeliverPaintAndSent()) return true;
  std::function<void()> action;
  if (backend_.TakePostedAction(action)) {
    action();
    return true;
  }
  if (ModalForms().empty()) return false;
  // Nothing left to do while a form is modal: its close box is pressed, once.
  TForm& modal = *ModalForms().back();
  const IControlPeer* peer = modal.Peer();
  if (backend_.closeAskedFor == peer)
    throw std::logic_error("The modal form " + modal.Name() + " stays open with nothing left to do");
  backend_.closeAskedFor = peer;
  backend_.RequestClose(modal);
  return true;
}

}  // namespace gui
