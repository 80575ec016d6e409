// The single-instance guard: the atom name from the title, the first copy, a second copy that
// brings the running one forward and ends, an atom left behind by a killed copy, and the cases
// in which no guard runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShellFixture.h"
#include "components/AboutComp/SingleInstanceGuard.h"
#include "core/StoredForm.h"

namespace {

using shelltest::Texts;

constexpr const char* Title = "Guard Host";
constexpr const char* AtomName = "OnlyOneGuard Host";
constexpr sys::Hwnd OtherCopy = 0x7000;

std::string Quoted(const std::string& text) { return '"' + text + '"'; }

class OnlyOneTest : public shelltest::ShellTest {
 protected:
  OnlyOneTest() { application.SetTitle(Title); }

  // Reads a host form holding a guarded component and, after it, one more component.
  std::unique_ptr<core::TComponent> ReadHost(bool onlyOne, bool designing = false) {
    auto host = std::make_unique<core::TComponent>(nullptr);
    host->SetDesigning(designing);
    std::vector<core::StoredProperty> settings;
    if (onlyOne) settings.push_back({"OnlyOne", true});
    core::RegisterComponentClass<TAboutComp>("TAboutComp");  // a host registers the classes its form names
    core::ReadComponent(*host,
                        {"THostForm",
                         "Host",
                         {},
                         {{"TAboutComp", "AboutComp1", settings, {}}, {"TAboutComp", "AboutComp2", {}, {}}}});
    return host;
  }
  // The other copy: its reference to the atom and its application window with the title.
  sys::ScriptedWindow& OtherCopyRuns(bool minimised) {
    system.GlobalAddAtomA(AtomName);
    sys::ScriptedWindow& window = system.AddWindow(OtherCopy, 2);
    window.title = Title;
    window.minimised = minimised;
    // this copy's own window is found first by title
    system.SetWindowPos(ApplicationWindow(), sys::HwndTop, 0, 0, 0, 0, sys::SwpNoMove | sys::SwpNoSize);
    backend.ClearTrace();
    return window;
  }
  std::string AppTitle() const { return application.Title(); }
};

TEST_F(OnlyOneTest, TheAtomNameTakesTheFirstTwentyCharactersOfTheTitle) {
  struct Row {
    std::string title;
    std::string atom;
  };
  const Row rows[] = {
      {"", "OnlyOne"},
      {"Tarmelon", "OnlyOneTarmelon"},
      {"Exactly twenty chars", "OnlyOneExactly twenty chars"},
      {"Exactly twenty chars and more", "OnlyOneExactly twenty chars"},
      {std::string(200, 'T'), "OnlyOne" + std::string(20, 'T')},
  };
  for (const Row& row : rows) {
    application.SetTitle(row.title);
    backend.ClearTrace();
    SingleInstanceGuard::OnlyOneCheck(system, system);
    EXPECT_STREQ(SingleInstanceGuard::OnlyOneAtomName.data(), row.atom.c_str()) << row.title;
    EXPECT_EQ(system.CallsNamed("GlobalFindAtomA"), Texts{"GlobalFindAtomA(" + Quoted(row.atom) + ")"})
        << row.title;
    EXPECT_EQ(system.CallsNamed("GlobalAddAtomA"), Texts{"GlobalAddAtomA(" + Quoted(row.atom) + ")"})
        << row.title;
  }
}

TEST_F(OnlyOneTest, TheFirstCopyHoldsOneReferenceUntilItsTeardown) {
  auto host = ReadHost(true);
  EXPECT_EQ(system.Calls(),
            (Texts{"GlobalFindAtomA(\"OnlyOneGuard Host\")", "GlobalAddAtomA(\"OnlyOneGuard Host\")"}));
  EXPECT_EQ(system.AtomReferences(AtomName), 1);
  EXPECT_FALSE(application.Terminated());
  EXPECT_EQ(AppTitle(), Title);
  host.reset();
  EXPECT_EQ(system.AtomReferences(AtomName), 0);
}

// The features tear themselves down in the component's order: the guard's atom reference
// goes before the notification icon and its window.
TEST_F(OnlyOneTest, TeardownGivesTheAtomBackBeforeTheIconGoes) {
  auto host = ReadHost(true);
  TAboutComp& comp = core::FindOwned<TAboutComp>(*host, "AboutComp1");
  comp.SetTryIconActive(true);
  const sys::Hwnd window = comp.TryIconWindow();
  const sys::Atom atom = system.GlobalFindAtomA(AtomName);
  backend.ClearTrace();
  host.reset();
  EXPECT_EQ(backend.Trace(),
            (Texts{"GlobalFindAtomA(\"OnlyOneGuard Host\")", "GlobalDeleteAtom(" + Num(atom) + ")",
                   "Shell_NotifyIconA(2)", "DeallocateHWnd(" + Num(window) + ")"}));
}

// A second copy: the running one's window is minimised, or not.
class OnlyOneSecondCopy : public OnlyOneTest, public ::testing::WithParamInterface<bool> {};

TEST_P(OnlyOneSecondCopy, BringsTheRunningCopyForwardUnderTheOwnTitleThenEnds) {
  const bool minimised = GetParam();
  const sys::ScriptedWindow& other = OtherCopyRuns(minimised);
  auto host = ReadHost(true);
  const std::string forward = minimised ? "ShowWindowAsync(" + Num(OtherCopy) + ", 9)"
                                        : "SetWindowPos(" + Num(OtherCopy) + ", 0, 0, 0, 0, 0, 16387)";
  EXPECT_EQ(system.Calls(),
            (Texts{"GlobalFindAtomA(\"OnlyOneGuard Host\")", "FindWindowA(null, \"Guard Host\")",
                   "IsIconic(" + Num(OtherCopy) + ")", forward, "GlobalAddAtomA(\"OnlyOneGuard Host\")"}));
  EXPECT_FALSE(other.minimised);
  EXPECT_EQ(system.ZOrder().front(), minimised ? ApplicationWindow() : OtherCopy);
  EXPECT_TRUE(application.Terminated());
  EXPECT_EQ(AppTitle(), "destroy me");
  EXPECT_EQ(ApplicationWindowSeen().title, "destroy me");
  EXPECT_NE(host->FindComponent("AboutComp2"), nullptr) << "the form goes on loading";
  EXPECT_EQ(system.AtomReferences(AtomName), 2);
  host.reset();
  EXPECT_EQ(system.AtomReferences(AtomName), 1) << "the running copy keeps its own";
}

INSTANTIATE_TEST_SUITE_P(RunningCopy, OnlyOneSecondCopy, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& row) {
                           return row.param ? std::string("Minimised") : std::string("Restored");
                         });

