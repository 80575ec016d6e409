// The in-memory backend: peer creation, icons, menus, utility windows and the hooks with
// which tests act as the user.
#include "gui/memory/MemoryBackend.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "gui/Application.h"
#include "gui/ControlError.h"
#include "gui/Form.h"
#include "gui/ImageList.h"
#include "gui/Memo.h"
#include "gui/TreeView.h"
#include "gui/memory/MemoryPeers.h"
#include "gui/memory/MemoryTreeViewPeer.h"
#include "system/DecimalText.h"

namespace gui {
namespace {

// The form a control sits in, if its outermost parent is one.
TForm* FormOf(const TControl& control) {
  const TControl* top = &control;
  while (top->Parent()) top = top->Parent();
  return dynamic_cast<TForm*>(const_cast<TControl*>(top));
}

// As asking for a window's handle does, what a test does to a control or reads of it makes the
// window of a form that has none yet, and so those of its controls.
MemoryPeerBase& PeerOf(const TControl& control) {
  if (!control.Peer())
    if (TForm* form = FormOf(control)) form->HandleNeeded();
  if (!control.Peer()) throw std::logic_error("The control " + control.Name() + " has no native peer");
  return MemoryPeerOf(*control.Peer());
}

template <class Peer>
Peer& PeerAs(const TControl& control) {
  auto* peer = dynamic_cast<Peer*>(&PeerOf(control));
  if (!peer) throw std::logic_error("The control " + control.Name() + " is not of the kind the hook needs");
  return *peer;
}

MemoryTreeViewPeer& TreePeerOf(const TTreeNode& node) {
  return PeerAs<MemoryTreeViewPeer>(node.Owner().Owner());
}

ControlEvents& EventsOf(const TControl& control) {
  MemoryPeerBase& peer = PeerOf(control);
  if (!peer.events) throw std::logic_error("The control " + control.Name() + " reports no events");
  return *peer.events;
}

}  // namespace

MemoryBackend::MemoryBackend() = default;

MemoryBackend::~MemoryBackend() { BackendClosing(*this); }

// --- What the user does

bool MemoryBackend::Click(TControl& control) {
  MemoryPeerBase& peer = PeerOf(control);
  if (!peer.EffectivelyEnabled()) return false;
  if (auto* box = dynamic_cast<MemoryCheckBoxPeer*>(&peer)) box->checked = !box->checked;
  DispatchGuarded([&] { EventsOf(control).PeerClick(); });
  return true;
}

void MemoryBackend::TypeInto(TMemo& memo, const std::string& text) {
  auto& peer = PeerAs<MemoryMemoPeer>(memo);
  if (peer.readOnly) return;
  for (char typed : text)
    if (typed != '\t' || peer.wantTabs) peer.text += typed;
}

void MemoryBackend::SelectNode(TTreeView& tree, TTreeNode* node) {
  PeerAs<MemoryTreeViewPeer>(tree).Select(node ? node->Item() : 0);
}

void MemoryBackend::ClickNode(TTreeView& tree, TTreeNode* node) {
  if (node) SelectNode(tree, node);
  DispatchGuarded([&] { EventsOf(tree).PeerClick(); });
}

void MemoryBackend::FocusControl(TWinControl& control) {
  if (auto* tree = dynamic_cast<MemoryTreeViewPeer*>(&PeerOf(control))) tree->Focused();
}

void MemoryBackend::ExpandNode(TTreeView& tree, TTreeNode& node, bool expanded) {
  PeerAs<MemoryTreeViewPeer>(tree).Item(node.Item()).expanded = expanded;
}

void MemoryBackend::KeyDown(TWinControl& control, std::uint16_t key, TShiftState shift) {
  if (TForm* form = FormOf(control)) {
    bool taken = false;
    DispatchGuarded([&] { taken = PeerAs<MemoryFormPeer>(*form).formEvents.PeerKeyPreview(key, shift); });
    if (taken) return;
  }
  DispatchGuarded([&] { EventsOf(control).PeerKeyDown(key, shift); });
  if (auto* tree = dynamic_cast<MemoryTreeViewPeer*>(&PeerOf(control)); tree && key != 0) tree->Navigate(key);
}

bool MemoryBackend::RightClickAndChoose(TControl& control, const std::string& caption) {
  chosenCaption_ = caption;
  choicePending_ = true;
  chosen_ = false;
  const TBounds& at = PeerOf(control).state.bounds;
  DispatchGuarded([&] { EventsOf(control).PeerContextPopup(at.Left, at.Top); });
  choicePending_ = false;
  return chosen_;
}

bool MemoryBackend::RequestResize(TForm& form, int width, int height) {
  auto& peer = PeerAs<MemoryFormPeer>(form);
  bool resize = false;
  DispatchGuarded([&] { resize = peer.formEvents.PeerCanResize(width, height); });
  if (!resize || (width == peer.state.bounds.Width && height == peer.state.bounds.Height)) return false;
  peer.state.bounds.Width = width;
  peer.state.bounds.Height = height;
  DispatchGuarded([&] { peer.formEvents.PeerBoundsChanged(peer.state.bounds, peer.ClientSize()); });
  return true;
}

void MemoryBackend::RequestClose(TForm& form) {
  auto& peer = PeerAs<MemoryFormPeer>(form);
  DispatchGuarded([&] { peer.formEvents.PeerCloseRequested(); });
}

void MemoryBackend::PressEscape(TForm& form) {
  auto& peer = PeerAs<MemoryFormPeer>(form);
  DispatchGuarded([&] { peer.formEvents.PeerEscape(); });
}

void MemoryBackend::MoveToMonitor(TForm& form, int pixelsPerInch, const TBounds& suggested) {
  auto& peer = PeerAs<MemoryFormPeer>(form);
  peer.pixelsPerInch = pixelsPerInch;
  DispatchGuarded([&] { peer.formEvents.PeerDpiChanged(pixelsPerInch, suggested); });
}

void MemoryBackend::Post(std::function<void()> action) { posted_.push_back({std::move(action), false}); }

void MemoryBackend::PostInput(std::function<void()> action) { posted_.push_back({std::move(action), true}); }

void MemoryBackend::Send(std::function<void()> action) { sent_.push_back(std::move(action)); }

void MemoryBackend::Uncover(const TControl& control) { uncovered_.push_back(&PeerOf(control)); }

int MemoryBackend::PaintCount(const TControl& control) const {
  const auto found = paints_.find(&PeerOf(control));
  return found == paints_.end() ? 0 : found->second;
}

bool MemoryBackend::DeliverPaintAndSent() {
  const bool any = !sent_.empty() || !uncovered_.empty();
  for (std::function<void()>& action : std::exchange(sent_, {})) action();
  for (const void* peer : std::exchange(uncovered_, {})) ++paints_[peer];
  return any;
}

void MemoryBackend::SetBusyCursor(bool busy) {
  if (busy && !busyCursor_) ++busyCursorsShown_;
  busyCursor_ = busy;
}

bool MemoryBackend::TakePostedAction(std::function<void()>& action) {
  if (posted_.empty()) return false;
  action = std::move(posted_.front().action);
  posted_.pop_front();
  return true;
}

void MemoryBackend::PostCloseKeys(TForm& form) {
  posted_.push_back({[this, &form] { RequestClose(form); }, true, true});
}

void MemoryBackend::DropPendingInput() {
  std::vector<std::function<void()>> closes;
  for (PostedAction& posted : posted_)
    if (posted.closeKeys) closes.push_back(std::move(posted.action));
  posted_.erase(
      std::remove_if(posted_.begin(), posted_.end(), [](const PostedAction& posted) { return posted.input; }),
      posted_.end());
  for (std::function<void()>& close : closes) Post(std::move(close));
}

// --- What the native side holds

const NativeControl& MemoryBackend::Native(const TControl& control) const { return PeerOf(control).state; }

bool MemoryBackend::RedrawSuspended(const TTreeView& tree) const {
  return !PeerAs<MemoryTreeViewPeer>(tree).redraw;
}

int MemoryBackend::RepaintCount(const TTreeView& tree) const {
  return PeerAs<MemoryTreeViewPeer>(tree).repaints;
}

int MemoryBackend::BatchCount(const TTreeView& tree) const {
  return PeerAs<MemoryTreeViewPeer>(tree).batches;
}

MemoryItemFields MemoryBackend::NativeItem(const TTreeNode& node) const {
  return TreePeerOf(node).Item(node.Item()).fields;
}

std::optional<std::pair<int, int>> MemoryBackend::TreeProgress(const TTreeView& tree) const {
  return PeerAs<MemoryTreeViewPeer>(tree).progress;
}

std::vector<std::string> MemoryBackend::NativeTree(const TTreeView& tree) const {
  const auto& peer = PeerAs<MemoryTreeViewPeer>(tree);
  std::vector<std::string> texts;
  for (TreeItem item : peer.InTreeOrder()) {
    std::string text = peer.Item(item).fields.text;
    for (TreeItem above = peer.Item(item).parent; above; above = peer.Item(above).parent)
      text.insert(0, "\t");
    texts.push_back(std::move(text));
  }
  return texts;
}

bool MemoryBackend::NativeExpanded(const TTreeNode& node) const {
  return TreePeerOf(node).Item(node.Item()).expanded;
}

TBorderIcons MemoryBackend::NativeBorderIcons(const TForm& form) const {
  return PeerAs<MemoryFormPeer>(form).icons;
}

TFormBorderStyle MemoryBackend::NativeBorderStyle(const TForm& form) const {
  return PeerAs<MemoryFormPeer>(form).style;
}

std::string MemoryBackend::NativeIcon(const TForm& form) const { return PeerAs<MemoryFormPeer>(form).icon; }

std::string MemoryBackend::NativeMemoText(const TMemo& memo) const {
  return PeerAs<MemoryMemoPeer>(memo).text;
}

std::string MemoryBackend::PictureOf(sys::Hicon icon) const {
  const auto found = liveIcons_.find(icon);
  return found != liveIcons_.end() ? found->second : "icon " + sys::DecimalText(icon);
}

std::vector<std::string> MemoryBackend::Pictures(const TImageList& list) const {
  return dynamic_cast<const MemoryImageListPeer&>(list.Peer()).pictures;
}

int MemoryBackend::PictureSide(const TImageList& list) const {
  return dynamic_cast<const MemoryImageListPeer&>(list.Peer()).side;
}

int MemoryBackend::PicturesRedrawn(const TImageList& list) const {
  return dynamic_cast<const MemoryImageListPeer&>(list.Peer()).redrawn;
}

void MemoryBackend::ShowMessage(ShownMessage message) {
  messages_.push_back(std::move(message));
  if (whileMessageOpen_) std::exchange(whileMessageOpen_, nullptr)();
}

void MemoryBackend::RefuseNextIcon(TImageList& list) {
  dynamic_cast<MemoryImageListPeer&>(list.Peer()).refuseNext = true;
}

std::intptr_t MemoryBackend::SendToUtilityWindow(sys::Hwnd window, std::uint32_t msg, std::uintptr_t wParam,
                                                 std::intptr_t lParam) {
  const auto found = utilityWindows_.find(window);
  if (found == utilityWindows_.end()) throw std::logic_error("No utility window " + sys::DecimalText(window));
  std::intptr_t result = 0;
  DispatchGuarded([&] { result = found->second(msg, wParam, lParam); });
  return result;
}

// --- Backend

std::unique_ptr<IApplicationPeer> MemoryBackend::CreateApplication(const std::string& title) {
  TakeWindow();
  return std::make_unique<MemoryApplicationPeer>(*this, title);
}

std::unique_ptr<IFormPeer> MemoryBackend::CreateForm(FormEvents& events, sys::Hwnd owner,
                                                     const FormSettings& settings) {
  TakeWindow();
  return std::make_unique<MemoryFormPeer>(*this, events, owner, settings);
}

std::unique_ptr<IButtonPeer> MemoryBackend::CreateButton(IWindowPeer& parent, ControlEvents& events,
                                                         const ControlSettings& settings) {
  TakeWindow();
  return std::make_unique<MemoryButtonPeer>(*this, &events, &parent, true, settings);
}

std::unique_ptr<ICheckBoxPeer> MemoryBackend::CreateCheckBox(IWindowPeer& parent, ControlEvents& events,
                                                             const ControlSettings& settings) {
  TakeWindow();
  return std::make_unique<MemoryCheckBoxPeer>(*this, &events, &parent, true, settings);
}

std::unique_ptr<IMemoPeer> MemoryBackend::CreateMemo(IWindowPeer& parent, ControlEvents& events,
                                                     const ControlSettings& settings) {
  TakeWindow();
  return std::make_unique<MemoryMemoPeer>(*this, &events, &parent, true, settings);
}

std::unique_ptr<ITreeViewPeer> MemoryBackend::CreateTreeView(IWindowPeer& parent, ControlEvents& events,
                                                             TreeViewEvents&,
                                                             const ControlSettings& settings) {
  TakeWindow();
  return std::make_unique<MemoryTreeViewPeer>(*this, &events, &parent, true, settings);
}

std::unique_ptr<IWindowPeer> MemoryBackend::CreatePanel(IWindowPeer& parent, ControlEvents& events,
                                                        const ControlSettings& settings) {
  TakeWindow();
  return std::make_unique<MemoryWindowPeer>(*this, &events, &parent, true, settings);
}

std::unique_ptr<IShapePeer> MemoryBackend::CreateShape(IWindowPeer& parent, const ControlSettings& settings) {
  return std::make_unique<MemoryShapePeer>(*this, nullptr, &parent, false, settings);
}

std::unique_ptr<ILabelPeer> MemoryBackend::CreateLabel(IWindowPeer& parent, ControlEvents& events,
                                                       const ControlSettings& settings) {
  return std::make_unique<MemoryLabelPeer>(*this, &events, &parent, false, settings);
}

std::optional<TSize> MemoryBackend::FrameSize(TBorderIcons, TFormBorderStyle style, int pixelsPerInch) {
  if (pixelsPerInch != pixelsPerInch_ && !framesAtOtherDpisKnown_) return std::nullopt;
  return MemoryFrame(style, pixelsPerInch);
}

std::unique_ptr<IImageListPeer> MemoryBackend::CreateImageList(int width, int) {
  return std::make_unique<MemoryImageListPeer>(*this, width);
}

int MemoryBackend::TrackPopupMenu(const std::vector<MenuEntry>& entries, int, int, sys::Hwnd) {
  lastPopup_ = entries;
  if (!choicePending_) return -1;
  choicePending_ = false;
  for (size_t i = 0; i < entries.size(); ++i)
    if (entries[i].caption == chosenCaption_ && entries[i].enabled && entries[i].caption != "-") {
      chosen_ = true;
      return static_cast<int>(i);
    }
  return -1;
}

sys::Hicon MemoryBackend::NewIcon(std::string picture) {
  nextIcon_ += 2;
  liveIcons_.emplace(nextIcon_, std::move(picture));
  return nextIcon_;
}

sys::Hicon MemoryBackend::LoadIconResource(const std::string& name, int, int) {
  for (const std::string& missing : missingResources_)
    if (missing == name) return 0;
  return NewIcon(name);
}

sys::Hicon MemoryBackend::CopyIcon(sys::Hicon icon) {
  if (icon == 0 || Refused(copiesUntilRefusal_)) return 0;
  iconCopies_.push_back(NewIcon(PictureOf(icon)));
  return iconCopies_.back();
}

bool MemoryBackend::Refused(int& untilRefusal) {
  if (untilRefusal == 0 || --untilRefusal > 0) return false;
  ++refusals_;
  return true;
}

void MemoryBackend::TakeWindow() {
  if (Refused(windowsUntilRefusal_)) throw EControlError("Cannot create a window");
  ++windowsMade_;
}

bool MemoryBackend::TakeTreeInsert() {
  if (Refused(insertsUntilRefusal_)) return false;
  ++treeInserts_;
  return true;
}

void MemoryBackend::DestroyIcon(sys::Hicon icon) {
  liveIcons_.erase(icon);
  destroyedIcons_.push_back(icon);
}

// Metrics of a plain proportional font: half the character height per character, and a
// line a quarter higher than the characters.
TSize MemoryBackend::MeasureText(const TFontData& font, const std::string& text) {
  fontsMeasured_.push_back(font);
  const int height = font.Height < 0 ? -font.Height : font.Height;
  const int charWidth = height / 2 > 0 ? height / 2 : 1;
  return {static_cast<int>(text.size()) * charWidth, height + height / 4};
}

TBounds MemoryBackend::WorkAreaAt(int x, int y) {
  for (const TBounds& area : workAreas_)
    if (x >= area.Left && x < area.Left + area.Width && y >= area.Top && y < area.Top + area.Height)
      return area;
  return workAreas_.front();
}

sys::Hwnd MemoryBackend::AllocateHWnd(UtilityWindowProc proc) {
  TakeWindow();
  const sys::Hwnd window = NewHandle();
  utilityWindows_.emplace(window, std::move(proc));
  return window;
}

void MemoryBackend::DeallocateHWnd(sys::Hwnd window) { utilityWindows_.erase(window); }

MemoryApplication::MemoryApplication()
    : backend_(std::make_unique<MemoryBackend>()),
      application_(std::make_unique<TApplication>()),
      previousBackend_(ChosenBackend()),
      previousApplication_(Application) {
  UseBackend(*backend_);
  Application = application_.get();
  Application->Initialize();
}

MemoryApplication::~MemoryApplication() {
  application_.reset();
  Application = previousApplication_;
  if (previousBackend_)
    UseBackend(*previousBackend_);
  else
    UseNoBackend();
}

}  // namespace gui
