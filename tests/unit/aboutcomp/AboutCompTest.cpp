// TAboutComp itself: its published properties and their values after construction, reading
// it from a stored form, what storing it keeps, and what its teardown asks of the system.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/AboutComp/AboutComp.h"
#include "core/MemoryStream.h"
#include "core/StoredForm.h"
#include "gui/Icon.h"
#include "gui/memory/MemoryBackend.h"
#include "system/scripted/ScriptedSystem.h"
#include "tests/unit/support/StoredSettings.h"

namespace {

using Texts = std::vector<std::string>;

std::vector<std::string> DeclaredNames(const core::TComponent& component) {
  std::vector<std::string> names;
  for (const core::PropertyInfo& info : component.Properties().Declared()) names.push_back(info.name);
  return names;
}

std::optional<core::StoredValue> Read(const TAboutComp& comp, const std::string& property) {
  const core::PropertyTable& table = comp.Properties();
  return table.Declared().at(static_cast<size_t>(table.IndexOf(property))).read(comp);
}

// The component takes its roles from the chosen system when it is made.
class AboutCompOnScriptedSystem : public ::testing::Test {
 protected:
  sys::ScriptedSystem system;
  sys::ChosenSystem chosen{system};
};
using AboutCompProperties = AboutCompOnScriptedSystem;
using AboutCompStoredForm = AboutCompOnScriptedSystem;

TEST_F(AboutCompProperties, AreDeclaredInTheirOrderAfterTheBaseClasss) {
  TAboutComp comp(nullptr);
  core::TComponent plain(nullptr);
  Texts expected = DeclaredNames(plain);
  for (const char* name : {"TaraOras",
                           "Adresa",
                           "Telefon",
                           "EMail",
                           "Web",
                           "Product",
                           "Version",
                           "Copyright",
                           "Comments",
                           "StreamCript",
                           "StringCript",
                           "FileCript",
                           "Cheia",
                           "OnlyOne",
                           "TryIconActive",
                           "TryIcon",
                           "TryIconToolTip",
                           "TryIconOnClick",
                           "TryIconOnRightClick",
                           "HideFromTaskBar"})
    expected.push_back(name);
  EXPECT_EQ(DeclaredNames(comp), expected);
}

struct ConstructionValue {
  const char* property;
  core::StoredValue value;
};

TEST_F(AboutCompProperties, HoldTheirConstructionValues) {
  const ConstructionValue Values[] = {
      {"Product", std::string()},
      {"Version", std::string("1.0")},
      {"Comments", std::string()},
      {"StringCript", std::string()},
      {"FileCript", std::string()},
      {"Cheia", core::Identifier{"unu"}},
      {"OnlyOne", false},
      {"TryIconActive", false},
      {"TryIconToolTip", std::string()},
      {"HideFromTaskBar", false},
  };
  TAboutComp comp(nullptr);
  for (const ConstructionValue& row : Values) EXPECT_EQ(Read(comp, row.property), row.value) << row.property;
  for (const char* maker : {"TaraOras", "Adresa", "Telefon", "EMail", "Web", "Copyright"})
    EXPECT_FALSE(Read(comp, maker) == core::StoredValue(std::string())) << maker;
  EXPECT_EQ(comp.StreamCript().Size(), 0);
  EXPECT_EQ(comp.StreamCript().Position(), 0);
  EXPECT_TRUE(comp.TryIcon().Empty());
  EXPECT_FALSE(comp.TryIconOnClick());
  EXPECT_FALSE(comp.TryIconOnRightClick());
}

// The host of a stored form: its published methods are what event settings name.
class HostForm : public core::TComponent {
 public:
  HostForm() : core::TComponent(nullptr) {
    core::RegisterComponentClass<TAboutComp>("TAboutComp");  // a host registers the classes its form names
    methods_.Publish<void(core::TComponent*)>("IconClick",
                                              [this](core::TComponent* sender) { clicked = sender; });
    methods_.Publish<void(core::TComponent*, gui::TMouseButton, gui::TShiftState, int, int)>(
        "IconRightClick", [this](core::TComponent* sender, gui::TMouseButton, gui::TShiftState, int x, int) {
          rightClicked = sender;
          rightClickX = x;
        });
  }
  const core::MethodTable& Methods() const override { return methods_; }

  core::TComponent* clicked = nullptr;
  core::TComponent* rightClicked = nullptr;
  int rightClickX = 0;

