// The in-memory backend: every native control is plain data, and tests act as the user
// through the hooks below (click, tick, type, select, press keys, right-click, drag the
// frame, close) and read what the native side holds (bounds, texts, item fields, redraw,
// message boxes, live icons). Nothing blocks: message boxes are recorded, with what a test
// has happen while one is open, and the message loop runs the actions a test posted.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gui/backend/Backend.h"
#include "gui/memory/MemoryClipboard.h"

namespace gui {

class TControl;
class TWinControl;
class TForm;
class TMemo;
class TTreeView;
class TTreeNode;

// The fields as the item holds them: a copy of its node's, as a native control keeps.
struct MemoryItemFields {
  MemoryItemFields() = default;
  explicit MemoryItemFields(const TreeItemFields& fields)
      : text(fields.text),
        imageIndex(fields.imageIndex),
        selectedIndex(fields.selectedIndex),
        stateIndex(fields.stateIndex) {}
  std::string text;
  int imageIndex = -1;
  int selectedIndex = -1;
  int stateIndex = -1;
};

class TImageList;
class TApplication;

struct ShownMessage {
  std::string text;
  std::string caption;
  MessageIcon icon = MessageIcon::None;
  sys::Hwnd owner = 0;  // 0: the application window
};

// What a native control holds, as the memory peers keep it.
struct NativeControl {
  TBounds bounds;
  bool visible = false;
  bool enabled = true;
  std::string caption;
  std::string accessibleName;
  TFontData font;
  TColor color = clBtnFace;
  int stackPosition = -1;  // place among the siblings after PlaceAfter; -1 before
  sys::Hwnd handle = 0;
  // Settings changed after the control was made (bounds, visibility, enabling, caption, name
  // for screen readers, font, colour, a form's border and icon), each of which a native window
  // redraws or recalculates for.
  int changes = 0;
};

// Outer size minus client size of a form's frame, as the classic window frame measures it.
TSize MemoryFrame(TFormBorderStyle style, int pixelsPerInch);

class MemoryBackend : public Backend {
 public:
  MemoryBackend();
  ~MemoryBackend() override;

  // --- What the user does. Events reach the controls through the application's guard.
  // A push of a button; a check box toggles before its OnClick. A control that is
  // disabled, or sits in a disabled form, ignores it: false.
  bool Click(TControl& control);
  // Typing at the end of the memo's text; a tab reaches the text only while the memo
  // wants tabs (otherwise it moves the focus on).
  void TypeInto(TMemo& memo, const std::string& text);
  // Moves the tree's selection (nullptr clears it) without raising an event.
  void SelectNode(TTreeView& tree, TTreeNode* node);
  // A left click on node: the tree selects it, then OnClick. nullptr clicks empty space:
  // the selection stays and OnClick runs.
  void ClickNode(TTreeView& tree, TTreeNode* node);
  // The control gets the keyboard focus; a tree with nothing selected selects its first node.
  void FocusControl(TWinControl& control);
  // Opens or closes node's children as the expand button does; no event.
  void ExpandNode(TTreeView& tree, TTreeNode& node, bool expanded);
  // A key press in a control: its form's OnKeyDown first where the form previews keys (and
  // may take the key), then the control's OnKeyDown; a tree then moves its selection as a native
  // tree does (arrows, Home, End, Backspace, the page keys, a letter; through the visible,
  // expanded nodes) unless the handler set Key to 0.
  void KeyDown(TWinControl& control, std::uint16_t key, TShiftState shift = {});
  // A right click on the control: its popup menu opens (the selection stays) and the entry
  // with this caption is chosen; false when no enabled entry has it and the menu is dismissed.
  bool RightClickAndChoose(TControl& control, const std::string& caption);
  // A drag of the form's frame to this outer size; OnCanResize may change or refuse it.
  // Returns whether the size changed.
  bool RequestResize(TForm& form, int width, int height);
  // The close box of the form's title bar.
  void RequestClose(TForm& form);
  // Esc in the form, where no control takes it.
  void PressEscape(TForm& form);
  // The pixels per inch of the monitor that forms open on (96 to begin with), for the windows
  // made from now on.
  void SetPixelsPerInch(int pixelsPerInch) { pixelsPerInch_ = pixelsPerInch; }
  int PixelsPerInch() const { return pixelsPerInch_; }
  // As on Windows 7 and 8, which cannot tell a window's frame at a DPI other than its own.
  void SetFramesAtOtherDpisKnown(bool known) { framesAtOtherDpisKnown_ = known; }
  bool FramesAtOtherDpisKnown() const { return framesAtOtherDpisKnown_; }
  // The work areas of the monitors, the first one the primary (to begin with the whole
  // screen); WorkAreaAt gives the one that holds the point, else the primary.
  void SetWorkAreas(std::vector<TBounds> workAreas) { workAreas_ = std::move(workAreas); }
  // The form's window moved to a monitor of this DPI, and the system suggests these bounds.
  void MoveToMonitor(TForm& form, int pixelsPerInch, const TBounds& suggested);
  // An action for a later turn of the message loop (Run, ShowModal). With nothing posted,
  // the loop closes the innermost modal form, and Run ends.
  void Post(std::function<void()> action);
  // The user's mouse or keyboard at work (a Click, a KeyDown, TypeInto) for a later turn of
  // the loop: it waits among the posted actions, and DropPendingInput drops it.
  void PostInput(std::function<void()> action);
  // Alt+F4 in the form, for a later turn of the loop: input, but dropped it still closes the
  // form, as its close request posted again.
  void PostCloseKeys(TForm& form);
  // A message that another thread or program sends (a close, a click on a button, a query):
  // delivered at the program's next delivery of paint and sent messages, or at the next turn
  // of the loop before anything posted.
  void Send(std::function<void()> action);
  // Part of the control was uncovered: it is painted at the next delivery or turn of the loop.
  void Uncover(const TControl& control);
  // How often the control was painted after being uncovered.
  int PaintCount(const TControl& control) const;
  // How often the program delivered paint and sent messages from inside a handler.
  int Deliveries() const { return deliveries_; }
  // Whether the busy pointer shows over the program's windows.
  bool BusyCursor() const { return busyCursor_; }
  // How often the busy pointer was shown.
  int BusyCursorsShown() const { return busyCursorsShown_; }

