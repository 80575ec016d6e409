// The contract cases' Wine world: the Win32 system, the Win32 controls on this thread, and the
// helper program as the other program, started for each case that asks for it.
#include <windows.h>
#include <commctrl.h>

#include <chrono>
#include <cstdio>
#include <list>
#include <memory>
#include <optional>

#include "gui/Application.h"
#include "gui/win32/Win32Backend.h"
#include "system/win32/NativeHandles.h"
#include "system/win32/Win32System.h"
#include "tests/contract/World.h"
#include "tests/wine/support/RemoteTree.h"
#include "tests/wine/support/RunningProgram.h"
#include "tests/wine/support/WineHost.h"
#include "tests/wine/support/WindowReport.h"

namespace contract {
namespace {

constexpr char Report[] = "contract-helper.txt";
// Bounds for a loaded machine, where a Wine process can take tens of seconds to start and a
// call that returns at once can take a second or more: a call that waits for the hung thread
// waits for good, so the bound only has to be longer than any call that returns.
constexpr std::chrono::seconds StartLimit(60);
constexpr std::chrono::seconds EventLimit(15);
constexpr DWORD WaitLimit = 3000;
constexpr const char* CaseFiles[] = {"Contract.txt", "Contract.new"};

HWND WindowOf(const gui::TControl& control) { return sys::ToNative<HWND>(control.Peer()->Handle()); }
HTREEITEM ItemOf(const gui::TTreeNode& node) { return reinterpret_cast<HTREEITEM>(node.Item()); }

// A call that may wait for the hung thread, on a thread of its own so that this one can stop
// waiting for it; the thread is let go once the other program has ended.
struct PendingCall {
  std::function<void()> call;
  HANDLE thread = nullptr;
  static DWORD WINAPI Run(void* self) {
    static_cast<PendingCall*>(self)->call();
    return 0;
  }
};

// Once this thread's popup menu is open, Up reaches its last item and Return chooses it.
HWND menuKeysTo = nullptr;
bool menuChosen = false;
void CALLBACK ChooseLastMenuItem(HWND, UINT, UINT_PTR, DWORD) {
  if (menuChosen) return;
  const HWND menu = FindWindowA("#32768", nullptr);
  if (!menu || !IsWindowVisible(menu) || GetWindowThreadProcessId(menu, nullptr) != GetCurrentThreadId())
    return;
  menuChosen = true;
  PostMessageA(menuKeysTo, WM_KEYDOWN, VK_UP, 0);
  PostMessageA(menuKeysTo, WM_KEYDOWN, VK_RETURN, 0);
}

class Win32World final : public World {
 public:
  const char* Name() const override { return "wine"; }
  bool IsWine() const override { return winetest::RunsOnWine(); }
  // Wine runs each Windows process as a Unix process, whose status the Unix root shows as Z:.
  bool IsUnixRoot() const override {
    if (!IsWine()) return false;
    std::ifstream status("Z:\\proc\\self\\status");
    std::string field;
    unsigned long real = 0, effective = 1;
    while (status >> field)
      if (field == "Uid:" && status >> real >> effective) return effective == 0;
    return false;
  }
  std::optional<std::string> TextInUserLanguage(std::uint32_t code) override {
    const LANGID language = GetUserDefaultUILanguage();
    if (PRIMARYLANGID(language) == LANG_ENGLISH) return std::nullopt;
    char text[256] = {};
    const DWORD length = ::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                          code, language, text, sizeof text, nullptr);
    return std::string(text, length);
  }

  void Begin() override { RemoveCaseFiles(); }
  void End() override {
    if (ownIconed_) DestroyWindow(ownIconed_);
    ownIconed_ = nullptr;
    CloseForm();
    other_.reset();
    for (PendingCall& pending : pending_) {
      WaitForSingleObject(pending.thread, 10000);
      CloseHandle(pending.thread);
    }
    pending_.clear();
    RemoveCaseFiles();
  }
  sys::ISystem& System() override { return system_; }

  OtherProgram StartOther() override {
    DeleteFileA(Report);
    other_ = std::make_unique<winetest::RunningProgram>(TARMELON_CONTRACT_HELPER_EXE, Report);
    const std::optional<winetest::WindowReport> report =
        other_->Started() ? winetest::AwaitWindowReport(Report, StartLimit) : std::nullopt;
    if (!report) {
      std::fprintf(stderr, "the helper program did not start\n");
      return {};
    }
    OtherProgram other;
    other.process = report->process;
    for (const auto& [name, entry] : report->windows) {
      other.windows[name] = sys::FromNative(entry.window);
      (name == "hung" ? other.hungThread : other.mainThread) = entry.thread;
    }
    return other;
  }
  void EndOther(bool held) override {
    if (!other_) return;
    if (!held) {
      other_->EndAndRelease();
      return;
    }
    TerminateProcess(other_->Process(), 1);
    WaitForSingleObject(other_->Process(), 5000);
  }
  bool Eventually(const std::function<bool()>& condition) override {
    return winetest::WaitFor(condition, EventLimit);
  }
  bool Waits(const std::function<void()>& call) override {
    PendingCall& pending = pending_.emplace_back();
    pending.call = call;
    pending.thread = CreateThread(nullptr, 0, PendingCall::Run, &pending, 0, nullptr);
    return WaitForSingleObject(pending.thread, WaitLimit) == WAIT_TIMEOUT;
  }
  void SetReadOnly(const std::string& name, bool readOnly) override {
    SetFileAttributesA(name.c_str(), readOnly ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL);
  }

