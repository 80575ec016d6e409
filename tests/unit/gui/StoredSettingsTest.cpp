// Reading stored forms: declared order, Loaded for every component with the root last,
// defaults left out when storing, the designing flag and ownership.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PropertyKinds.h"
#include "core/StoredForm.h"
#include "gui/Button.h"
#include "gui/CheckBox.h"
#include "gui/Form.h"
#include "gui/Memo.h"
#include "gui/memory/MemoryBackend.h"
#include "tests/unit/support/StoredSettings.h"

namespace gui {
namespace {

std::vector<std::string> journal;

// Records each property write and its Loaded, to show the order the reader uses.
class TRecorder : public core::TComponent {
 public:
  using core::TComponent::TComponent;
  ~TRecorder() override { journal.push_back("destroyed " + Name()); }
  void SetFirst(std::int32_t) { journal.push_back(Name() + ".First"); }
  void SetSecond(std::int32_t) { journal.push_back(Name() + ".Second"); }
  void Loaded() override { journal.push_back(Name() + " loaded"); }
  const core::PropertyTable& Properties() const override {
    static const core::PropertyTable table = core::PropertyTable()
                                                 .Add(core::ValueProperty<TRecorder, std::int32_t>(
                                                     "First", &TRecorder::Zero, &TRecorder::SetFirst))
                                                 .Add(core::ValueProperty<TRecorder, std::int32_t>(
                                                     "Second", &TRecorder::Zero, &TRecorder::SetSecond));
    return table;
  }

 private:
  std::int32_t Zero() const { return 0; }
};

class StoredSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    journal.clear();
    core::RegisterComponentClass<TRecorder>("TRecorder");
  }
  MemoryApplication app;
};

TEST_F(StoredSettings, AppliesDeclaredOrderThenLoadsEveryComponentRootLast) {
  TRecorder root(nullptr);
  root.SetName("Root");
  core::ReadComponent(root,
                      {"TRecorder",
                       "Root",
                       {{"Second", 2}, {"First", 1}},
                       {{"TRecorder", "A", {{"Second", 2}, {"First", 1}}, {}}, {"TRecorder", "B", {}, {}}}});
  EXPECT_EQ(journal, (std::vector<std::string>{"Root.First", "Root.Second", "A.First", "A.Second", "A loaded",
                                               "B loaded", "Root loaded"}));
}

TEST_F(StoredSettings, UnknownPropertyStopsTheRead) {
  TRecorder root(nullptr);
  EXPECT_THROW(core::ReadComponent(root, {"TRecorder", "Root", {{"Third", 3}}, {}}), core::EStoredFormError);
}

TEST_F(StoredSettings, ControlsTakeTheirStoredSettingsAndParent) {
  TForm form(nullptr);
  core::ReadComponent(form,
                      {"TForm",
                       "Form",
                       {{"Caption", std::string("Main")}, {"Color", core::Identifier{"clGray"}}},
                       {{"TCheckBox", "only", {{"Checked", true}, {"Caption", std::string("Only")}}, {}},
                        {"TMemo", "Descriere", {{"Lines.Strings", core::StringLines{"Descriere"}}}, {}}}});
  auto& only = core::FindOwned<TCheckBox>(form, "only");
  auto& memo = core::FindOwned<TMemo>(form, "Descriere");
  EXPECT_EQ(only.Parent(), &form);
  EXPECT_TRUE(only.Checked());
  EXPECT_TRUE(app.Backend().Native(only).caption == "Only");
  EXPECT_EQ(app.Backend().NativeMemoText(memo), "Descriere");
  EXPECT_EQ(form.Color(), clGray);
  EXPECT_EQ(only.Color(), clGray) << "a check box takes its parent's colour";
}

TEST_F(StoredSettings, AMemoTakesTabsOnlyWhenItsSettingsWantThem) {
  TForm form(nullptr);
  core::ReadComponent(
      form,
      {"TForm", "Form", {}, {{"TMemo", "Plain", {}, {}}, {"TMemo", "Tabbed", {{"WantTabs", true}}, {}}}});
  auto& plain = core::FindOwned<TMemo>(form, "Plain");
  auto& tabbed = core::FindOwned<TMemo>(form, "Tabbed");
  for (TMemo* memo : {&plain, &tabbed}) app.Backend().TypeInto(*memo, "a\tb");
  EXPECT_EQ(plain.Text(), "ab") << "Tab moves the focus on";
  EXPECT_EQ(tabbed.Text(), "a\tb");
}

TEST_F(StoredSettings, StoringLeavesDefaultsOut) {
  TForm form(nullptr);
  TButton button(&form);
  button.SetParent(&form);
  auto names = [](const std::vector<core::StoredProperty>& settings) {
    std::vector<std::string> result;
    for (const auto& setting : settings) result.push_back(setting.name);
    return result;
  };
  const auto before = names(StoredSettingsOf(button));
  EXPECT_EQ(std::count(before.begin(), before.end(), "Enabled"), 0);
  EXPECT_EQ(std::count(before.begin(), before.end(), "Anchors"), 0);
  button.SetEnabled(false);
  button.SetAnchors({akLeft, akBottom});
  const auto after = names(StoredSettingsOf(button));
  EXPECT_EQ(std::count(after.begin(), after.end(), "Enabled"), 1);
  EXPECT_EQ(std::count(after.begin(), after.end(), "Anchors"), 1);
  const auto formSettings = names(StoredSettingsOf(form));
  EXPECT_EQ(std::count(formSettings.begin(), formSettings.end(), "BorderStyle"), 0);
  EXPECT_EQ(std::count(formSettings.begin(), formSettings.end(), "Visible"), 0)
      << "a form is hidden by default";
}

TEST_F(StoredSettings, OwnedComponentsAreDesigningWithTheirOwnerAndGoWithIt) {
  auto* owner = new TRecorder(nullptr);
  owner->SetName("Owner");
  owner->SetDesigning(true);
  auto* first = new TRecorder(owner);
  first->SetName("First");
  auto* second = new TRecorder(owner);
  second->SetName("Second");
  EXPECT_TRUE(first->Designing());
  EXPECT_TRUE(second->Designing());
  delete owner;
  EXPECT_EQ(journal, (std::vector<std::string>{"destroyed Owner", "destroyed Second", "destroyed First"}));
}

}  // namespace
}  // namespace gui
