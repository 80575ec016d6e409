// The shell component's notification-area icon: the orders of window, style and shell calls
// when it is switched, the record given to the shell, the tooltip's cut, stored settings that
// switch it on while the form is read, the designer, and every message of its window.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "core/StoredForm.h"
#include "gui/Icon.h"

namespace {

using shelltest::Texts;

constexpr std::uint32_t IconCallback = sys::WmUser + 1;
constexpr std::uint32_t ToolTipRefresh = sys::WmUser + 2;

// What the icon's events saw.
struct SeenEvents {
  std::vector<std::string> names;
  core::TComponent* sender = nullptr;
  std::size_t callsBefore = 0;  // system calls made before the last event ran
};

class TrayIconTest : public shelltest::ShellTest {
 protected:
  TrayIconTest() : comp(std::make_unique<TAboutComp>(nullptr)) {}
  ~TrayIconTest() override { comp.reset(); }

  void WireEvents() {
    comp->SetTryIconOnClick([this](core::TComponent* sender) { Seen("click", sender); });
    comp->SetTryIconOnRightClick(
        [this](core::TComponent* sender, gui::TMouseButton button, gui::TShiftState shift, int x, int y) {
          Seen("right " + std::to_string(button) + " " + std::to_string(shift.Bits()) + " " +
                   std::to_string(x) + " " + std::to_string(y),
               sender);
        });
  }
  void Seen(std::string name, core::TComponent* sender) {
    events.names.push_back(std::move(name));
    events.sender = sender;
    events.callsBefore = system.Calls().size();
  }
  std::intptr_t Send(std::uint32_t msg, std::uintptr_t wParam, std::intptr_t lParam) {
    return backend.SendToUtilityWindow(comp->TryIconWindow(), msg, wParam, lParam);
  }
  std::string AppWindow() const { return Num(ApplicationWindow()); }
  std::string IconWindow() const { return Num(comp->TryIconWindow()); }
  const sys::NotifyIconCall& LastShellCall() const { return system.NotifyIconCalls().back(); }