  gui::TForm& OpenForm() override {
    static gui::Win32Backend backend;
    gui::UseBackend(backend);
    application_ = std::make_unique<gui::TApplication>();
    gui::Application = application_.get();
    application_->Initialize();
    application_->SetTitle("Tarmelon");
    application_->CreateForm(form_);
    form_->SetBounds(100, 100, 444, 486);
    form_->Show();
    SetForegroundWindow(WindowOf(*form_));
    Settle();
    return *form_;
  }
  void CloseForm() override {
    if (!application_) return;
    application_->Shutdown();
    gui::Application = nullptr;
    application_.reset();
    form_ = nullptr;
  }
  void Settle() override { winetest::PumpMessagesFor(60); }
  void Focus(gui::TTreeView& tree) override {
    SetFocus(WindowOf(tree));
    Settle();
  }
  void Click(gui::TTreeView& tree, gui::TTreeNode* node) override {
    PostButton(tree, node, WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON);
  }
  void RightClick(gui::TTreeView& tree, gui::TTreeNode& node) override {
    if (!tree.PopupMenu()) {
      PostButton(tree, &node, WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON);
      return;
    }
    // The menu runs a loop of its own until it is closed; a timer reaches it there.
    menuKeysTo = WindowOf(*form_);
    menuChosen = false;
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, ChooseLastMenuItem);
    PostButton(tree, &node, WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON);
    if (!winetest::WaitFor([] { return menuChosen; })) std::fprintf(stderr, "no popup menu opened\n");
    KillTimer(nullptr, timer);
  }
  void Expand(gui::TTreeView& tree, gui::TTreeNode& node) override {
    TreeView_Expand(WindowOf(tree), ItemOf(node), TVE_EXPAND);
    Settle();
  }
  std::vector<std::string> NativeItems(const gui::TTreeView& tree) override {
    std::vector<std::string> items;
    for (const winetest::RemoteItem& item : winetest::RemoteTree(WindowOf(tree)).Items())
      items.push_back(std::to_string(item.level) + ' ' + item.text);
    return items;
  }
  void Press(gui::TTreeView& tree, std::uint16_t key) override {
    HWND window = WindowOf(tree);
    SetFocus(window);
    const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyA(key, MAPVK_VK_TO_VSC)) << 16;
    PostMessageA(window, WM_KEYDOWN, key, scan | 1);
    PostMessageA(window, WM_KEYUP, key, scan | 1 | (3u << 30));
    Settle();
  }
  sys::Hicon SampleIcon() override { return sys::FromNative(LoadIconA(nullptr, IDI_APPLICATION)); }
  sys::Hwnd OwnWindowWithClassIcon() override {
    static const ATOM iconed = [] {
      WNDCLASSA windowClass{};
      windowClass.lpfnWndProc = DefWindowProcA;
      windowClass.hInstance = GetModuleHandleA(nullptr);
      windowClass.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
      windowClass.lpszClassName = "TarmelonContractOwnIconed";
      return RegisterClassA(&windowClass);
    }();
    if (!ownIconed_)
      ownIconed_ = CreateWindowExA(0, MAKEINTATOM(iconed), "iconed", WS_OVERLAPPED, 0, 0, 100, 100, nullptr,
                                   nullptr, GetModuleHandleA(nullptr), nullptr);
    return sys::FromNative(ownIconed_);
  }

 private:
  static void RemoveCaseFiles() {
    for (const char* name : CaseFiles) {
      SetFileAttributesA(name, FILE_ATTRIBUTE_NORMAL);
      DeleteFileA(name);
    }
  }
  // A button pressed and released at the middle of the node's label, or below the items.
  void PostButton(gui::TTreeView& tree, gui::TTreeNode* node, UINT down, UINT up, WPARAM held) {
    HWND window = WindowOf(tree);
    RECT area{};
    if (node) {
      area = winetest::RemoteTree(window).ItemRect(ItemOf(*node));
    } else {
      GetClientRect(window, &area);
      area.top = area.bottom - 10;
    }
    POINT at{(area.left + area.right) / 2, (area.top + area.bottom) / 2};
    POINT screen = at;
    ClientToScreen(window, &screen);
    SetCursorPos(screen.x, screen.y);
    PostMessageA(window, down, held, MAKELPARAM(at.x, at.y));
    PostMessageA(window, up, 0, MAKELPARAM(at.x, at.y));
    Settle();
  }

  sys::Win32System system_;
  std::unique_ptr<winetest::RunningProgram> other_;
  std::list<PendingCall> pending_;
  HWND ownIconed_ = nullptr;
  std::unique_ptr<gui::TApplication> application_;
  gui::TForm* form_ = nullptr;
};

}  // namespace

World& TheWorld() {
  static Win32World world;
  return world;
}

}  // namespace contract
