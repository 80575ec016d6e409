// The Win32 backend: standard controls of user32 and comctl32. The program chooses it with
// gui::UseBackend before the application is initialised; destroying it first tears down
// the application's forms and windows.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "gui/backend/Backend.h"
#include "gui/win32/Win32Clipboard.h"

namespace gui {

class Win32Backend : public Backend {
 public:
  Win32Backend();
  ~Win32Backend() override;
  Win32Backend(const Win32Backend&) = delete;
  Win32Backend& operator=(const Win32Backend&) = delete;

  std::unique_ptr<IApplicationPeer> CreateApplication(const std::string& title) override;
  std::unique_ptr<IFormPeer> CreateForm(FormEvents& events, sys::Hwnd owner,
                                        const FormSettings& settings) override;
  std::unique_ptr<IButtonPeer> CreateButton(IWindowPeer& parent, ControlEvents& events,
                                            const ControlSettings& settings) override;
  std::unique_ptr<ICheckBoxPeer> CreateCheckBox(IWindowPeer& parent, ControlEvents& events,
                                                const ControlSettings& settings) override;
  std::unique_ptr<IMemoPeer> CreateMemo(IWindowPeer& parent, ControlEvents& events,
                                        const ControlSettings& settings) override;
  std::unique_ptr<ITreeViewPeer> CreateTreeView(IWindowPeer& parent, ControlEvents& events,
                                                TreeViewEvents& treeEvents,
                                                const ControlSettings& settings) override;
  std::unique_ptr<IWindowPeer> CreatePanel(IWindowPeer& parent, ControlEvents& events,
                                           const ControlSettings& settings) override;
  std::unique_ptr<IShapePeer> CreateShape(IWindowPeer& parent, const ControlSettings& settings) override;
  std::unique_ptr<ILabelPeer> CreateLabel(IWindowPeer& parent, ControlEvents& events,
                                          const ControlSettings& settings) override;
  std::unique_ptr<IImageListPeer> CreateImageList(int width, int height) override;
  int TrackPopupMenu(const std::vector<MenuEntry>& entries, int screenX, int screenY,
                     sys::Hwnd owner) override;
  sys::Hicon LoadIconResource(const std::string& name, int width, int height) override;
  sys::Hicon CopyIcon(sys::Hicon icon) override;
  void DestroyIcon(sys::Hicon icon) override;
  int PixelsPerInchAt(const TBounds& outer) override;
  std::optional<TSize> FrameSize(TBorderIcons icons, TFormBorderStyle style, int pixelsPerInch) override;
  TSize MeasureText(const TFontData& font, const std::string& text) override;
  TSize ScreenSize() override;
  TBounds WorkAreaAt(int x, int y) override;
  sys::Hwnd AllocateHWnd(UtilityWindowProc proc) override;
  void DeallocateHWnd(sys::Hwnd window) override;
  IClipboardPeer& Clipboard() override { return clipboard_; }
  SystemTheme Theme() override;

 private:
  win32::Win32ClipboardPeer clipboard_;
  HDC measuring_ = nullptr;  // where texts are measured
  // The size of each text measured in each of the program's fonts, which it keeps while it runs.
  std::map<std::pair<HFONT, std::string>, TSize> measured_;
  std::map<sys::Hwnd, std::unique_ptr<UtilityWindowProc>> utilityWindows_;
};

}  // namespace gui
