// A build that runs long: what it delivers meanwhile and when (by the clock), what the
// messages it delivers may and may not do, the busy pointer and the progress drawn in the tree.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "FormFixture.h"
#include "app/BuildFeedback.h"

namespace {

class LongBuild : public FormFixture {
 protected:
  // Threads of three processes with a window each.
  void AddThreads(int count) {
    for (int i = 0; i < count; ++i) {
      const sys::ThreadId thread = 100 + static_cast<sys::ThreadId>(i);
      system.AddThread(thread, 10 + thread % 3);
      system.AddWindow(0x1000 + 4 * thread, thread).title = "W" + std::to_string(thread);
    }
  }

  // What the window looks like at each delivery of a build, as another program would sample it.
  struct Sample {
    bool busy;
    std::optional<std::pair<int, int>> progress;
  };
  std::vector<Sample> SampleEachDelivery(const gui::TTreeView& tree, const std::function<void()>& build) {
    std::vector<Sample> samples;
    bool sampling = true;
    std::function<void()> sample = [&] {
      if (!sampling) return;
      samples.push_back({Backend().BusyCursor(), Backend().TreeProgress(tree)});
      Backend().Send(sample);
    };
    Backend().Send(sample);
    build();
    sampling = false;
    return samples;
  }
};

// The clock, not the count of items, paces the deliveries: the same build given four times as
// long delivers four times as often, and a build that takes no time delivers nothing.
TEST_F(LongBuild, DeliversAboutEveryTenthOfASecondOfWork) {
  AddThreads(200);
  const auto deliveriesWithTicksOf = [&](std::uint32_t step) {
    system.SetTickStep(step);
    const int before = Backend().Deliveries();
    FirstTask();
    return Backend().Deliveries() - before;
  };
  EXPECT_EQ(deliveriesWithTicksOf(0), 0);
  const int slow = deliveriesWithTicksOf(100);  // a delivery at every read of the clock
  const int fast = deliveriesWithTicksOf(25);   // at every fourth
  ASSERT_GT(fast, 5);
  EXPECT_NEAR(slow, 4 * fast, 4);
}

// One thread with a great many windows is one item of the snapshot: the deliveries come
// between its windows too.
TEST_F(LongBuild, DeliversBetweenTheWindowsOfOneThread) {
  system.AddThread(20, 10);
  for (sys::Hwnd window = 0x1000; window < 0x1000 + 4 * 50; window += 4) system.AddWindow(window, 20);
  system.SetTickStep(50);
  FirstTask();
  EXPECT_GE(Backend().Deliveries(), 20);
}

// First Task takes two snapshots, the baseline's and the build's, each as long as the other on
// a busy system: the window answers between them, not only once the build walks its own.
TEST_F(LongBuild, FirstTaskDeliversBetweenItsBaselineAndItsBuildsSnapshot) {
  AddThreads(3);
  system.SetTickStep(BuildFeedback::BeatInterval);
  std::optional<long> snapshotsAtFirstDelivery;
  Backend().Send([&] {
    const std::vector<std::string>& calls = system.Calls();
    snapshotsAtFirstDelivery = std::count_if(calls.begin(), calls.end(), [](const std::string& call) {
      return call.rfind("CreateToolhelp32Snapshot", 0) == 0;
    });
  });
  system.ClearCalls();
  FirstTask();
  EXPECT_EQ(snapshotsAtFirstDelivery, 1);
}

// Paints and sent messages reach the window during the build; a sent close waits for its end,
// so the build walks every thread and the close then releases the trees.
TEST_F(LongBuild, PaintsAtOnceAndClosesOnceTheBuildHasEnded) {
  AddThreads(30);
  system.SetTickStep(25);
  bool terminatedWhenSent = true;
  int nodesWhenSent = 0;
  Backend().Uncover(*form->Button4);
  const auto sendClose = [&] {
    Backend().RequestClose(*form);
    terminatedWhenSent = gui::Application->Terminated();
    nodesWhenSent = form->ListaTask->Items().Count();
  };
  // The first delivery comes between the baseline and the build, the close at the next one.
  Backend().Send([&] { Backend().Send(sendClose); });

  FirstTask();

  EXPECT_EQ(Backend().PaintCount(*form->Button4), 1) << "painted during the build";
  EXPECT_FALSE(terminatedWhenSent);
  EXPECT_GT(nodesWhenSent, 1) << "the close released nothing under the build";
  EXPECT_EQ(system.CallsNamed("EnumThreadWindows").size(), 30u) << "the build walked every thread";
  EXPECT_TRUE(gui::Application->Terminated()) << "the close was carried out after the build";
  EXPECT_EQ(form->ListaTask->Items().Count(), 0);
  EXPECT_TRUE(form->Button4->Enabled());
  EXPECT_EQ(system.OpenHandleCount(), 0);
}

// Alt+F4 during a build is input, dropped with the rest when the build is over, but the close
// it asks for is carried out then.
TEST_F(LongBuild, AltF4DuringABuildClosesTheWindowAfterIt) {
  AddThreads(30);
  system.SetTickStep(25);
  Backend().Send([&] {
    Backend().PostInput([&] { Backend().Click(*form->Button1); });
    Backend().PostCloseKeys(*form);
  });
  FirstTask();
  EXPECT_FALSE(gui::Application->Terminated());
  EXPECT_GT(form->ListaTask->Items().Count(), 30);

  gui::Application->Run();

  EXPECT_TRUE(gui::Application->Terminated());
  EXPECT_EQ(form->ListaTask->Items().Count(), 0) << "released by the close";
  EXPECT_EQ(system.CallsNamed("CreateToolhelp32Snapshot").size(), 2u)
      << "the click was dropped: no Last Task";
}

// What another program may send during a build that would start something: each is dropped,
// and the build ends as it would have.
struct SentCase {
  const char* what;
  std::function<void(gui::MemoryBackend&, TForm1&)> send;
  friend void PrintTo(const SentCase& c, std::ostream* out) { *out << c.what; }
};

class SentDuringABuild : public LongBuild, public ::testing::WithParamInterface<SentCase> {};

TEST_P(SentDuringABuild, StartsNothing) {
  AddThreads(30);
  system.SetTickStep(25);
  FirstTask();
  const std::vector<std::string> leftBefore = Rows(*form->ListaTask);
  system.ClearCalls();
  const int windowsBefore = Backend().WindowsMade();
  bool sent = false;
  Backend().Send([&] {
    GetParam().send(Backend(), *form);
    sent = true;
  });

  LastTask();

  ASSERT_TRUE(sent);
  EXPECT_EQ(system.CallsNamed("CreateToolhelp32Snapshot").size(), 1u) << "no other build";
  EXPECT_EQ(system.CallsNamed("TerminateProcess").size(), 0u);
  EXPECT_EQ(system.File("Taskuri.txt"), nullptr) << "no save";
  EXPECT_EQ(Backend().WindowsMade(), windowsBefore) << "no About box";
  EXPECT_EQ(Rows(*form->ListaTask), leftBefore);
  EXPECT_EQ(form->ListaTask1->Items().Count(), 1) << "nothing started since the baseline";
  EXPECT_TRUE(Backend().Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, SentDuringABuild,
    ::testing::Values(SentCase{"FirstTask", [](gui::MemoryBackend& b, TForm1& f) { b.Click(*f.Button4); }},
                      SentCase{"LastTaskItself",
                               [](gui::MemoryBackend& b, TForm1& f) { EXPECT_FALSE(b.Click(*f.Button1)); }},
                      SentCase{"Save", [](gui::MemoryBackend& b, TForm1& f) { b.Click(*f.Button3); }},
                      SentCase{"F5", [](gui::MemoryBackend& b, TForm1& f) { b.KeyDown(f, 0x74); }},
                      SentCase{"ShiftF5",
                               [](gui::MemoryBackend& b, TForm1& f) { b.KeyDown(f, 0x74, {gui::ssShift}); }},
                      SentCase{"About", [](gui::MemoryBackend& b, TForm1& f) { b.Click(*f.Button2); }},
                      SentCase{"EndProcessFromTheMenu",
                               [](gui::MemoryBackend& b, TForm1& f) {
                                 b.SelectNode(*f.ListaTask, NodeWithText(*f.ListaTask, "System"));
                                 EXPECT_FALSE(b.RightClickAndChoose(*f.ListaTask, "Tarmelon"))
                                     << "no menu opens";
                               }}),
    [](const auto& test) { return std::string(test.param.what); });

// The busy pointer from the start to the end of every build; past two seconds the share of
// the threads walked, rising, in the tree being filled, and gone with the build.
TEST_F(LongBuild, ShowsTheBusyPointerAndPastTwoSecondsHowFarItGot) {
  AddThreads(40);
  system.SetTickStep(20);  // three reads a thread: about 2.4 s in all
  const std::vector<Sample> samples = SampleEachDelivery(*form->ListaTask, [&] { FirstTask(); });

  ASSERT_GT(samples.size(), 20u);
  int last = -1;
  int withoutProgress = 0;
  for (const Sample& sample : samples) {
    EXPECT_TRUE(sample.busy);
    if (!sample.progress) {
      EXPECT_EQ(last, -1) << "progress, once shown, stays";
      ++withoutProgress;
      continue;
    }
    EXPECT_EQ(sample.progress->second, BuildFeedback::ProgressSteps);
    EXPECT_GE(sample.progress->first, last);
    last = sample.progress->first;
  }
  EXPECT_GE(withoutProgress, 15) << "none in the first two seconds";
  EXPECT_GT(last, 800);
  EXPECT_FALSE(Backend().BusyCursor());
  EXPECT_FALSE(Backend().TreeProgress(*form->ListaTask));
  EXPECT_EQ(Backend().BusyCursorsShown(), 1) << "once, from the baseline to the end of the tree";
}

TEST_F(LongBuild, ABuildThatFailsRestoresThePointerAndHidesItsProgress) {
  AddThreads(40);
  system.SetTickStep(40);
  Backend().RefuseTreeInsert(5);
  const std::vector<Sample> samples = SampleEachDelivery(*form->ListaTask1, [&] { LastTask(); });

  ASSERT_EQ(Backend().Messages().size(), 1u);
  EXPECT_EQ(Backend().Messages()[0].icon, gui::MessageIcon::Error) << "the tree's refusal in the error box";
  ASSERT_FALSE(samples.empty());
  EXPECT_TRUE(samples.back().busy);
  EXPECT_TRUE(samples.back().progress) << "the build ran past two seconds";
  EXPECT_FALSE(Backend().BusyCursor());
  EXPECT_FALSE(Backend().TreeProgress(*form->ListaTask1));
}

}  // namespace