  // --- What the native side holds.
  const NativeControl& Native(const TControl& control) const;
  bool RedrawSuspended(const TTreeView& tree) const;
  // How often the items were painted: on every change while drawing is on, and once when
  // drawing resumes.
  int RepaintCount(const TTreeView& tree) const;
  // How many batches of changes the items got: one a change while drawing is on.
  int BatchCount(const TTreeView& tree) const;
  MemoryItemFields NativeItem(const TTreeNode& node) const;
  // The progress drawn in the tree as done of total; nothing while none is drawn.
  std::optional<std::pair<int, int>> TreeProgress(const TTreeView& tree) const;
  // The texts of the control's items in tree order, each after one tab per level.
  std::vector<std::string> NativeTree(const TTreeView& tree) const;
  bool NativeExpanded(const TTreeNode& node) const;
  TBorderIcons NativeBorderIcons(const TForm& form) const;
  TFormBorderStyle NativeBorderStyle(const TForm& form) const;
  std::string NativeIcon(const TForm& form) const;
  std::string NativeMemoText(const TMemo& memo) const;
  // The entries of the last popup menu shown.
  const std::vector<MenuEntry>& LastPopupMenu() const { return lastPopup_; }

  const std::vector<ShownMessage>& Messages() const { return messages_; }
  void ClearMessages() { messages_.clear(); }
  // What happens while the next message box is open, run from inside it as the box's own
  // loop would run the handlers of what comes meanwhile (a close request, another program's
  // message).
  void WhileNextMessageIsOpen(std::function<void()> action) { whileMessageOpen_ = std::move(action); }

  // Icons the backend handed out that nobody has destroyed yet.
  int LiveIcons() const { return static_cast<int>(liveIcons_.size()); }
  // Every copy CopyIcon made, in order.
  const std::vector<sys::Hicon>& IconCopies() const { return iconCopies_; }
  // The nth icon copy asked for from now on (1: the next) is refused, as when the process has
  // used up its quota of icons.
  void RefuseIconCopy(int nth) { copiesUntilRefusal_ = nth; }
  // The nth window asked for from now on (1: the next) is refused, as CreateWindowExA refuses
  // one when the process has used up its quota of windows: the creation throws EControlError.
  // Forms, windowed controls, utility windows and the application window count; shapes and
  // labels are no windows.
  void RefuseWindow(int nth) { windowsUntilRefusal_ = nth; }
  // How many windows were made.
  int WindowsMade() const { return windowsMade_; }
  // The font of each text measured, in order: the system realises each font it measures in.
  const std::vector<TFontData>& FontsMeasured() const { return fontsMeasured_; }
  // How many icon copies, tree items and windows were refused.
  int Refusals() const { return refusals_; }
  // The nth tree item asked for from now on (1: the next), in any tree, is refused, as
  // TVM_INSERTITEMA refuses one when the process has used up its memory or its quota.
  void RefuseTreeInsert(int nth) { insertsUntilRefusal_ = nth; }
  // How many tree items were made, in all trees.
  int TreeInserts() const { return treeInserts_; }
  // Every icon handle destroyed so far, those the backend did not make included.
  const std::vector<sys::Hicon>& DestroyedIcons() const { return destroyedIcons_; }
  // What picture an icon handle shows: a resource name, or "icon <handle>" for a handle the
  // backend did not make.
  std::string PictureOf(sys::Hicon icon) const;
  // The pictures of a list, by what each shows.
  std::vector<std::string> Pictures(const TImageList& list) const;
  // The side of the list's native pictures. A list that changes size redraws what it holds:
  // each picture then reads "<picture> redrawn at <side>".
  int PictureSide(const TImageList& list) const;
  // How many pictures the list has drawn again at another size.
  int PicturesRedrawn(const TImageList& list) const;
  // The list refuses the next icon it is given.
  void RefuseNextIcon(TImageList& list);
  // Icon resource names that LoadIconResource does not find.
  void RemoveIconResource(const std::string& name) { missingResources_.push_back(name); }

