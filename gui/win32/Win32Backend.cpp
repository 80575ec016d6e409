// The Win32 backend's factory, icons, popup menus, text measuring and utility windows.
#include "gui/win32/Win32Backend.h"

#include <windows.h>

#include <commctrl.h>

#include "gui/ControlError.h"
#include "gui/win32/Win32Application.h"
#include "gui/win32/Win32Controls.h"
#include "gui/win32/Win32Display.h"
#include "gui/win32/Win32Dpi.h"
#include "gui/win32/Win32Fonts.h"
#include "gui/win32/Win32Form.h"
#include "gui/win32/Win32Graphics.h"
#include "gui/win32/Win32ImageList.h"
#include "gui/win32/Win32Libraries.h"
#include "gui/win32/Win32TreeView.h"

namespace gui {
namespace {

win32::Win32Window& ContainerOf(IWindowPeer& parent) { return dynamic_cast<win32::Win32Window&>(parent); }

// Every message of a utility window goes to its procedure; messages before the procedure
// is attached (creation) get the default handling.
LRESULT CALLBACK UtilityWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* proc = reinterpret_cast<UtilityWindowProc*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (!proc) return DefWindowProcA(window, message, wParam, lParam);
  LRESULT result = 0;
  DispatchGuarded([&] { result = (*proc)(message, wParam, lParam); });
  return result;
}

const char* UtilityWindowClass() {
  static const char* const name =
      win32::RegisterOwnClass("TarmelonUtilityWindow", UtilityWindowMessage, 0, nullptr);
  return name;
}

}  // namespace

Win32Backend::Win32Backend() {
  INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_TREEVIEW_CLASSES | ICC_WIN95_CLASSES};
  win32::CommonControls().InitCommonControlsEx(&controls);
}

Win32Backend::~Win32Backend() {
  BackendClosing(*this);
  while (!utilityWindows_.empty()) DeallocateHWnd(utilityWindows_.begin()->first);
  if (measuring_) DeleteDC(measuring_);
}

std::unique_ptr<IApplicationPeer> Win32Backend::CreateApplication(const std::string& title) {
  return std::make_unique<win32::Win32ApplicationPeer>(title);
}

std::unique_ptr<IFormPeer> Win32Backend::CreateForm(FormEvents& events, sys::Hwnd owner,
                                                    const FormSettings& settings) {
  return std::make_unique<win32::Win32FormPeer>(events, sys::ToNative<HWND>(owner), settings);
}

std::unique_ptr<IButtonPeer> Win32Backend::CreateButton(IWindowPeer& parent, ControlEvents& events,
                                                        const ControlSettings& settings) {
  return std::make_unique<win32::Win32ButtonPeer>(parent, events, settings);
}

std::unique_ptr<ICheckBoxPeer> Win32Backend::CreateCheckBox(IWindowPeer& parent, ControlEvents& events,
                                                            const ControlSettings& settings) {
  return std::make_unique<win32::Win32CheckBoxPeer>(parent, events, settings);
}

std::unique_ptr<IMemoPeer> Win32Backend::CreateMemo(IWindowPeer& parent, ControlEvents& events,
                                                    const ControlSettings& settings) {
  return std::make_unique<win32::Win32MemoPeer>(parent, events, settings);
}

std::unique_ptr<ITreeViewPeer> Win32Backend::CreateTreeView(IWindowPeer& parent, ControlEvents& events,
                                                            TreeViewEvents& treeEvents,
                                                            const ControlSettings& settings) {
  return std::make_unique<win32::Win32TreeViewPeer>(parent, events, treeEvents, settings);
}

std::unique_ptr<IWindowPeer> Win32Backend::CreatePanel(IWindowPeer& parent, ControlEvents& events,
                                                       const ControlSettings& settings) {
  return std::make_unique<win32::Win32PanelPeer>(parent, events, settings);
}

std::unique_ptr<IShapePeer> Win32Backend::CreateShape(IWindowPeer& parent, const ControlSettings& settings) {
  return std::make_unique<win32::Win32ShapePeer>(ContainerOf(parent), settings);
}

std::unique_ptr<ILabelPeer> Win32Backend::CreateLabel(IWindowPeer& parent, ControlEvents&,
                                                      const ControlSettings& settings) {
  return std::make_unique<win32::Win32LabelPeer>(ContainerOf(parent), settings);
}

std::unique_ptr<IImageListPeer> Win32Backend::CreateImageList(int width, int height) {
  return std::make_unique<win32::Win32ImageListPeer>(width, height);
}

