// What every native window of the Win32 backend shares: the window handle and the way
// back from it to its peer, its font and colours as GDI objects, the notifications its
// parent forwards to it, and, for windows that hold controls, the routing of their
// children's notifications and the painting of the drawn controls.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "gui/ContrastTheme.h"
#include "gui/backend/ControlPeer.h"
#include "system/win32/NativeHandles.h"

namespace gui::win32 {

// One GDI object (font, brush, pen), deleted with its owner.
template <class Handle>
class GdiObject {
 public:
  GdiObject() = default;
  explicit GdiObject(Handle handle) : handle_(handle) {}
  ~GdiObject() { Reset(); }
  GdiObject(const GdiObject&) = delete;
  GdiObject& operator=(const GdiObject&) = delete;
  GdiObject& operator=(GdiObject&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = other.handle_;
      other.handle_ = nullptr;
    }
    return *this;
  }
  Handle Get() const { return handle_; }
  void Reset() {
    if (handle_) DeleteObject(handle_);
    handle_ = nullptr;
  }

 private:
  Handle handle_ = nullptr;
};

// The program's own icon, shown by the application window and by forms without one.
constexpr const char* MainIconResource = "MAINICON";

COLORREF ToColorRef(TColor color);
SystemTheme CurrentSystemTheme();
HINSTANCE ProgramInstance();
// Registers a window class of the program's own and gives its name back; a caller keeps the
// name in a function-local static, so that each class is registered once.
const char* RegisterOwnClass(const char* name, WNDPROC procedure, UINT style, HCURSOR cursor,
                             HICON smallIcon = nullptr);
// The system's shared copy of an icon of the program's at the size of a pair of metrics
// (SM_CXSMICON, SM_CYSMICON or SM_CXICON, SM_CYICON), made once for the whole program.
HICON SharedIcon(const char* resourceName, int widthMetric, int heightMetric);
TShiftState CurrentShiftState();
// Puts a window right after previous among its siblings (HWND_TOP: first).
void PlaceWindowAfter(HWND window, HWND previous);

class Win32Graphic;

class Win32Window {
 public:
  Win32Window() = default;
  virtual ~Win32Window();
  Win32Window(const Win32Window&) = delete;
  Win32Window& operator=(const Win32Window&) = delete;

  // The peer of a window of this backend, or nullptr.
  static Win32Window* FromHandle(HWND window);

  HWND Window() const { return hwnd_; }

  void MoveTo(const TBounds& bounds);
  void ShowWindowNow(bool visible);
  void EnableNow(bool enabled);
  void SetText(const std::string& text);
  void ApplyFont(const TFontData& font);
  void ApplyColor(TColor color);
  void PlaceAfterWindow(HWND previous);

  // Notifications that the parent forwards: WM_COMMAND, WM_NOTIFY, WM_CTLCOLOR*.
  virtual void OnCommand(WORD code) { (void)code; }
  virtual bool OnNotify(NMHDR& header, LRESULT& result) {
    (void)header;
    (void)result;
    return false;
  }
  virtual HBRUSH OnControlColor(HDC dc);
  // The system's colours or its high contrast setting changed: colours taken from the system
  // are taken again.
  virtual void OnSystemColorsChanged();

  // Where the context-menu key opens the window's menu, on the screen: its client origin.
  virtual POINT KeyboardMenuPoint() const;
  // A form holds the focus while the control that had it is disabled, and gives it back when
  // that control is enabled again, if the focus is still its own.
  virtual void HoldFocusFor(HWND control) { (void)control; }
  virtual void ReturnFocusTo(HWND control) { (void)control; }

  // Drawn controls painted by this window, back to front.
  void AddGraphic(Win32Graphic* graphic) { graphics_.push_back(graphic); }
  void RemoveGraphic(Win32Graphic* graphic);
  // Until its first paint, the whole of a window is still to be painted.
  bool PaintedOnce() const { return paintedOnce_; }

