// The default error box: the full-stop rule, and errors escaping event handlers.
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "gui/Application.h"
#include "gui/Button.h"
#include "gui/Form.h"
#include "gui/MessageBox.h"
#include "gui/memory/MemoryBackend.h"

namespace gui {
namespace {

struct FullStopCase {
  std::string message;
  std::string shown;
};

void PrintTo(const FullStopCase& row, std::ostream* out) { *out << '"' << row.message << '"'; }

class FullStopRule : public ::testing::TestWithParam<FullStopCase> {};

TEST_P(FullStopRule, AppendsAFullStopAfterCharactersThatSortAfterIt) {
  EXPECT_EQ(ErrorBoxText(GetParam().message), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, FullStopRule,
    ::testing::Values(FullStopCase{"Cannot create file Taskuri.txt", "Cannot create file Taskuri.txt."},
                      FullStopCase{"Done.", "Done."}, FullStopCase{"What?", "What?."},  // '?' sorts after '.'
                      FullStopCase{"Stop!", "Stop!"},   // '!' sorts before '.'
                      FullStopCase{"a-", "a-"},         // '-' sorts before '.'
                      FullStopCase{"(1/2)", "(1/2)"},   // ')' sorts before '.'
                      FullStopCase{"path/", "path/."},  // '/' sorts after '.'
                      FullStopCase{"9", "9."},
                      FullStopCase{"caf\xE9", "caf\xE9."},  // bytes above 127 sort after '.'
                      FullStopCase{"", ""}));

TEST(ErrorBox, AnErrorLeavingAHandlerIsShownAndTheProgramGoesOn) {
  MemoryApplication app;
  Application->SetTitle("Tarmelon");
  TForm form(nullptr);
  TButton button(&form);
  button.SetParent(&form);
  int clicks = 0;
  button.SetOnClick([&](core::TComponent*) {
    ++clicks;
    throw std::runtime_error("Cannot create file Taskuri.txt");
  });

  app.Backend().Click(button);
  app.Backend().Click(button);

  EXPECT_EQ(clicks, 2);
  ASSERT_EQ(app.Backend().Messages().size(), 2u);
  const ShownMessage& shown = app.Backend().Messages()[0];
  EXPECT_EQ(shown.text, "Cannot create file Taskuri.txt.");
  EXPECT_EQ(shown.caption, "Tarmelon");
  EXPECT_EQ(shown.icon, MessageIcon::Error);
}

TEST(ErrorBox, ShowMessageHasTheTitleAsCaptionAndNoIcon) {
  MemoryApplication app;
  Application->SetTitle("Tarmelon");
  ShowMessage("eror0");
  ASSERT_EQ(app.Backend().Messages().size(), 1u);
  EXPECT_EQ(app.Backend().Messages()[0].text, "eror0");
  EXPECT_EQ(app.Backend().Messages()[0].caption, "Tarmelon");
  EXPECT_EQ(app.Backend().Messages()[0].icon, MessageIcon::None);
}

// A box keeps the program's forms from input while it is open: it belongs to the form that is
// modal, else to the main form, and before there is one to the application window.
TEST(ErrorBox, ABoxBelongsToTheModalFormElseToTheMainForm) {
  MemoryApplication app;
  ShowMessage("before any form");
  TForm* main = nullptr;
  Application->CreateForm(main);
  main->Show();
  ShowMessage("over the main form");
  TForm dialog(main);
  app.Backend().Post([&] {
    ShowMessage("over a modal form");
    app.Backend().RequestClose(dialog);
  });
  dialog.ShowModal();
  ShowMessage("over the main form again");

  const std::vector<ShownMessage>& shown = app.Backend().Messages();
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown[0].owner, 0u);
  EXPECT_EQ(shown[1].owner, main->Handle());
  EXPECT_EQ(shown[2].owner, dialog.Handle());
  EXPECT_EQ(shown[3].owner, main->Handle());
}

}  // namespace
}  // namespace gui
