// The busy pointer, the paced delivery of messages and the progress of a tree build.
#include "app/BuildFeedback.h"

#include <cmath>

BuildFeedback::BuildFeedback(sys::IClock& clock, gui::TTreeView& tree, std::uint32_t started)
    : clock_(clock), tree_(tree), started_(started), lastBeat_(started) {}

BuildFeedback::~BuildFeedback() {
  if (progressShown_) tree_.HideProgress();
}

void BuildFeedback::Beat(const WalkProgress& progress) {
  progress_ = progress;
  const std::uint32_t now = clock_.GetTickCount();
  if (now - lastBeat_ < BeatInterval) return;
  lastBeat_ = now;
  if (now - started_ >= ProgressAfter) {
    tree_.ShowProgress(static_cast<int>(std::lround(progress.Fraction() * ProgressSteps)), ProgressSteps);
    progressShown_ = true;
  }
  gui::Application->DeliverPaintAndSentMessages();
}
