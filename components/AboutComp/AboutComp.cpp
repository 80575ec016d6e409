// TAboutComp: construction values, published properties, Loaded and teardown.
#include "components/AboutComp/AboutComp.h"

#include "core/PropertyKinds.h"
#include "core/StoredForm.h"

namespace {

// The maker's details until a host stores its own; they lead nowhere real.
constexpr const char* MakerTaraOras = "Exampleland, Example City";
constexpr const char* MakerAdresa = "1 Example Street";
constexpr const char* MakerTelefon = "+00 000 000 000, +00 000 000 001";
constexpr const char* MakerEMail = "office@example.invalid";
constexpr const char* MakerWeb = "www.example.invalid";
constexpr const char* MakerCopyright = "Copyright (c) Brantic srl";

// The stream and the icon are objects the component owns; a stored form cannot set them.
core::PropertyInfo OwnedObject(std::string name) {
  core::PropertyInfo info;
  info.write = [name](core::TComponent&, const core::StoredValue&, const core::ReadContext&) {
    throw core::EStoredFormError("Invalid property value for " + name);
  };
  info.name = std::move(name);
  return info;
}

core::PropertyTable DeclaredProperties(const core::PropertyTable& base) {
  using T = TAboutComp;
  using Text = std::string;
  core::PropertyTable table;
  table.Inherit(base)
      .Add(core::ValueProperty<T, Text>("TaraOras", &T::TaraOras, &T::SetTaraOras))
      .Add(core::ValueProperty<T, Text>("Adresa", &T::Adresa, &T::SetAdresa))
      .Add(core::ValueProperty<T, Text>("Telefon", &T::Telefon, &T::SetTelefon))
      .Add(core::ValueProperty<T, Text>("EMail", &T::EMail, &T::SetEMail))
      .Add(core::ValueProperty<T, Text>("Web", &T::Web, &T::SetWeb))
      .Add(core::ValueProperty<T, Text>("Product", &T::Product, &T::SetProduct))
      .Add(core::ValueProperty<T, Text>("Version", &T::Version, &T::SetVersion))
      .Add(core::ValueProperty<T, Text>("Copyright", &T::Copyright, &T::SetCopyright))
      .Add(core::ValueProperty<T, Text>("Comments", &T::Comments, &T::SetComments))
      .Add(OwnedObject("StreamCript"))
      .Add(core::ValueProperty<T, Text>("StringCript", &T::StringCript, &T::SetStringCript))
      .Add(core::ValueProperty<T, Text>("FileCript", &T::FileCript, &T::SetFileCript))
      .Add(core::EnumProperty<T, TCheiaCriptare>("Cheia", &T::Cheia, &T::SetCheia,
                                                 {"unu", "doi", "trei", "patru", "cinci", "sase", "sapte"}))
      .Add(core::ValueProperty<T, bool>("OnlyOne", &T::OnlyOne, &T::SetOnlyOne, false))
      .Add(core::ValueProperty<T, bool>("TryIconActive", &T::TryIconActive, &T::SetTryIconActive))
      .Add(OwnedObject("TryIcon"))
      .Add(core::ValueProperty<T, Text>("TryIconToolTip", &T::TryIconToolTip, &T::SetTryIconToolTip))
      .Add(core::EventProperty<T, gui::TNotifyEvent>("TryIconOnClick", &T::SetTryIconOnClick))
      .Add(core::EventProperty<T, gui::TMouseEvent>("TryIconOnRightClick", &T::SetTryIconOnRightClick))
      .Add(core::ValueProperty<T, bool>("HideFromTaskBar", &T::HideFromTaskBar, &T::SetHideFromTaskBar));
  return table;
}

}  // namespace

TAboutComp::TAboutComp(core::TComponent* AOwner)
    : core::TComponent(AOwner),
      TaraOras_(MakerTaraOras),
      Adresa_(MakerAdresa),
      Telefon_(MakerTelefon),
      EMail_(MakerEMail),
      Web_(MakerWeb),
      Version_("1.0"),
      Copyright_(MakerCopyright),
      tray_(*this, windows_, shell_),
      guard_(*this, windows_, atoms_),
      scrambler_(files_, clock_) {}

TAboutComp::~TAboutComp() = default;  // the features tear themselves down

void TAboutComp::Loaded() {
  core::TComponent::Loaded();
  guard_.Loaded();
}

const core::PropertyTable& TAboutComp::Properties() const {
  static const core::PropertyTable table = DeclaredProperties(core::TComponent::Properties());
  return table;
}