  std::unique_ptr<TAboutComp> comp;
  SeenEvents events;
};

TEST_F(TrayIconTest, SwitchingOnMakesTheWindowThenHidesFromTheTaskbarThenAdds) {
  comp->SetTryIconActive(true);
  const std::string window = IconWindow();
  EXPECT_EQ(backend.Trace(),
            (Texts{"AllocateHWnd() = " + window, "SetWindowLongA(" + AppWindow() + ", -20, 128)",
                   "Shell_NotifyIconA(0)", "PostMessageA(" + window + ", 1026, 0, 0)"}));
  EXPECT_TRUE(backend.UtilityWindowExists(comp->TryIconWindow()));
  EXPECT_TRUE(comp->HideFromTaskBar());
  EXPECT_EQ(ApplicationWindowSeen().exStyle, 0x80u);

  backend.ClearTrace();
  comp->SetTryIconActive(true);
  EXPECT_EQ(backend.Trace(), Texts{});
  EXPECT_EQ(system.NotifyIconCalls().size(), 1u);
}

TEST_F(TrayIconTest, SwitchingOffShowsOnTheTaskbarThenRemovesThenDestroysTheWindow) {
  comp->SetTryIconToolTip("Tray");
  comp->SetTryIconActive(true);
  const sys::Hwnd window = comp->TryIconWindow();
  EXPECT_EQ(system.CallsNamed("PostMessageA"), Texts{}) << "a tooltip was there at the add";
  backend.ClearTrace();

  comp->SetTryIconActive(false);
  EXPECT_EQ(backend.Trace(), (Texts{"SetWindowLongA(" + AppWindow() + ", -20, 65536)", "Shell_NotifyIconA(2)",
                                    "DeallocateHWnd(" + Num(window) + ")"}));
  EXPECT_EQ(LastShellCall().data.hWnd, window);
  EXPECT_FALSE(backend.UtilityWindowExists(window));
  EXPECT_EQ(comp->TryIconWindow(), 0u);
  EXPECT_FALSE(comp->HideFromTaskBar());

  backend.ClearTrace();
  comp->SetTryIconActive(false);
  EXPECT_EQ(backend.Trace(), Texts{});
}

TEST_F(TrayIconTest, SwitchingOffShowsTheApplicationOnTheTaskbarAlsoWhereTheHostHidItItself) {
  comp->SetHideFromTaskBar(true);
  backend.ClearTrace();
  comp->SetTryIconActive(true);
  EXPECT_EQ(system.CallsNamed("SetWindowLongA"), Texts{});
  comp->SetTryIconActive(false);
  EXPECT_EQ(system.CallsNamed("SetWindowLongA"), Texts{"SetWindowLongA(" + AppWindow() + ", -20, 65536)"});
  EXPECT_FALSE(comp->HideFromTaskBar());
}

TEST_F(TrayIconTest, HidingFromTheTaskbarReplacesTheWholeStyleAndOnlyOnChange) {
  system.SetWindowLongA(ApplicationWindow(), sys::GwlExStyle, 0x40100);
  struct Write {
    bool value;
    Texts calls;
    std::uint32_t style;
  };
  const std::string set = "SetWindowLongA(" + AppWindow() + ", -20, ";
  const Write writes[] = {
      {false, {}, 0x40100},
      {true, {set + "128)"}, 0x80},
      {false, {set + "65536)"}, 0x10000},
  };
  for (const Write& write : writes) {
    backend.ClearTrace();
    comp->SetHideFromTaskBar(write.value);
    EXPECT_EQ(backend.Trace(), write.calls) << write.value;
    EXPECT_EQ(ApplicationWindowSeen().exStyle, write.style) << write.value;
  }
  // The stored value decides, not the window's style of the moment.
  system.SetWindowLongA(ApplicationWindow(), sys::GwlExStyle, 0x40000);
  backend.ClearTrace();
  comp->SetHideFromTaskBar(false);
  EXPECT_EQ(backend.Trace(), Texts{});
  EXPECT_EQ(ApplicationWindowSeen().exStyle, 0x40000u);
}

TEST_F(TrayIconTest, TheRecordCarriesWindowCallbackPictureAndTooltip) {
  gui::TIcon picture;
  picture.SetHandle(backend.LoadIconResource("TRAYPICTURE", 16, 16));
  comp->SetTryIcon(picture);
  comp->SetTryIconToolTip("Tray host");
  EXPECT_EQ(system.NotifyIconCalls().size(), 0u) << "while off the writes only store";

  comp->SetTryIconActive(true);
  const sys::NotifyIconCall& add = LastShellCall();
  EXPECT_EQ(add.message, sys::NimAdd);
  EXPECT_EQ(add.data.cbSize, 88u);
  EXPECT_EQ(add.data.hWnd, comp->TryIconWindow());
  EXPECT_EQ(add.data.uID, 0u);
  EXPECT_EQ(add.data.uFlags, 7u);
  EXPECT_EQ(add.data.uCallbackMessage, 1025u);
  EXPECT_EQ(add.data.hIcon, comp->TryIcon().Handle());
  EXPECT_EQ(backend.PictureOf(add.data.hIcon), "TRAYPICTURE");
  EXPECT_STREQ(add.data.szTip, "Tray host");

  gui::TIcon other;
  other.SetHandle(backend.LoadIconResource("OTHERPICTURE", 16, 16));
  comp->SetTryIcon(other);
  EXPECT_EQ(LastShellCall().message, sys::NimModify);
  EXPECT_EQ(backend.PictureOf(LastShellCall().data.hIcon), "OTHERPICTURE");
  const std::size_t calls = system.NotifyIconCalls().size();
  comp->SetTryIcon(comp->TryIcon());
  EXPECT_EQ(system.NotifyIconCalls().size(), calls) << "its own picture is no change";
}

TEST_F(TrayIconTest, TheTooltipIsCutToSixtyTwoCharactersAndRewritingItModifiesAgain) {
  comp->SetTryIconActive(true);
  for (const std::size_t length : {0u, 1u, 61u, 62u, 63u, 64u, 200u}) {
    const std::string text(length, 'x');
    const std::size_t before = system.NotifyIconCalls().size();
    comp->SetTryIconToolTip(text);
    const std::string kept = text.substr(0, 62);
    EXPECT_EQ(comp->TryIconToolTip(), kept) << length;
    ASSERT_EQ(system.NotifyIconCalls().size(), before + 1) << length;
    EXPECT_EQ(LastShellCall().message, sys::NimModify);
    EXPECT_EQ(std::string(LastShellCall().data.szTip), kept) << length;
  }
  const std::size_t before = system.NotifyIconCalls().size();
  comp->SetTryIconToolTip(comp->TryIconToolTip());
  EXPECT_EQ(system.NotifyIconCalls().size(), before + 1);
}

TEST_F(TrayIconTest, ARefusedAddStillCountsAsOn) {
  system.Fail("Shell_NotifyIconA").OnCall(1);
  comp->SetTryIconActive(true);
  EXPECT_TRUE(comp->TryIconActive());
  comp->SetTryIconToolTip("later");
  EXPECT_EQ(LastShellCall().message, sys::NimModify);
  backend.ClearTrace();
  comp.reset();
  EXPECT_EQ(system.CallsNamed("Shell_NotifyIconA"), Texts{"Shell_NotifyIconA(2)"});
}

TEST_F(TrayIconTest, TeardownRemovesTheIconThenDestroysTheWindowAndKeepsTheStyle) {
  comp->SetTryIconActive(true);
  const sys::Hwnd window = comp->TryIconWindow();
  backend.ClearTrace();
  comp.reset();
  EXPECT_EQ(backend.Trace(), (Texts{"Shell_NotifyIconA(2)", "DeallocateHWnd(" + Num(window) + ")"}));
  EXPECT_EQ(ApplicationWindowSeen().exStyle, 0x80u);
}

TEST_F(TrayIconTest, InTheDesignerTheWritesOnlyStore) {
  comp->SetDesigning(true);
  comp->SetTryIconActive(true);
  comp->SetHideFromTaskBar(true);
  comp->SetTryIconToolTip("Designed");
  gui::TIcon picture;
  picture.SetHandle(backend.LoadIconResource("TRAYPICTURE", 16, 16));
  comp->SetTryIcon(picture);
  EXPECT_TRUE(comp->TryIconActive());
  EXPECT_TRUE(comp->HideFromTaskBar());
  EXPECT_EQ(comp->TryIconWindow(), 0u);
  comp->SetTryIconActive(false);
  comp->SetTryIconActive(true);
  comp.reset();
  EXPECT_EQ(backend.Trace(), Texts{});
}

// One message to the icon's window, with or without handlers: the calls it makes, the
// events it raises, and its result.
struct MessageCase {
  const char* name;
  std::uint32_t msg;
  std::uintptr_t wParam;
  std::intptr_t lParam;
  bool handlers;
  Texts calls;  // "A" stands for the application window, "W" for the icon's window
  Texts events;
};

std::string Expand(std::string text, const std::string& app, const std::string& window) {
  for (std::size_t at; (at = text.find("(A")) != std::string::npos;) text.replace(at + 1, 1, app);
  for (std::size_t at; (at = text.find("(W")) != std::string::npos;) text.replace(at + 1, 1, window);
  return text;
}

const MessageCase Messages[] = {
    {"activate", sys::WmActivateApp, 1, 0, true, {"ShowWindow(A, 0)"}, {}},
    {"deactivate", sys::WmActivateApp, 0, 0, false, {"ShowWindow(A, 0)"}, {}},
    {"refresh", ToolTipRefresh, 0, 0, true, {"Shell_NotifyIconA(1)"}, {}},
    {"left up", IconCallback, 0, sys::WmLButtonUp, true, {"ShowWindow(A, 1)"}, {"click"}},
    {"left up unhandled", IconCallback, 0, sys::WmLButtonUp, false, {"ShowWindow(A, 1)"}, {}},
    {"right up", IconCallback, 0, sys::WmRButtonUp, true, {"GetCursorPos()"}, {"right 1 0 -5 700"}},
    {"right up unhandled", IconCallback, 0, sys::WmRButtonUp, false, {}, {}},
    {"move", IconCallback, 0, 0x0200, true, {}, {}},
    {"left down", IconCallback, 0, 0x0201, true, {}, {}},
    {"left double", IconCallback, 0, 0x0203, true, {}, {}},
    {"right down", IconCallback, 0, 0x0204, true, {}, {}},
    {"right double", IconCallback, 0, 0x0206, true, {}, {}},
    {"middle up", IconCallback, 0, 0x0208, true, {}, {}},
    {"other", 0x0113, 7, 9, true, {"DefWindowProcA(W, 275, 7, 9)"}, {}},
    {"null", sys::WmNull, 0, 0, false, {"DefWindowProcA(W, 0, 0, 0)"}, {}},
};

TEST_F(TrayIconTest, EachMessageOfTheWindowDoesWhatItsRowSays) {
  system.SetCursor({-5, 700});
  comp->SetTryIconToolTip("Tray");
  comp->SetTryIconActive(true);
  for (const MessageCase& row : Messages) {
    comp->SetTryIconOnClick(nullptr);
    comp->SetTryIconOnRightClick(nullptr);
    if (row.handlers) WireEvents();
    events = {};
    backend.ClearTrace();
    EXPECT_EQ(Send(row.msg, row.wParam, row.lParam), 0) << row.name;
    Texts expected;
    for (const std::string& call : row.calls) expected.push_back(Expand(call, AppWindow(), IconWindow()));
    EXPECT_EQ(backend.Trace(), expected) << row.name;
    EXPECT_EQ(events.names, row.events) << row.name;
    if (!row.events.empty()) {
      EXPECT_EQ(events.sender, comp.get()) << row.name;
    }
  }
}

TEST_F(TrayIconTest, TheClickHandlerRunsBeforeTheApplicationWindowIsShown) {
  comp->SetTryIconActive(true);
  WireEvents();
  backend.ClearTrace();
  Send(IconCallback, 0, sys::WmLButtonUp);
  EXPECT_EQ(events.callsBefore, 0u);
  EXPECT_TRUE(ApplicationWindowSeen().visible);
}

TEST_F(TrayIconTest, AWindowLeftInTheDesignerPassesActivationToTheDefaultProcedure) {
  comp->SetTryIconActive(true);
  comp->SetDesigning(true);
  backend.ClearTrace();
  Send(sys::WmActivateApp, 1, 0);
  EXPECT_EQ(backend.Trace(), Texts{"DefWindowProcA(" + IconWindow() + ", 28, 1, 0)"});
  comp->SetDesigning(false);
}

// A host form whose stored settings switch the icon on and keep HideFromTaskBar False.
class TrayHostForm : public core::TComponent {
 public:
  TrayHostForm() : core::TComponent(nullptr) {
    core::RegisterComponentClass<TAboutComp>("TAboutComp");  // a host registers the classes its form names
    methods_.Publish<void(core::TComponent*)>("IconClick", [this](core::TComponent*) { ++clicks; });
  }
  const core::MethodTable& Methods() const override { return methods_; }
  int clicks = 0;