TEST_F(OnlyOneTest, TheSearchUsesTheWholeTitleAndTheAtomOnlyItsFirstTwentyCharacters) {
  const std::string title = "Guard Host with a title far longer than twenty";
  application.SetTitle(title);
  system.GlobalAddAtomA(("OnlyOne" + title.substr(0, 20)).c_str());
  system.AddWindow(OtherCopy, 2).title = title;
  backend.ClearTrace();
  SingleInstanceGuard::OnlyOneCheck(system, system);
  EXPECT_EQ(system.CallsNamed("FindWindowA"), Texts{"FindWindowA(null, " + Quoted(title) + ")"});
  EXPECT_TRUE(application.Terminated());
}

// A copy that was killed never gave its reference back. Without a window of that title no
// copy runs, so the atom is taken as left behind: this copy keeps its title, runs as the first
// one and adds its own reference.
TEST_F(OnlyOneTest, AnAtomLeftBehindWithoutAWindowLetsThisCopyRun) {
  system.GlobalAddAtomA(AtomName);
  backend.ClearTrace();
  auto host = ReadHost(true);
  EXPECT_EQ(system.Calls(),
            (Texts{"GlobalFindAtomA(\"OnlyOneGuard Host\")", "FindWindowA(null, \"Guard Host\")",
                   "GlobalAddAtomA(\"OnlyOneGuard Host\")"}));
  EXPECT_FALSE(application.Terminated());
  EXPECT_EQ(AppTitle(), Title);
  EXPECT_EQ(ApplicationWindowSeen().title, Title);
  EXPECT_EQ(system.AtomReferences(AtomName), 2);
  host.reset();
  EXPECT_EQ(system.AtomReferences(AtomName), 1);
}

// The same holds for another application whose title shares the first 20 characters: the
// atom is shared, but only a window with this copy's whole title ends it.
TEST_F(OnlyOneTest, TitlesSharingTwentyCharactersShareTheAtom) {
  application.SetTitle("Tarmelon Task Viewer A");
  SingleInstanceGuard::OnlyOneCheck(system, system);
  EXPECT_STREQ(SingleInstanceGuard::OnlyOneAtomName.data(), "OnlyOneTarmelon Task Viewer");
  system.AddWindow(OtherCopy, 2).title = "Tarmelon Task Viewer B";
  application.SetTitle("Tarmelon Task Viewer B");
  backend.ClearTrace();
  SingleInstanceGuard::OnlyOneCheck(system, system);
  EXPECT_EQ(system.CallsNamed("GlobalFindAtomA"), Texts{"GlobalFindAtomA(\"OnlyOneTarmelon Task Viewer\")"});
  EXPECT_EQ(system.AtomReferences("OnlyOneTarmelon Task Viewer"), 2);
  EXPECT_TRUE(application.Terminated());
}

TEST_F(OnlyOneTest, NoGuardRunsWhenOnlyOneIsSetAfterLoadingOrInTheDesigner) {
  system.GlobalAddAtomA(AtomName);
  backend.ClearTrace();
  auto host = ReadHost(false);
  core::FindOwned<TAboutComp>(*host, "AboutComp1").SetOnlyOne(true);
  EXPECT_EQ(system.Calls(), Texts{});
  host.reset();
  EXPECT_EQ(system.Calls(), Texts{"GlobalFindAtomA(\"\")"}) << "the name was never written";

  backend.ClearTrace();
  auto designed = ReadHost(true, true);
  designed.reset();
  EXPECT_EQ(system.Calls(), Texts{});
  EXPECT_EQ(system.AtomReferences(AtomName), 1);
  EXPECT_FALSE(application.Terminated());
}

}  // namespace
