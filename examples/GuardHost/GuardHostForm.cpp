// The guard host's window from its stored settings.
#include "GuardHostForm.h"

#include <string>

#include "core/StoredForm.h"

namespace {

// The caption differs from the application title on purpose: this window exists while the
// form is read, so with the title as caption a second copy's guard would find its own form.
const core::StoredComponent& StoredGuardHostForm() {
  static const core::StoredComponent form{
      "TGuardHostForm",
      "GuardHostForm",
      {{"Left", 200}, {"Top", 160}, {"Width", 300}, {"Height", 120}, {"Caption", std::string("Guard host")}},
      {{"TLabel",
        "Notice",
        {{"Left", 16}, {"Top", 24}, {"Caption", std::string("Only one copy of this host runs at a time.")}},
        {}},
       {"TAboutComp", "AboutComp1", {{"Product", std::string("GuardHost")}, {"OnlyOne", true}}, {}}}};
  return form;
}

}  // namespace

TGuardHostForm::TGuardHostForm(core::TComponent* owner) : gui::TForm(owner) {
  core::RegisterComponentClass<TAboutComp>("TAboutComp");  // a host registers the classes its form names
  core::ReadComponent(*this, StoredGuardHostForm());
  Notice = &core::FindOwned<gui::TLabel>(*this, "Notice");
  AboutComp1 = &core::FindOwned<TAboutComp>(*this, "AboutComp1");
}
