// Contract cases of other programs' windows: their order, the hidden window every thread has,
// their texts and owners, the show states of the menu, a window that is gone and a thread
// that reads no messages.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/contract/SystemCase.h"

namespace contract {
namespace {

// Windows puts a new window at the top of the Z order, and moves it when asked or when the window
// is activated ("Window Features": Z-Order); the other program activates none. Wine also raises
// a window above those covering it when its program handles the X server's exposure of it,
// which the other program does for its first showing just after its report: its windows cover
// none of each other, so that this leaves their order alone.
TEST_F(SystemCase, AThreadsWindowsComeInZOrderNewestOnTopAndTheBottomMoveSendsOneLast) {
  const OtherProgram other = world.StartOther();
  const std::vector<sys::Hwnd> three{other["first"], other["second"], other["third"]};
  EXPECT_EQ(Among(ThreadWindows(other.mainThread), three),
            (std::vector<sys::Hwnd>{other["third"], other["second"], other["first"]}));
  EXPECT_TRUE(
      system().SetWindowPos(other["third"], sys::HwndBottom, 0, 0, 0, 0, sys::SwpNoActivate | SwpNoMoveSize));
  EXPECT_EQ(Among(ThreadWindows(other.mainThread), three),
            (std::vector<sys::Hwnd>{other["second"], other["first"], other["third"]}));
  EXPECT_TRUE(system().SetWindowPos(other["third"], sys::HwndTop, 0, 0, 0, 0,
                                    sys::SwpNoActivate | SwpNoMoveSize | sys::SwpAsyncWindowPos));
  EXPECT_TRUE(world.Eventually([&] {
    return ThreadWindows(other.mainThread).front() != other["first"] &&
           Among(ThreadWindows(other.mainThread), three).front() == other["third"];
  })) << "the asynchronous move is carried out by the window's thread";
}

TEST_F(SystemCase, EveryGuiThreadHasAHiddenDefaultImeWindow) {
  const OtherProgram other = world.StartOther();
  for (sys::ThreadId thread : {other.mainThread, other.hungThread}) {
    int ime = 0;
    for (sys::Hwnd window : ThreadWindows(thread))
      if (ClassName(window) == "IME") {
        ++ime;
        EXPECT_EQ(Title(window), "Default IME");
        EXPECT_FALSE(system().IsWindowVisible(window));
      }
    EXPECT_EQ(ime, 1) << "thread " << thread;
  }
}

TEST_F(SystemCase, TitlesAndClassNamesAreCutAt29CharactersAndANul) {
  const OtherProgram other = world.StartOther();
  char text[30];
  std::memset(text, 'x', sizeof text);
  EXPECT_EQ(system().GetWindowTextA(other["long"], text, 30), 29);
  EXPECT_STREQ(text, "Contract window with a forty-");
  std::memset(text, 'x', sizeof text);
  EXPECT_EQ(system().GetClassNameA(other["long"], text, 30), 29);
  EXPECT_STREQ(text, "TarmelonContractHelperLongCla");
}

// What a tree build asks of a window, answered for one that is gone: zeros. Each call's page
// documents 0 for a failure ("If the function fails, the return value is zero"; GetWindowTextA:
// "if the window or control handle is invalid, the return value is zero") and names no error
// code, nor what GetWindowTextA leaves in the buffer: the program reads neither.
TEST_F(SystemCase, ADestroyedWindowAnswersEveryBuildQueryWithNothing) {
  const sys::Hwnd gone = world.StartOther()["destroyed"];
  const auto answersNothing = [&](const char* query, std::uint32_t answer) {
    EXPECT_EQ(answer, 0u) << query;
    world.Observe(Undocumented{query}, system().GetLastError());
  };
  char text[30];
  std::memset(text, 'x', sizeof text);
  answersNothing("GetClassNameA's error", static_cast<std::uint32_t>(system().GetClassNameA(gone, text, 30)));
  std::memset(text, 'x', sizeof text);
  answersNothing("GetWindowTextA's error",
                 static_cast<std::uint32_t>(system().GetWindowTextA(gone, text, 30)));
  world.Observe(Undocumented{"GetWindowTextA's buffer"}, text[0] == '\0' ? "emptied" : "left as it was");
  answersNothing("GetWindowLongA's error",
                 static_cast<std::uint32_t>(system().GetWindowLongA(gone, sys::GwlHwndParent)));
  answersNothing("GetParent's error", system().GetParent(gone));
  answersNothing("GetClassLongA's error", system().GetClassLongA(gone, sys::GclHIcon));
  EXPECT_FALSE(system().IsWindowVisible(gone));
  EXPECT_FALSE(system().IsIconic(gone));
}

// Windows: "If the callback function returns FALSE on any enumerated window, or if there are
// no windows found in the thread […], the return value is FALSE."
TEST_F(SystemCase, AnEnumerationStoppedByItsCallbackAnswersFalse) {
  const OtherProgram other = world.StartOther();
  int calls = 0;
  EXPECT_FALSE(system().EnumThreadWindows(
      other.mainThread,
      [](sys::Hwnd, std::intptr_t count) -> sys::Bool {
        ++*reinterpret_cast<int*>(count);
        return 0;
      },
      reinterpret_cast<std::intptr_t>(&calls)));
  EXPECT_EQ(calls, 1);
}

// GetClassLongA(GCL_HICON) gives a window class's icon, whose copy a process node shows with the
// window's name: for a window of this program, and on Windows for another program's too.
TEST_F(SystemCase, AClassGivesItsIconForAWindowOfThisProgramAndOfAnother) {
  const OtherProgram other = world.StartOther();
  EXPECT_EQ(system().GetClassLongA(world.OwnWindowWithClassIcon(), sys::GclHIcon), world.SampleIcon());
  const bool acrossProcesses = system().GetClassLongA(other["iconed"], sys::GclHIcon) != 0;
  EXPECT_EQ(acrossProcesses,
            world.Expected(WineException<bool>{{true, "GetClassLongA function (winuser.h)"},
                                               false,
                                               "Wine gives no class icon for another process's window"}));
  EXPECT_EQ(system().GetClassLongA(other["first"], sys::GclHIcon), 0u) << "a class without an icon";
}

// Windows documents only that ShowWindowAsync answers nonzero when the change was started. For
// a hidden window of the calling thread Wine answers 0, as ShowWindow does, and leaves
// ERROR_ACCESS_DENIED, yet shows the window: the window commands read no refusal into a 0 for
// a window of Tarmelon's own.
TEST_F(SystemCase, AShowStateForAHiddenWindowOfThisThreadIsCarriedOutWhateverItAnswers) {
  const sys::Hwnd own = world.OwnWindowWithClassIcon();
  system().SetLastError(0);
  system().ShowWindowAsync(own, sys::SwShowNa);
  EXPECT_TRUE(world.Eventually([&] { return system().IsWindowVisible(own) != 0; }));
}

// What the commands and the guard send to a window that is gone fails and waits for nothing.
// The pages document the failure and name no error code for it.
TEST_F(SystemCase, ADestroyedWindowTakesNoMessageAndNoShowState) {
  const sys::Hwnd gone = world.StartOther()["destroyed"];
  std::uintptr_t answer = 0;
  EXPECT_EQ(system().SendMessageTimeoutA(gone, sys::WmNull, 0, 0, sys::SmtoAbortIfHung, 50, &answer), 0);
  world.Observe(Undocumented{"SendMessageTimeoutA's error"}, system().GetLastError());
  EXPECT_FALSE(system().ShowWindowAsync(gone, sys::SwMinimize));
  world.Observe(Undocumented{"ShowWindowAsync's error"}, system().GetLastError());
  EXPECT_FALSE(system().PostMessageA(gone, sys::WmNull, 0, 0));
  world.Observe(Undocumented{"PostMessageA's error"}, system().GetLastError());
  EXPECT_FALSE(system().SetWindowPos(gone, sys::HwndBottom, 0, 0, 0, 0,
                                     sys::SwpNoActivate | SwpNoMoveSize | sys::SwpAsyncWindowPos));
  world.Observe(Undocumented{"SetWindowPos's error"}, system().GetLastError());
}

// GetParent answers the owner of a pop-up window only; GWL_HWNDPARENT the owner of any.
TEST_F(SystemCase, GetParentGivesThePopUpsOwnerAndTheOwnerStyleEveryOwner) {
  const OtherProgram other = world.StartOther();
  const sys::Hwnd owner = other["first"];
  EXPECT_EQ(system().GetParent(other["popup"]), owner);
  EXPECT_EQ(static_cast<sys::Hwnd>(system().GetWindowLongA(other["popup"], sys::GwlHwndParent)), owner);
  EXPECT_EQ(system().GetParent(other["owned"]), 0u);
  EXPECT_EQ(static_cast<sys::Hwnd>(system().GetWindowLongA(other["owned"], sys::GwlHwndParent)), owner);
  EXPECT_EQ(system().GetParent(owner), 0u);
  EXPECT_EQ(system().GetWindowLongA(owner, sys::GwlHwndParent), 0);
}

// ShowWindow answers whether the window was visible before; the states leave it as the menu
// items promise.
TEST_F(SystemCase, TheShowStatesOfTheMenuDoWhatTheirTablePromises) {
  const sys::Hwnd window = world.StartOther()["second"];
  struct Row {
    std::int32_t command;
    bool wasVisible;
    bool visible;
    bool minimised;
  };
  const Row rows[] = {{sys::SwMinimize, true, true, true},   {sys::SwHide, true, false, true},
                      {sys::SwShowNa, false, true, true},    {sys::SwShowNormal, true, true, false},
                      {sys::SwHide, true, false, false},     {sys::SwShowMinNoActive, false, true, true},
                      {sys::SwRestore, true, true, false},   {sys::SwShowMinNoActive, true, true, true},
                      {sys::SwShowNormal, true, true, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.command);
    EXPECT_EQ(system().ShowWindow(window, row.command) != 0, row.wasVisible);
    EXPECT_EQ(system().IsWindowVisible(window) != 0, row.visible);
    EXPECT_EQ(system().IsIconic(window) != 0, row.minimised);
  }
  EXPECT_TRUE(system().ShowWindowAsync(window, sys::SwMinimize)) << "the request is taken";
  EXPECT_TRUE(world.Eventually([&] { return system().IsIconic(window) != 0; }));
}

// --- A thread that reads no messages

TEST_F(SystemCase, TheProbeOfAHungWindowFailsWithTimeout) {
  const OtherProgram other = world.StartOther();
  std::uintptr_t answer = 1;
  EXPECT_EQ(system().SendMessageTimeoutA(other["hung"], sys::WmNull, 0, 0, sys::SmtoAbortIfHung, 50, &answer),
            0);
  // SendMessageTimeoutA: "If GetLastError returns ERROR_TIMEOUT, then the function timed out."
  EXPECT_EQ(system().GetLastError(), world.Expected(Documented<std::uint32_t>{
                                         sys::ErrorTimeout, "SendMessageTimeoutA function (winuser.h)"}));
  EXPECT_TRUE(system().IsWindowVisible(other["hung"])) << "the system answers for the window itself";
  EXPECT_NE(
      system().SendMessageTimeoutA(other["first"], sys::WmNull, 0, 0, sys::SmtoAbortIfHung, 50, &answer), 0);
}

// What Tarmelon does to another program's windows returns at once however that program
// hangs; the synchronous forms wait for it.
TEST_F(SystemCase, TheCallsTarmelonMakesOnAHungWindowDoNotWait) {
  const sys::Hwnd hung = world.StartOther()["hung"];
  const std::uint32_t async = sys::SwpNoActivate | SwpNoMoveSize | sys::SwpAsyncWindowPos;
  char text[30];
  const std::pair<const char*, std::function<void()>> calls[] = {
      {"ShowWindowAsync", [&] { system().ShowWindowAsync(hung, sys::SwMinimize); }},
      {"SetWindowPos async", [&] { system().SetWindowPos(hung, sys::HwndBottom, 0, 0, 0, 0, async); }},
      {"PostMessageA", [&] { system().PostMessageA(hung, sys::WmNull, 0, 0); }},
      {"queries",
       [&] {
         system().IsWindowVisible(hung);
         system().IsIconic(hung);
         system().GetWindowLongA(hung, sys::GwlExStyle);
         system().GetWindowTextA(hung, text, 30);
         system().GetClassNameA(hung, text, 30);
         system().GetClassLongA(hung, sys::GclHIcon);
         system().GetParent(hung);
       }},
  };
  for (const auto& [name, call] : calls) EXPECT_FALSE(world.Waits(call)) << name;
  EXPECT_TRUE(world.Waits([&] { system().ShowWindow(hung, sys::SwMinimize); })) << "ShowWindow";
  EXPECT_TRUE(world.Waits([&] {
    system().SetWindowPos(hung, sys::HwndBottom, 0, 0, 0, 0, sys::SwpNoActivate | SwpNoMoveSize);
  })) << "SetWindowPos";
}

}  // namespace
}  // namespace contract