 protected:
  // A standard control, a child of parent, made with its settings (text, bounds, visibility,
  // enabling, font and colour) in one step.
  void CreateChild(const char* className, DWORD style, DWORD exStyle, HWND parent,
                   const ControlSettings& settings);
  // The class of the panels, whose messages come to WindowProc.
  static const char* OwnClass();
  // The forms' class: the same, with the program's icon as its small one.
  static const char* FormClass();
  // A window of the backend's own class whose messages come to WindowProc, made likewise.
  void CreateOwn(const char* className, DWORD style, DWORD exStyle, HWND parent,
                 const ControlSettings& settings);
  // Sends the window's messages to WindowProc first, for standard controls.
  void Subclass();

  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT CallDefault(UINT message, WPARAM wParam, LPARAM lParam);
  // What a window that holds controls does with their notifications and its background.
  bool ContainerMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  // The colour the text is drawn in under the system's present theme.
  COLORREF ShownTextColor() const;

  ControlEvents* events_ = nullptr;
  TFontData font_;
  TColor color_ = clBtnFace;

 private:
  static LRESULT CALLBACK OwnClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void Attach(HWND window);
  void TakeLook(const ControlSettings& settings);
  void PaintGraphics();

  HWND hwnd_ = nullptr;
  WNDPROC original_ = nullptr;  // of a subclassed standard control
  GdiObject<HBRUSH> brush_;
  std::vector<Win32Graphic*> graphics_;
  bool paintedOnce_ = false;
};

// The common setters of every windowed peer, forwarded to its Win32Window.
template <class Interface>
class Win32Peer : public Interface, public Win32Window {
 public:
  void SetBounds(const TBounds& bounds) override { MoveTo(bounds); }
  void SetVisible(bool visible) override { ShowWindowNow(visible); }
  void SetEnabled(bool enabled) override { EnableNow(enabled); }
  void SetCaption(const std::string& caption) override { SetText(caption); }
  // A control that shows its text is named by it.
  void SetAccessibleName(const std::string&) override {}
  void SetFont(const TFontData& font) override { ApplyFont(font); }
  void SetColor(TColor color) override { ApplyColor(color); }
  void PlaceAfter(IControlPeer* previous) override {
    PlaceAfterWindow(previous ? sys::ToNative<HWND>(previous->Handle()) : HWND_TOP);
  }
  sys::Hwnd Handle() const override { return sys::FromNative(Window()); }
};

// A control without a window, painted by the window it sits in.
class Win32Graphic {
 public:
  Win32Graphic(Win32Window& container, const ControlSettings& settings);
  virtual ~Win32Graphic();
  Win32Graphic(const Win32Graphic&) = delete;
  Win32Graphic& operator=(const Win32Graphic&) = delete;
  virtual void Paint(HDC dc) = 0;

 protected:
  void Invalidate();
  Win32Window& container_;
  TBounds bounds_;
  bool visible_ = false;
  TFontData font_;
  TColor color_ = clBtnFace;
  std::string caption_;
};

template <class Interface>
class Win32GraphicPeer : public Interface, public Win32Graphic {
 public:
  using Win32Graphic::Win32Graphic;
  void SetBounds(const TBounds& bounds) override {
    Invalidate();
    bounds_ = bounds;
    Invalidate();
  }
  void SetVisible(bool visible) override {
    visible_ = visible;
    Invalidate();
  }
  void SetEnabled(bool) override {}
  void SetAccessibleName(const std::string&) override {}
  void SetCaption(const std::string& caption) override {
    caption_ = caption;
    Invalidate();
  }
  void SetFont(const TFontData& font) override {
    font_ = font;
    Invalidate();
  }
  void SetColor(TColor color) override {
    color_ = color;
    Invalidate();
  }
  void PlaceAfter(IControlPeer*) override {}
  sys::Hwnd Handle() const override { return 0; }
};

}  // namespace gui::win32
