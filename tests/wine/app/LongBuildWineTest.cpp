// A build of a tree with 20,000 windows, started with real input and watched from this
// program as a user's other programs see it: the window answers, is never taken for hung,
// repaints what is uncovered, and shows the busy pointer until the build is over.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <set>

#include "tests/wine/support/LoadThread.h"
#include "tests/wine/support/TarmelonWindow.h"
#include "tests/wine/support/WineHost.h"

namespace {

using winetest::LoadThread;
using winetest::TarmelonWindow;
using winetest::WaitFor;
using Clock = std::chrono::steady_clock;

// How long a probe may wait for its answer.
constexpr UINT AnswerLimit = 500;  // ms

HCURSOR ShownCursor() {
  CURSORINFO info{};
  info.cbSize = sizeof info;
  return GetCursorInfo(&info) ? info.hCursor : nullptr;
}

// Whether the window has no part left to paint.
bool Painted(HWND window) { return !GetUpdateRect(window, nullptr, FALSE); }

struct Watch {
  int probes = 0;
  int unanswered = 0;
  int hung = 0;
  int busyPointer = 0;
  int repaintsAsked = 0;
  int repaints = 0;
  long long longestAnswer = 0;  // ms
};

TEST(LongBuild, TheWindowAnswersRepaintsAndShowsTheBusyPointerThroughout) {
  TarmelonWindow tarmelon;
  ASSERT_TRUE(tarmelon.Open()) << "the main window of " << TARMELON_EXE << " did not appear";
  const LoadThread load(20000);
  ASSERT_TRUE(load.Ready());
  HWND window = tarmelon.Window();
  HWND firstTask = tarmelon.Button("First Task");
  ASSERT_TRUE(firstTask && tarmelon.Activate());

  // Windows shares its standard pointers among programs: the handle another program shows is
  // the one this test loads. Wine loads them once per program (and GetIconInfo of another
  // program's fails), so there the busy pointer is told by being none of the arrow that the
  // program showed over the button before the build.
  const POINT button = winetest::Centre(winetest::OuterRect(firstTask));
  winetest::MoveMouseTo(button);
  ASSERT_TRUE(WaitFor([&] { return winetest::CursorAt(button); }) && tarmelon.Settle());
  const HCURSOR arrow = winetest::RunsOnWine() ? ShownCursor() : LoadCursorA(nullptr, IDC_ARROW);
  const HCURSOR busy = LoadCursorA(nullptr, IDC_WAIT);
  const auto IsBusy = [&](HCURSOR shown) {
    return winetest::RunsOnWine() ? shown && shown != arrow : shown == busy;
  };

  ASSERT_TRUE(tarmelon.Click(firstTask));
  ASSERT_TRUE(WaitFor([&] { return !IsWindowEnabled(firstTask); })) << "the build did not start";
  const auto started = Clock::now();
  Watch watch;
  std::set<HCURSOR> pointers;
  const bool ended = WaitFor(
      [&] {
        if (IsWindowEnabled(firstTask)) return true;
        ++watch.probes;
        const auto sent = Clock::now();
        DWORD_PTR result = 0;
        if (!SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, AnswerLimit, &result))
          ++watch.unanswered;
        const auto answered = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sent);
        watch.longestAnswer = std::max<long long>(watch.longestAnswer, answered.count());
        if (IsHungAppWindow(window)) ++watch.hung;
        const HCURSOR shown = ShownCursor();
        if (IsBusy(shown)) ++watch.busyPointer;
        pointers.insert(shown);
        // Every fifth probe marks the button for painting: painted while it is still disabled,
        // it was painted inside the build.
        if (watch.probes % 5 == 0) {
          RedrawWindow(firstTask, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
          ++watch.repaintsAsked;
          const bool painted = WaitFor([&] { return Painted(firstTask); }, std::chrono::milliseconds(1000));
          if (IsWindowEnabled(firstTask))
            --watch.repaintsAsked;  // the build ended meanwhile
          else if (painted)
            ++watch.repaints;
        }
        return false;
      },
      std::chrono::seconds(180));
  const auto lasted = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started);
  std::printf(
      "build of %lld ms: %d probes, longest answer %lld ms, %d unanswered, %d hung, %d with the busy "
      "pointer, %d of %d repaints\n",
      static_cast<long long>(lasted.count()), watch.probes, watch.longestAnswer, watch.unanswered, watch.hung,
      watch.busyPointer, watch.repaints, watch.repaintsAsked);

  ASSERT_TRUE(ended) << "the build did not end";
  ASSERT_GE(watch.probes, 10) << "the build was too short to watch";
  EXPECT_EQ(watch.unanswered, 0);
  EXPECT_EQ(watch.hung, 0);
  EXPECT_EQ(watch.busyPointer, watch.probes);
  EXPECT_EQ(pointers.size(), 1u) << "one pointer throughout";
  EXPECT_EQ(watch.repaints, watch.repaintsAsked);
  EXPECT_GT(watch.repaints, 0);
  EXPECT_TRUE(WaitFor([&] { return ShownCursor() == arrow; }))
      << "the pointer over the button after the build";
  const winetest::RemoteTree tree(tarmelon.LeftTree());
  EXPECT_NE(tree.Find(std::to_string(load.Id())), nullptr) << "the build listed the load";
}

}  // namespace
