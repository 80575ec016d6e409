// The in-memory peers: each native control as plain data that the backend's hooks read and
// act on.
#pragma once

#include <unordered_map>
#include <vector>

#include "gui/backend/Backend.h"
#include "gui/memory/MemoryBackend.h"

namespace gui {

// What every memory peer holds, reachable from any of the peer interfaces.
class MemoryPeerBase {
 public:
  MemoryPeerBase(MemoryBackend& backend, ControlEvents* events, IWindowPeer* parent, bool windowed,
                 const ControlSettings& settings);
  virtual ~MemoryPeerBase() = default;

  // Enabled itself and every window it sits in.
  bool EffectivelyEnabled() const;
  // A setting changed after the peer was made, which a native window redraws or recalculates for.
  template <class Setting>
  void Change(Setting& setting, const Setting& value) {
    setting = value;
    ++state.changes;
  }

  MemoryBackend& backend;
  ControlEvents* events;      // nullptr for a control that reports nothing
  MemoryPeerBase* container;  // nullptr for a top-level window
  NativeControl state;
};

MemoryPeerBase& MemoryPeerOf(const IControlPeer& peer);

template <class Interface>
class MemoryPeer : public Interface, public MemoryPeerBase {
 public:
  using MemoryPeerBase::MemoryPeerBase;
  void SetBounds(const TBounds& bounds) override { Change(state.bounds, bounds); }
  void SetVisible(bool visible) override { Change(state.visible, visible); }
  void SetEnabled(bool enabled) override { Change(state.enabled, enabled); }
  void SetCaption(const std::string& caption) override { Change(state.caption, caption); }
  void SetAccessibleName(const std::string& name) override { Change(state.accessibleName, name); }
  void SetFont(const TFontData& font) override { Change(state.font, font); }
  void SetColor(TColor color) override { Change(state.color, color); }
  void PlaceAfter(IControlPeer* previous) override {
    state.stackPosition = previous ? MemoryPeerOf(*previous).state.stackPosition + 1 : 0;
  }
  sys::Hwnd Handle() const override { return state.handle; }
};

class MemoryWindowPeer : public MemoryPeer<IWindowPeer> {
 public:
  using MemoryPeer::MemoryPeer;
  TSize ClientSize() const override { return {state.bounds.Width, state.bounds.Height}; }
};

class MemoryFormPeer : public MemoryPeer<IFormPeer> {
 public:
  MemoryFormPeer(MemoryBackend& backend, FormEvents& formEvents, sys::Hwnd ownerWindow,
                 const FormSettings& settings);
  ~MemoryFormPeer() override;
  void SetVisible(bool visible) override;
  void SetBorder(TBorderIcons borderIcons, TFormBorderStyle borderStyle) override {
    icons = borderIcons;
    style = borderStyle;
    ++state.changes;
  }
  void SetIcon(const std::string& resourceName) override { Change(icon, resourceName); }
  TSize FrameSize() const override;
  std::optional<TSize> FrameSizeAt(int dpi) const override;
  int PixelsPerInch() const override { return pixelsPerInch; }
  void BringToFront() override { backend.activeForm = this; }
  bool Active() const override { return backend.activeForm == this; }
  TSize ClientSize() const override;

  FormEvents& formEvents;
  int pixelsPerInch;
  sys::Hwnd owner;
  TBorderIcons icons;
  TFormBorderStyle style;
  std::string icon;
};

class MemoryButtonPeer : public MemoryPeer<IButtonPeer> {
 public:
  using MemoryPeer::MemoryPeer;
};

class MemoryCheckBoxPeer : public MemoryPeer<ICheckBoxPeer> {
 public:
  using MemoryPeer::MemoryPeer;
  void SetChecked(bool value) override { checked = value; }
  bool Checked() const override { return checked; }
  bool checked = false;
};

class MemoryMemoPeer : public MemoryPeer<IMemoPeer> {
 public:
  using MemoryPeer::MemoryPeer;
  void SetCaption(const std::string&) override {}  // a memo shows its text, set apart
  void SetText(const std::string& value) override { text = value; }
  std::string Text() const override { return text; }
  void SetReadOnly(bool value) override { readOnly = value; }
  void SetWantTabs(bool value) override { wantTabs = value; }
  std::string text;
  bool readOnly = false;
  bool wantTabs = false;
};

class MemoryShapePeer : public MemoryPeer<IShapePeer> {
 public:
  using MemoryPeer::MemoryPeer;
  void SetShape(TShapeType value) override { look.shape = value; }
  void SetBrush(TColor color, TBrushStyle style) override {
    look.brushColor = color;
    look.brushStyle = style;
  }
  void SetPen(TColor color, TPenStyle style, int width) override {
    look.penColor = color;
    look.penStyle = style;
    look.penWidth = width;
  }
  ShapeLook look;
};

class MemoryLabelPeer : public MemoryPeer<ILabelPeer> {
 public:
  using MemoryPeer::MemoryPeer;
  void SetTransparent(bool value) override { transparent = value; }
  bool transparent = false;
};

class MemoryImageListPeer : public IImageListPeer {
 public:
  MemoryImageListPeer(MemoryBackend& owner, int pictureSide) : backend(owner), side(pictureSide) {}
  void Clear() override { pictures.clear(); }
  int Count() const override { return static_cast<int>(pictures.size()); }
  int AddIcon(sys::Hicon icon) override;
  sys::Hicon GetIcon(int index) const override;
  bool ReplaceIcon(int index, sys::Hicon icon) override;
  // Each picture becomes "<picture> redrawn at <side>", as a stretched copy of itself.
  void Resize(int newSide) override;

  MemoryBackend& backend;
  int side;
  std::vector<std::string> pictures;
  int redrawn = 0;  // pictures Resize has drawn again
  bool refuseNext = false;
};

class MemoryApplicationPeer : public IApplicationPeer {
 public:
  MemoryApplicationPeer(MemoryBackend& backend, std::string title);
  sys::Hwnd Handle() const override { return handle_; }
  void SetTitle(const std::string& title) override { title_ = title; }
  void SetMainWindow(sys::Hwnd window) override { mainWindow_ = window; }
  sys::Hwnd MainWindow() const { return mainWindow_; }
  bool HandleMessage() override;
  void PostQuit() override { quit_ = true; }
  void DropPendingInput() override { backend_.DropPendingInput(); }
  void DeliverPaintAndSentMessages() override {
    backend_.CountDelivery();
    backend_.DeliverPaintAndSent();
  }
  void SetBusyCursor(bool busy) override { backend_.SetBusyCursor(busy); }
  void ShowMessageBox(const std::string& text, const std::string& caption, MessageIcon icon,
                      sys::Hwnd owner) override {
    backend_.ShowMessage({text, caption, icon, owner});
  }

 private:
  MemoryBackend& backend_;
  sys::Hwnd handle_;
  std::string title_;
  sys::Hwnd mainWindow_ = 0;
  bool quit_ = false;
};

}  // namespace gui
