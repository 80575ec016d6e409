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
gui::PropertyInfo OwnedObject(std::string name) {
  gui::PropertyInfo info;
  info.write = [name](gui::TComponent&, const gui::StoredValue&, const gui::ReadContext&) {
    throw gui::EStoredFormError("Invalid property value for " + name);
  };
  info.name = std::move(name);
  return info;
}

gui::PropertyTable DeclaredProperties(const gui::PropertyTable& base) {
  using T = TAboutComp;
  using Text = std::string;
  gui::PropertyTable table;
  table.Inherit(base)
      .Add(gui::ValueProperty<T, Text>("TaraOras", &T::TaraOras, &T::SetTaraOras))
      .Add(gui::ValueProperty<T, Text>("Adresa", &T::Adresa, &T::SetAdresa))
      .Add(gui::ValueProperty<T, Text>("Telefon", &T::Telefon, &T::SetTelefon))
      .Add(gui::ValueProperty<T, Text>("EMail", &T::EMail, &T::SetEMail))
      .Add(gui::ValueProperty<T, Text>("Web", &T::Web, &T::SetWeb))
      .Add(gui::ValueProperty<T, Text>("Product", &T::Product, &T::SetProduct))
      .Add(gui::ValueProperty<T, Text>("Version", &T::Version, &T::SetVersion))
      .Add(gui::ValueProperty<T, Text>("Copyright", &T::Copyright, &T::SetCopyright))
      .Add(gui::ValueProperty<T, Text>("Comments", &T::Comments, &T::SetComments))
      .Add(OwnedObject("StreamCript"))
      .Add(gui::ValueProperty<T, Text>("StringCript", &T::StringCript, &T::SetStringCript))
      .Add(gui::ValueProperty<T, Text>("FileCript", &T::FileCript, &T::SetFileCript))
      .Add(gui::EnumProperty<T, TCheiaCriptare>("Cheia", &T::Cheia, &T::SetCheia,
                                                {"unu", "doi", "trei", "patru", "cinci", "sase", "sapte"}))
      .Add(gui::ValueProperty<T, bool>("OnlyOne", &T::OnlyOne, &T::SetOnlyOne, false))
      .Add(gui::ValueProperty<T, bool>("TryIconActive", &T::TryIconActive, &T::SetTryIconActive))
      .Add(OwnedObject("TryIcon"))
      .Add(gui::ValueProperty<T, Text>("TryIconToolTip", &T::TryIconToolTip, &T::SetTryIconToolTip))
      .Add(gui::EventProperty<T, gui::TNotifyEvent>("TryIconOnClick", &T::SetTryIconOnClick))
      .Add(gui::EventProperty<T, gui::TMouseEvent>("TryIconOnRightClick", &T::SetTryIconOnRightClick))
      .Add(gui::ValueProperty<T, bool>("HideFromTaskBar", &T::HideFromTaskBar, &T::SetHideFromTaskBar));
  return table;
}

}  // namespace

TAboutComp::TAboutComp(gui::TComponent* AOwner)
    : gui::TComponent(AOwner),
      TaraOras_(MakerTaraOras),
      Adresa_(MakerAdresa),
      Telefon_(MakerTelefon),
      EMail_(MakerEMail),
      Web_(MakerWeb),
      Version_("1.0"),
      Copyright_(MakerCopyright),
      tray_(*this, windows_, shell_),
      guard_(*this, windows_, atoms_),
      scrambler_(files_) {}

TAboutComp::~TAboutComp() = default;  // the features tear themselves down

void TAboutComp::Loaded() {
  gui::TComponent::Loaded();
  guard_.Loaded();
}

const gui::PropertyTable& TAboutComp::Properties() const {
  static const gui::PropertyTable table = DeclaredProperties(gui::TComponent::Properties());
  return table;
}