 private:
  core::MethodTable methods_;
};

core::StoredComponent FormWithAboutComp(std::vector<core::StoredProperty> settings) {
  return {"THostForm", "Host", {}, {{"TAboutComp", "AboutComp1", std::move(settings), {}}}};
}

TEST_F(AboutCompStoredForm, IsCreatedByClassNameWithItsSettingsAndEventsBound) {
  HostForm host;
  core::ReadComponent(host, FormWithAboutComp({
                                {"TryIconOnRightClick", core::MethodName{"IconRightClick"}},
                                {"Version", std::string("1.0a")},
                                {"Cheia", core::Identifier{"patru"}},
                                {"Product", std::string("Tarmelon")},
                                {"TryIconOnClick", core::MethodName{"IconClick"}},
                                {"TryIconToolTip", std::string("Tarmelon")},
                                {"HideFromTaskBar", false},
                            }));
  auto& comp = core::FindOwned<TAboutComp>(host, "AboutComp1");
  EXPECT_EQ(comp.Product(), "Tarmelon");
  EXPECT_EQ(comp.Version(), "1.0a");
  EXPECT_EQ(comp.Cheia(), TCheiaCriptare::patru);
  EXPECT_EQ(comp.TryIconToolTip(), "Tarmelon");
  EXPECT_FALSE(comp.OnlyOne());
  ASSERT_TRUE(comp.TryIconOnClick());
  comp.TryIconOnClick()(&comp);
  EXPECT_EQ(host.clicked, &comp);
  ASSERT_TRUE(comp.TryIconOnRightClick());
  comp.TryIconOnRightClick()(&comp, gui::mbRight, {}, 12, 34);
  EXPECT_EQ(host.rightClicked, &comp);
  EXPECT_EQ(host.rightClickX, 12);
}

TEST_F(AboutCompStoredForm, RefusesStoredValuesForTheObjectsItOwns) {
  for (const char* owned : {"StreamCript", "TryIcon"}) {
    HostForm host;
    EXPECT_THROW(core::ReadComponent(host, FormWithAboutComp({{owned, std::string("x")}})),
                 core::EStoredFormError)
        << owned;
  }
}

TEST_F(AboutCompStoredForm, StoringLeavesOnlyOneOutWhileItIsFalse) {
  const auto storedNames = [](const TAboutComp& comp) {
    Texts names;
    for (const core::StoredProperty& setting : gui::StoredSettingsOf(comp)) names.push_back(setting.name);
    return names;
  };
  const auto has = [](const Texts& names, const char* name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  };
  TAboutComp comp(nullptr);  // its teardown with OnlyOne asks the chosen system for the atom
  EXPECT_FALSE(has(storedNames(comp), "OnlyOne"));
  EXPECT_TRUE(has(storedNames(comp), "TryIconActive"));
  EXPECT_TRUE(has(storedNames(comp), "HideFromTaskBar"));
  comp.SetOnlyOne(true);
  EXPECT_TRUE(has(storedNames(comp), "OnlyOne"));
}

TEST(AboutCompIcon, WritingTryIconCopiesThePictureAndTeardownFreesTheCopy) {
  sys::ScriptedSystem system;  // the component takes its roles from it
  sys::ChosenSystem chosen(system);
  gui::MemoryBackend backend;
  gui::UseBackend(backend);
  auto comp = std::make_unique<TAboutComp>(nullptr);
  {
    gui::TIcon picture;
    picture.SetHandle(backend.LoadIconResource("TRAY", 16, 16));
    comp->SetTryIcon(picture);
    ASSERT_FALSE(comp->TryIcon().Empty());
    EXPECT_NE(comp->TryIcon().Handle(), picture.Handle());
  }
  const sys::Hicon copy = comp->TryIcon().Handle();
  comp->SetTryIcon(comp->TryIcon());
  EXPECT_EQ(comp->TryIcon().Handle(), copy);
  EXPECT_EQ(backend.PictureOf(copy), "TRAY");
  EXPECT_EQ(backend.LiveIcons(), 1);
  comp.reset();
  EXPECT_EQ(backend.LiveIcons(), 0);
}

// Teardown gives back the guard's atom reference only outside the designer and with OnlyOne.
class AboutCompTeardown : public ::testing::Test {
 protected:
  ~AboutCompTeardown() override { SingleInstanceGuard::OnlyOneAtomName.fill('\0'); }

  void NameAtom(const std::string& name) {
    SingleInstanceGuard::OnlyOneAtomName.fill('\0');
    name.copy(SingleInstanceGuard::OnlyOneAtomName.data(), SingleInstanceGuard::OnlyOneAtomName.size() - 1);
  }
  void Destroy(bool designing, bool onlyOne) {
    auto comp = std::make_unique<TAboutComp>(nullptr);
    comp->SetOnlyOne(onlyOne);
    comp->SetDesigning(designing);
    system.ClearCalls();
    comp.reset();
  }

  sys::ScriptedSystem system;
  sys::ChosenSystem chosen{system};
};

TEST_F(AboutCompTeardown, ConstructionAndTeardownWithoutGuardCallNothing) {
  system.GlobalAddAtomA("OnlyOneTarmelon");
  NameAtom("OnlyOneTarmelon");
  system.ClearCalls();
  { TAboutComp comp(nullptr); }
  Destroy(true, true);
  Destroy(false, false);
  EXPECT_EQ(system.Calls(), Texts{});
  EXPECT_EQ(system.AtomReferences("OnlyOneTarmelon"), 1);
}

TEST_F(AboutCompTeardown, GivesBackOneReferenceToTheNamedAtom) {
  system.GlobalAddAtomA("OnlyOneTarmelon");
  system.GlobalAddAtomA("OnlyOneTarmelon");
  NameAtom("OnlyOneTarmelon");
  Destroy(false, true);
  EXPECT_EQ(system.CallsNamed("GlobalFindAtomA"), Texts{"GlobalFindAtomA(\"OnlyOneTarmelon\")"});
  EXPECT_EQ(system.CallsNamed("GlobalDeleteAtom").size(), 1u);
  EXPECT_EQ(system.AtomReferences("OnlyOneTarmelon"), 1);
}

TEST_F(AboutCompTeardown, DeletesNothingWhenTheGuardNeverRanOrTheLookUpFails) {
  system.GlobalAddAtomA("OnlyOneTarmelon");
  Destroy(false, true);
  EXPECT_EQ(system.Calls(), Texts{"GlobalFindAtomA(\"\")"});

  NameAtom("OnlyOneTarmelon");
  system.Fail("GlobalFindAtomA");
  Destroy(false, true);
  EXPECT_EQ(system.CallsNamed("GlobalDeleteAtom"), Texts{});
  EXPECT_EQ(system.AtomReferences("OnlyOneTarmelon"), 1);
}

}  // namespace