 private:
  core::MethodTable methods_;
};

TEST_F(TrayIconTest, StoredSettingsAddTheIconWhileTheFormIsReadAndEndWithTheControlParentStyle) {
  comp.reset();
  TrayHostForm host;
  core::ReadComponent(host, {"TTrayHostForm",
                             "Host",
                             {},
                             {{"TAboutComp",
                               "AboutComp1",
                               {{"TryIconActive", true},
                                {"TryIconToolTip", std::string("Tray host")},
                                {"TryIconOnClick", core::MethodName{"IconClick"}},
                                {"HideFromTaskBar", false}},
                               {}}}});
  auto& loaded = core::FindOwned<TAboutComp>(host, "AboutComp1");
  const std::string window = Num(loaded.TryIconWindow());
  const std::string set = "SetWindowLongA(" + AppWindow() + ", -20, ";
  EXPECT_EQ(backend.Trace(),
            (Texts{"AllocateHWnd() = " + window, set + "128)", "Shell_NotifyIconA(0)",
                   "PostMessageA(" + window + ", 1026, 0, 0)", "Shell_NotifyIconA(1)", set + "65536)"}));
  const auto& shell = system.NotifyIconCalls();
  EXPECT_EQ(shell[0].data.hIcon, 0u);
  EXPECT_STREQ(shell[0].data.szTip, "");
  EXPECT_STREQ(shell[1].data.szTip, "Tray host");
  EXPECT_FALSE(loaded.HideFromTaskBar());
  EXPECT_EQ(ApplicationWindowSeen().exStyle, 0x10000u);

  // The message loop delivers the posted refresh; activation still hides the application.
  backend.ClearTrace();
  backend.SendToUtilityWindow(loaded.TryIconWindow(), ToolTipRefresh, 0, 0);
  backend.SendToUtilityWindow(loaded.TryIconWindow(), sys::WmActivateApp, 0, 0);
  EXPECT_EQ(backend.Trace(), (Texts{"Shell_NotifyIconA(1)", "ShowWindow(" + AppWindow() + ", 0)"}));
  EXPECT_STREQ(system.NotifyIconCalls().back().data.szTip, "Tray host");
  backend.SendToUtilityWindow(loaded.TryIconWindow(), IconCallback, 0, sys::WmLButtonUp);
  EXPECT_EQ(host.clicks, 1);
}

}  // namespace