  // Utility windows: a test delivers their messages.
  bool UtilityWindowExists(sys::Hwnd window) const { return utilityWindows_.count(window) != 0; }
  std::intptr_t SendToUtilityWindow(sys::Hwnd window, std::uint32_t msg, std::uintptr_t wParam,
                                    std::intptr_t lParam);

  // --- Backend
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
  int PixelsPerInchAt(const TBounds&) override { return pixelsPerInch_; }
  std::optional<TSize> FrameSize(TBorderIcons icons, TFormBorderStyle style, int pixelsPerInch) override;
  TSize MeasureText(const TFontData& font, const std::string& text) override;
  TSize ScreenSize() override { return {1024, 768}; }
  TBounds WorkAreaAt(int x, int y) override;
  sys::Hwnd AllocateHWnd(UtilityWindowProc proc) override;
  void DeallocateHWnd(sys::Hwnd window) override;
  MemoryClipboard& Clipboard() override { return clipboard_; }
  SystemTheme Theme() override { return theme_; }
  // The theme Theme answers from now on (to begin with: no high contrast, a white window).
  void SetTheme(SystemTheme theme) { theme_ = theme; }

  // For the memory peers.
  sys::Hwnd NewHandle() { return nextHandle_ += 4; }
  sys::Hicon NewIcon(std::string picture);
  // Records a message box and runs what happens while it is open; returns when it is closed.
  void ShowMessage(ShownMessage message);
  bool TakePostedAction(std::function<void()>& action);
  // Runs the actions sent so far (those sent meanwhile wait for the next delivery), then
  // paints what was uncovered; false when there was nothing to deliver.
  bool DeliverPaintAndSent();
  void CountDelivery() { ++deliveries_; }
  void SetBusyCursor(bool busy);
  // Whether a tree may make one more item (counted when it may).
  bool TakeTreeInsert();
  // Counts one more window, or throws when it is refused.
  void TakeWindow();
  void DropPendingInput();
  // The modal form that the loop asked to close when it had nothing else to do.
  const void* closeAskedFor = nullptr;
  // The peer of the active form; nullptr when none is.
  const void* activeForm = nullptr;

 private:
  // Counts a call down to its refusal (0: none is refused); true for the refused one.
  bool Refused(int& untilRefusal);

  std::vector<ShownMessage> messages_;
  std::function<void()> whileMessageOpen_;
  MemoryClipboard clipboard_;
  SystemTheme theme_;
  std::map<sys::Hicon, std::string> liveIcons_;
  std::vector<sys::Hicon> destroyedIcons_;
  std::vector<sys::Hicon> iconCopies_;
  int copiesUntilRefusal_ = 0;   // 0: none refused
  int insertsUntilRefusal_ = 0;  // 0: none refused
  int windowsUntilRefusal_ = 0;  // 0: none refused
  int windowsMade_ = 0;
  std::vector<TFontData> fontsMeasured_;
  int refusals_ = 0;
  int treeInserts_ = 0;
  std::vector<std::string> missingResources_;
  std::map<sys::Hwnd, UtilityWindowProc> utilityWindows_;
  struct PostedAction {
    std::function<void()> action;
    bool input;
    bool closeKeys = false;
  };
  std::deque<PostedAction> posted_;
  std::deque<std::function<void()>> sent_;
  std::vector<const void*> uncovered_;  // control peers, in the order they were uncovered
  std::map<const void*, int> paints_;
  int deliveries_ = 0;
  bool busyCursor_ = false;
  int busyCursorsShown_ = 0;
  std::vector<MenuEntry> lastPopup_;
  std::string chosenCaption_;
  bool choicePending_ = false;
  bool chosen_ = false;
  int pixelsPerInch_ = 96;
  std::vector<TBounds> workAreas_{{0, 0, 1024, 768}};
  bool framesAtOtherDpisKnown_ = true;
  sys::Hwnd nextHandle_ = 0x10000;
  sys::Hicon nextIcon_ = 0x20000;
};

// One test's application on a fresh in-memory backend: chosen as the process's backend and
// application for the object's lifetime, initialised, and destroyed with its forms after.
class MemoryApplication {
 public:
  MemoryApplication();
  ~MemoryApplication();
  MemoryApplication(const MemoryApplication&) = delete;
  MemoryApplication& operator=(const MemoryApplication&) = delete;
  MemoryBackend& Backend() { return *backend_; }

 private:
  std::unique_ptr<MemoryBackend> backend_;
  std::unique_ptr<TApplication> application_;
  gui::Backend* previousBackend_;
  TApplication* previousApplication_;
};

}  // namespace gui
