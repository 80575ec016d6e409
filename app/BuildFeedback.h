// What a long tree build gives the user while it runs on the window's one thread: the busy
// pointer from its start to its end; about every 100 ms of work the window's paints and the
// messages other programs send it, so that it repaints, answers and is never taken for hung;
// and once it has run two seconds, how far it has got, drawn in the tree being filled.
#pragma once

#include <cstdint>

#include "app/TaskReader.h"
#include "gui/Application.h"
#include "gui/TreeView.h"
#include "system/Clock.h"

class BuildFeedback {
 public:
  // Paces by elapsed time, read from clock, rather than by items, which take far longer on
  // one system (or under Wine) than on another.
  static constexpr std::uint32_t BeatInterval = 100;    // ms
  static constexpr std::uint32_t ProgressAfter = 2000;  // ms
  static constexpr int ProgressSteps = 1000;

  // started: the clock when the command began, which may have done work before the build.
  BuildFeedback(sys::IClock& clock, gui::TTreeView& tree, std::uint32_t started);
  ~BuildFeedback();
  BuildFeedback(const BuildFeedback&) = delete;
  BuildFeedback& operator=(const BuildFeedback&) = delete;

  // Between two items of the build, with how far the walk has got; a read of the clock unless
  // a beat is due.
  void Beat(const WalkProgress& progress);
  // The same, with the progress last given.
  void Beat() { Beat(progress_); }

 private:
  sys::IClock& clock_;
  gui::TTreeView& tree_;
  gui::TBusyCursor busy_;
  std::uint32_t started_;
  std::uint32_t lastBeat_;
  WalkProgress progress_;
  bool progressShown_ = false;
};