int Win32Backend::TrackPopupMenu(const std::vector<MenuEntry>& entries, int screenX, int screenY,
                                 sys::Hwnd owner) {
  HMENU menu = CreatePopupMenu();
  for (size_t i = 0; i < entries.size(); ++i) {
    const MenuEntry& entry = entries[i];
    const UINT flags =
        entry.caption == "-" ? MF_SEPARATOR : MF_STRING | (entry.enabled ? MF_ENABLED : MF_GRAYED);
    AppendMenuA(menu, flags, i + 1, entry.caption.c_str());
  }
  HWND active = GetActiveWindow();
  const BOOL chosen =
      ::TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY, screenX, screenY,
                       0, active ? active : sys::ToNative<HWND>(owner), nullptr);
  DestroyMenu(menu);
  return static_cast<int>(chosen) - 1;
}

sys::Hicon Win32Backend::LoadIconResource(const std::string& name, int width, int height) {
  return sys::FromNative(
      static_cast<HICON>(LoadImageA(win32::ProgramInstance(), name.c_str(), IMAGE_ICON, width, height, 0)));
}

sys::Hicon Win32Backend::CopyIcon(sys::Hicon icon) {
  return sys::FromNative(::CopyIcon(sys::ToNative<HICON>(icon)));
}

void Win32Backend::DestroyIcon(sys::Hicon icon) { ::DestroyIcon(sys::ToNative<HICON>(icon)); }

// On a memory context of the screen's, made once: the screen's own costs a round trip to Wine's
// server each time it is taken and given back. A label measures on every change of its font or
// text, and a dialog built again measures the same texts in the same fonts, so each text is
// measured once a font (DrawText costs 7 us under Wine). The sizes kept go all at once when
// there are 256, which only a label that shows ever new texts would reach.
TSize Win32Backend::MeasureText(const TFontData& font, const std::string& text) {
  constexpr std::size_t KeptSizes = 256;
  HFONT shared = win32::SharedFont(font);
  auto key = std::make_pair(shared, text);
  if (const auto found = measured_.find(key); found != measured_.end()) return found->second;
  if (!measuring_) measuring_ = CreateCompatibleDC(nullptr);
  HGDIOBJ previous = SelectObject(measuring_, shared);
  RECT area{0, 0, 0, 0};
  DrawTextA(measuring_, text.c_str(), -1, &area, win32::LabelTextFormat | DT_CALCRECT);
  SelectObject(measuring_, previous);
  if (measured_.size() == KeptSizes) measured_.clear();
  return measured_.emplace(std::move(key), TSize{area.right, area.bottom}).first->second;
}

int Win32Backend::PixelsPerInchAt(const TBounds& outer) {
  const RECT area{outer.Left, outer.Top, outer.Left + outer.Width, outer.Top + outer.Height};
  return win32::MonitorPixelsPerInch(MonitorFromRect(&area, MONITOR_DEFAULTTONEAREST));
}

std::optional<TSize> Win32Backend::FrameSize(TBorderIcons icons, TFormBorderStyle style, int pixelsPerInch) {
  const win32::WindowStyle window = win32::FormWindowStyle(icons, style);
  return win32::FrameSize(window.style, window.exStyle, pixelsPerInch);
}

TSize Win32Backend::ScreenSize() { return win32::ScreenSize(); }

TBounds Win32Backend::WorkAreaAt(int x, int y) { return win32::WorkAreaAt(x, y); }

// A hidden top-level window, so that broadcasts such as WM_ACTIVATEAPP reach it too.
sys::Hwnd Win32Backend::AllocateHWnd(UtilityWindowProc proc) {
  HWND window = CreateWindowExA(WS_EX_TOOLWINDOW, UtilityWindowClass(), "", WS_POPUP, 0, 0, 0, 0, nullptr,
                                nullptr, win32::ProgramInstance(), nullptr);
  if (!window) throw EControlError("Cannot create a utility window");
  auto owned = std::make_unique<UtilityWindowProc>(std::move(proc));
  SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owned.get()));
  utilityWindows_.emplace(sys::FromNative(window), std::move(owned));
  return sys::FromNative(window);
}

void Win32Backend::DeallocateHWnd(sys::Hwnd window) {
  const auto found = utilityWindows_.find(window);
  if (found == utilityWindows_.end()) return;
  SetWindowLongPtrA(sys::ToNative<HWND>(window), GWLP_USERDATA, 0);
  DestroyWindow(sys::ToNative<HWND>(window));
  utilityWindows_.erase(found);
}

SystemTheme Win32Backend::Theme() { return win32::CurrentSystemTheme(); }

}  // namespace gui
