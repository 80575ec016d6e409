// The tray host's window from its stored settings, and its handlers.
#include "TrayHostForm.h"

#include <string>

#include "core/StoredForm.h"
#include "gui/Icon.h"
#include "gui/backend/Backend.h"

namespace {

using core::MethodName;
using core::StoredComponent;

// The icon is switched on while the form is read, before its tooltip and events are stored;
// the picture is the host's own resource, given once the form is read.
const StoredComponent& StoredTrayHostForm() {
  static const StoredComponent form{
      "TTrayHostForm",
      "TrayHostForm",
      {{"Left", 600},
       {"Top", 420},
       {"Width", 320},
       {"Height", 240},
       {"Caption", std::string("Tray host")},
       {"Icon", std::string("MAINICON")},
       {"BorderIcons", core::IdentifierSet{{"biSystemMenu", "biMinimize"}}}},
      {{"TMemo",
        "Events",
        {{"Left", 8}, {"Top", 8}, {"Width", 296}, {"Height", 160}, {"ReadOnly", true}, {"TabOrder", 0}},
        {}},
       {"TCheckBox",
        "IconShown",
        {{"Left", 8},
         {"Top", 176},
         {"Width", 160},
         {"Height", 17},
         {"Caption", std::string("Notification icon")},
         {"Checked", true},
         {"TabOrder", 1},
         {"OnClick", MethodName{"IconShownClick"}}},
        {}},
       {"TAboutComp",
        "AboutComp1",
        {{"Product", std::string("TrayHost")},
         {"TryIconActive", true},
         {"TryIconToolTip", std::string("Tray host: click or right-click")},
         {"TryIconOnClick", MethodName{"AboutComp1TryIconOnClick"}},
         {"TryIconOnRightClick", MethodName{"AboutComp1TryIconOnRightClick"}},
         {"HideFromTaskBar", true}},
        {}}}};
  return form;
}

}  // namespace

TTrayHostForm::TTrayHostForm(core::TComponent* owner) : gui::TForm(owner) {
  methods_.Publish<void(core::TComponent*)>(
      "AboutComp1TryIconOnClick", [this](core::TComponent* sender) { AboutComp1TryIconOnClick(sender); });
  methods_.Publish<void(core::TComponent*, gui::TMouseButton, gui::TShiftState, int, int)>(
      "AboutComp1TryIconOnRightClick",
      [this](core::TComponent* sender, gui::TMouseButton button, gui::TShiftState shift, int x, int y) {
        AboutComp1TryIconOnRightClick(sender, button, shift, x, y);
      });
  methods_.Publish<void(core::TComponent*)>("IconShownClick",
                                            [this](core::TComponent* sender) { IconShownClick(sender); });
  core::RegisterComponentClass<TAboutComp>("TAboutComp");  // a host registers the classes its form names
  core::ReadComponent(*this, StoredTrayHostForm());
  Events = &core::FindOwned<gui::TMemo>(*this, "Events");
  IconShown = &core::FindOwned<gui::TCheckBox>(*this, "IconShown");
  AboutComp1 = &core::FindOwned<TAboutComp>(*this, "AboutComp1");

  gui::TIcon picture;
  picture.SetHandle(gui::ActiveBackend().LoadIconResource("TRAYPICTURE", 16, 16));
  AboutComp1->SetTryIcon(picture);
}

void TTrayHostForm::AboutComp1TryIconOnClick(core::TComponent*) { Events->Lines().Add("Click"); }

void TTrayHostForm::AboutComp1TryIconOnRightClick(core::TComponent*, gui::TMouseButton, gui::TShiftState,
                                                  int X, int Y) {
  Events->Lines().Add("Right click at " + std::to_string(X) + ", " + std::to_string(Y));
}

// Switching the icon off also shows the application on the taskbar again; on, it hides it.
void TTrayHostForm::IconShownClick(core::TComponent*) { AboutComp1->SetTryIconActive(IconShown->Checked()); }
