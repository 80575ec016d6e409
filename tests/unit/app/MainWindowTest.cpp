// The main window as its stored settings make it: the controls in tab order with their place,
// anchors and texts, the width lock, and the shell component whose tray icon, taskbar hiding
// and guard stay off.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "FormFixture.h"
#include "components/AboutComp/AboutComp.h"
#include "core/StoredForm.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class MainWindow : public FormFixture {};

struct ControlRow {
  const char* name;
  int left, top, width, height;
  bool anchoredTop;
  const char* caption;
};

TEST_F(MainWindow, ControlsStandInTabOrderWhereDesigned) {
  const ControlRow rows[] = {
      {"Button3", 8, 431, 75, 25, false, "Save"},        {"Button4", 96, 431, 75, 25, false, "First Task"},
      {"ListaTask", 8, 8, 209, 303, true, ""},           {"Descriere", 8, 314, 209, 110, false, ""},
      {"ListaTask1", 219, 8, 209, 303, true, ""},        {"Descriere1", 219, 314, 210, 110, false, ""},
      {"Button1", 293, 431, 75, 25, false, "Last Task"}, {"only", 232, 433, 49, 17, false, "Only"},
      {"Button2", 380, 430, 49, 25, false, "About"},
  };
  for (int tab = 0; tab < 9; ++tab) {
    const ControlRow& row = rows[tab];
    const auto& control = gui::FindOwned<gui::TWinControl>(*form, row.name);
    EXPECT_EQ(control.TabOrder(), tab) << row.name;
    EXPECT_EQ(Backend().Native(control).bounds, (gui::TBounds{row.left, row.top, row.width, row.height}))
        << row.name;
    const gui::TAnchors expected = row.anchoredTop ? gui::TAnchors{gui::akLeft, gui::akTop, gui::akBottom}
                                                   : gui::TAnchors{gui::akLeft, gui::akBottom};
    EXPECT_EQ(control.Anchors(), expected) << row.name;
    if (*row.caption) {
      EXPECT_EQ(control.Caption(), row.caption) << row.name;
    }
  }
  EXPECT_EQ(form->Caption(), "Tarmelon, Brantic srl");
  EXPECT_EQ(Backend().Native(*form).bounds, (gui::TBounds{389, 125, 444, 486}));
  EXPECT_EQ(Backend().NativeBorderIcons(*form), (gui::TBorderIcons{gui::biSystemMenu, gui::biMinimize}));
  EXPECT_EQ(form->Color(), gui::Rgb(83, 66, 73));
}

TEST_F(MainWindow, StartsWithEmptyTreesAndListsAndOnlyTicked) {
  EXPECT_THAT(form->Descriere->Lines().Strings(), ElementsAre("Descriere"));
  EXPECT_THAT(form->Descriere1->Lines().Strings(), ElementsAre("Descriere"));
  EXPECT_EQ(form->ListaTask->Items().Count(), 0);
  EXPECT_EQ(form->ListaTask1->Items().Count(), 0);
  EXPECT_TRUE(form->only->Checked());
  EXPECT_EQ(form->ImageList1->Count(), 0);
  EXPECT_EQ(form->ImageList3->Count(), 0);
  EXPECT_EQ(Backend().Pictures(*form->ImageList2).size(), 6u);
  EXPECT_EQ(Backend().Pictures(*form->ImageList4), Backend().Pictures(*form->ImageList2));
  EXPECT_EQ(form->ListaTask->Images(), form->ImageList1);
  EXPECT_EQ(form->ListaTask1->Images(), form->ImageList3);
}

TEST_F(MainWindow, KeepsItsWidthWhateverSizeIsAsked) {
  EXPECT_TRUE(Backend().RequestResize(*form, 700, 300));
  EXPECT_EQ(Backend().Native(*form).bounds.Width, 444);
  EXPECT_EQ(Backend().Native(*form).bounds.Height, 300);
  // The trees stretch with the bottom edge, the bottom row keeps its distance to it.
  EXPECT_EQ(Backend().Native(*form->ListaTask).bounds.Height, 303 - 186);
  EXPECT_EQ(Backend().Native(*form->Button4).bounds.Top, 431 - 186);
}

TEST_F(MainWindow, TheShellComponentLeavesTrayTaskbarAndGuardAlone) {
  EXPECT_EQ(form->AboutComp1->Product(), "Tarmelon");
  EXPECT_EQ(form->AboutComp1->Version(), "1.0a");
  EXPECT_EQ(form->AboutComp1->TryIconToolTip(), "Tarmelon");
  EXPECT_FALSE(form->AboutComp1->TryIconActive());
  EXPECT_FALSE(form->AboutComp1->OnlyOne());
  Backend().RequestClose(*form);
  for (const char* call :
       {"Shell_NotifyIconA", "SetWindowLongA", "GlobalAddAtomA", "GlobalDeleteAtom", "FindWindowA"})
    EXPECT_THAT(system.CallsNamed(call), IsEmpty()) << call;
}

}  // namespace
