// The contract cases' native world: the scripted system, which describes the other program as
// the Wine world's helper makes it, and the in-memory controls.
#include <memory>

#include "gui/Application.h"
#include "gui/PopupMenu.h"
#include "gui/memory/MemoryBackend.h"
#include "gui/memory/MemoryTreeViewPeer.h"
#include "system/scripted/ScriptedSystem.h"
#include "tests/contract/World.h"

namespace contract {
namespace {

constexpr sys::ProcessId OtherProcess = 0x8000'01F4u;
constexpr sys::ThreadId MainThread = 0x8000'01F8u;
constexpr sys::ThreadId HungThread = 0x8000'01FCu;
constexpr sys::Hicon SampleIconHandle = 0x7000;
constexpr sys::ThreadId OwnThread = 0x7A8;
constexpr sys::Hwnd OwnIconedWindow = 0x20040;

class ScriptedWorld final : public World {
 public:
  const char* Name() const override { return "native"; }
  bool IsWine() const override { return false; }
  bool IsUnixRoot() const override { return false; }
  // The scripted system words its texts as an English Windows does.
  std::optional<std::string> TextInUserLanguage(std::uint32_t) override { return std::nullopt; }

  void Begin() override {
    system_ = std::make_unique<sys::ScriptedSystem>();
    system_->SetSystemTime({1000, 7});
    system_->AddThread(8, 4);  // the system's own
  }
  void End() override { CloseForm(); }
  sys::ISystem& System() override { return *system_; }

  OtherProgram StartOther() override {
    OtherProgram other{OtherProcess, MainThread, HungThread, {}};
    system_->AddThread(MainThread, OtherProcess);
    system_->AddThread(HungThread, OtherProcess);
    system_->AddProcess(OtherProcess).creation = {900, 7};
    sys::Hwnd next = 0x10040;
    const auto add = [&](const char* name, sys::ThreadId thread) -> sys::ScriptedWindow& {
      other.windows[name] = next;
      sys::ScriptedWindow& window = system_->AddWindow(next, thread);
      next += 0x20;
      window.className = "TarmelonContractPlain";
      window.title = name;
      return window;
    };
    for (const char* name : {"first", "second", "third"}) add(name, MainThread);
    add("owned", MainThread).owner = other["first"];
    sys::ScriptedWindow& popup = add("popup", MainThread);
    popup.owner = other["first"];
    popup.popup = true;
    sys::ScriptedWindow& named = add("long", MainThread);
    named.title = "Contract window with a forty-letter name";
    named.className = "TarmelonContractHelperLongClassName";
    sys::ScriptedWindow& iconed = add("iconed", MainThread);
    iconed.className = "TarmelonContractIconed";
    iconed.classIcon = SampleIconHandle;
    add("destroyed", MainThread).destroyed = true;
    sys::ScriptedWindow& hung = add("hung", HungThread);
    hung.title = "Contract hung";
    hung.hung = true;
    return other;
  }
  void EndOther(bool held) override {
    sys::ScriptedProcess& other = system_->AddProcess(OtherProcess);
    other.running = false;
    other.exit = {1001, 7};
    other.objectRemains = held;
  }
  bool Eventually(const std::function<bool()>& condition) override { return condition(); }
  bool Waits(const std::function<void()>& call) override {
    const std::size_t before = system_->Hangs().size();
    system_->ExpectHangs(true);
    call();
    system_->ExpectHangs(false);
    return system_->Hangs().size() > before;
  }
  void SetReadOnly(const std::string& name, bool readOnly) override {
    system_->AddFile(name, system_->File(name) ? system_->File(name)->content : "").readOnly = readOnly;
  }

  gui::TForm& OpenForm() override {
    application_ = std::make_unique<gui::MemoryApplication>();
    gui::Application->CreateForm(form_);
    form_->SetBounds(100, 100, 444, 486);
    form_->Show();
    return *form_;
  }
  void CloseForm() override {
    application_.reset();
    form_ = nullptr;
  }
  void Settle() override {}
  void Focus(gui::TTreeView& tree) override { Backend().FocusControl(tree); }
  void Click(gui::TTreeView& tree, gui::TTreeNode* node) override { Backend().ClickNode(tree, node); }
  void RightClick(gui::TTreeView& tree, gui::TTreeNode&) override {
    const gui::TPopupMenu* menu = tree.PopupMenu();
    Backend().RightClickAndChoose(tree, menu ? menu->Items(menu->Count() - 1)->Caption() : "");
  }
  void Expand(gui::TTreeView& tree, gui::TTreeNode& node) override { Backend().ExpandNode(tree, node, true); }
  std::vector<std::string> NativeItems(const gui::TTreeView& tree) override {
    const auto& peer = dynamic_cast<const gui::MemoryTreeViewPeer&>(*tree.TreePeer());
    std::vector<std::string> items;
    for (gui::TreeItem item : peer.InTreeOrder()) {
      int level = 0;
      for (gui::TreeItem above = peer.Item(item).parent; above; above = peer.Item(above).parent) ++level;
      items.push_back(std::to_string(level) + ' ' + peer.Item(item).fields.text);
    }
    return items;
  }
  void Press(gui::TTreeView& tree, std::uint16_t key) override { Backend().KeyDown(tree, key); }
  sys::Hicon SampleIcon() override { return SampleIconHandle; }
  sys::Hwnd OwnWindowWithClassIcon() override {
    system_->AddThread(OwnThread, 0x7A4);
    sys::ScriptedWindow& window = system_->AddWindow(OwnIconedWindow, OwnThread);
    window.classIcon = SampleIconHandle;
    window.visible = false;
    window.ofCallingThread = true;
    return OwnIconedWindow;
  }

 private:
  gui::MemoryBackend& Backend() { return application_->Backend(); }

  std::unique_ptr<sys::ScriptedSystem> system_;
  std::unique_ptr<gui::MemoryApplication> application_;
  gui::TForm* form_ = nullptr;
};

}  // namespace

World& TheWorld() {
  static ScriptedWorld world;
  return world;
}

}  // namespace contract
