// Clicks on a build's button while the build runs, with real input on a desktop large enough
// that a build takes a while: they wait unread for the program, and must not start another
// build once the button is enabled again.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "tests/wine/support/LoadThread.h"
#include "tests/wine/support/TarmelonWindow.h"
#include "tests/wine/support/WineHost.h"

namespace {

using winetest::Centre;
using winetest::LoadThread;
using winetest::OuterRect;
using winetest::RemoteTree;
using winetest::TarmelonWindow;
using winetest::WaitFor;

// A left click at the point as the user's mouse gives it. Windows finds the window that a
// click is for when the program reads it. Under Wine the user's mouse comes through the X
// server, whose events the program turns into input only when it reads its messages; input
// that another Windows program sends goes to the window under the point at once, and a
// disabled button hands it to the window it sits in. So under Wine the clicks go through the
// X server (xdotool, found when the tests are built on Linux), which also keeps them in their
// order; on Windows, including the programs built on Linux, they are sent as input.
bool ClickAsTheUser(POINT screen) {
#ifdef TARMELON_XDOTOOL
  if (winetest::RunsOnWine()) {
    // Wine gives no handle of a Unix process to wait on: the shell leaves a file once xdotool
    // has given the click.
    static int clicks = 0;
    const std::string done = "click-" + std::to_string(++clicks) + ".done";
    std::string command = "Z:/bin/sh -c \"" + std::string(TARMELON_XDOTOOL) + " mousemove " +
                          std::to_string(screen.x) + " " + std::to_string(screen.y) + " click 1 && : >" +
                          done + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &started))
      return false;
    return WaitFor([&] { return GetFileAttributesA(done.c_str()) != INVALID_FILE_ATTRIBUTES; });
  }
#endif
  winetest::MoveMouseTo(screen);
  winetest::PressAt(screen);
  return true;
}

// "Last Task" with "Only" ticked lists the threads started since the baseline: the load's. A
// build that reads "Only" unticked lists every thread, this test's own too. So "Only" is
// unticked by a message posted while the first build runs: the program delivers only sent
// messages and paints during a build and takes posted ones when it is over, before any input
// that waits, and a build that a waiting click starts lists this test's thread.
TEST(BuildInput, ClicksOnTheDisabledButtonDuringABuildStartNoOtherBuild) {
  TarmelonWindow tarmelon;
  ASSERT_TRUE(tarmelon.Open()) << "the main window of " << TARMELON_EXE << " did not appear";
  ASSERT_TRUE(tarmelon.Build("First Task"));
  const LoadThread load(4000);
  ASSERT_TRUE(load.Ready());
  HWND lastTask = tarmelon.Button("Last Task");
  HWND only = tarmelon.Button("Only");
  HWND memo = tarmelon.RightMemo();
  ASSERT_TRUE(lastTask && only && memo);
  ASSERT_EQ(SendMessageA(only, BM_GETCHECK, 0, 0), BST_CHECKED);

  ASSERT_TRUE(tarmelon.Click(lastTask));
  ASSERT_TRUE(WaitFor([&] { return !IsWindowEnabled(lastTask); })) << "the build did not start";
  const POINT button = Centre(OuterRect(lastTask));
  ASSERT_TRUE(ClickAsTheUser(button));
  ASSERT_TRUE(ClickAsTheUser(button));
  ASSERT_TRUE(PostMessageA(only, BM_SETCHECK, BST_UNCHECKED, 0));
  ASSERT_FALSE(IsWindowEnabled(lastTask))
      << "the build was over before the two clicks were given: the desktop is too small for this test";
  // The button is enabled again once the input that came meanwhile is dropped.
  ASSERT_TRUE(WaitFor([&] { return IsWindowEnabled(lastTask) != FALSE; }, std::chrono::seconds(90)));

  // The click in the memo comes after the two, so once it is taken, whatever they would start
  // has run.
  ASSERT_TRUE(tarmelon.Activate() && WaitFor([&] { return TarmelonWindow::Reachable(memo); }));
  ASSERT_TRUE(ClickAsTheUser(Centre(OuterRect(memo))));
  ASSERT_TRUE(WaitFor([&] { return tarmelon.Focus() == memo; }, std::chrono::seconds(90)))
      << "the click in the memo was not taken";
  ASSERT_TRUE(IsWindowEnabled(lastTask));
  ASSERT_EQ(SendMessageA(only, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  const RemoteTree tree(tarmelon.RightTree());
  ASSERT_NE(tree.Find(std::to_string(load.Id())), nullptr) << "the build did not list the load";
  EXPECT_EQ(tree.Find(std::to_string(GetCurrentThreadId())), nullptr)
      << "the clicks given during the build started another build";
}

}  // namespace
