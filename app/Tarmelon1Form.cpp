// The main window as designed: 444 × 486 at 389, 125, laid out at 96 pixels per inch with a
// text height of 13. Settings a control leaves at its class's default are not listed.
#include "app/Tarmelon1Form.h"

#include <string>
#include <vector>

namespace {

using core::ComponentRef;
using core::Identifier;
using core::IdentifierSet;
using core::MethodName;
using core::StoredComponent;
using core::StoredProperty;

constexpr std::int32_t clWhite = 0xFFFFFF;
constexpr std::int32_t clBlack = 0x000000;
constexpr std::int32_t FormColor = 4801107;  // RGB (83, 66, 73)
constexpr std::int32_t DefaultCharset = 1;

std::vector<StoredProperty> Bounds(std::int32_t left, std::int32_t top, std::int32_t width,
                                   std::int32_t height) {
  return {{"Left", left}, {"Top", top}, {"Width", width}, {"Height", height}};
}

std::vector<StoredProperty> With(std::vector<StoredProperty> first, const std::vector<StoredProperty>& more) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

const std::vector<StoredProperty> BlackFont = {{"Font.Charset", DefaultCharset},
                                               {"Font.Color", clBlack},
                                               {"Font.Height", -11},
                                               {"Font.Name", std::string("MS Sans Serif")},
                                               {"Font.Style", IdentifierSet{}},
                                               {"ParentFont", false}};

StoredComponent Button(const char* name, std::vector<StoredProperty> bounds, const char* caption, int tab,
                       const char* onClick) {
  return {"TButton",
          name,
          With(std::move(bounds), {{"Anchors", IdentifierSet{{"akLeft", "akBottom"}}},
                                   {"Caption", std::string(caption)},
                                   {"TabOrder", tab},
                                   {"OnClick", MethodName{onClick}}}),
          {}};
}

// The trees and memos show no text that names them, so each has a name for screen readers.
StoredComponent TaskTree(const char* name, std::int32_t left, const char* accessibleName, const char* images,
                         const char* menu, int tab, const char* onClick, const char* onKeyDown) {
  return {"TTreeView",
          name,
          With(With(Bounds(left, 8, 209, 303), {{"AccessibleName", std::string(accessibleName)},
                                                {"Anchors", IdentifierSet{{"akLeft", "akTop", "akBottom"}}},
                                                {"BiDiMode", Identifier{"bdLeftToRight"}}}),
               With(BlackFont, {{"Images", ComponentRef{images}},
                                {"Indent", 19},
                                {"ParentBiDiMode", false},
                                {"ParentShowHint", false},
                                {"PopupMenu", ComponentRef{menu}},
                                {"ReadOnly", true},
                                {"ShowHint", false},
                                {"TabOrder", tab},
                                {"OnClick", MethodName{onClick}},
                                {"OnKeyDown", MethodName{onKeyDown}}})),
          {}};
}

StoredComponent Memo(const char* name, std::int32_t left, std::int32_t width, const char* accessibleName,
                     int tab) {
  return {"TMemo",
          name,
          With(With(Bounds(left, 314, width, 110), {{"AccessibleName", std::string(accessibleName)},
                                                    {"Anchors", IdentifierSet{{"akLeft", "akBottom"}}}}),
               With(BlackFont, {{"Lines.Strings", core::StringLines{"Descriere"}}, {"TabOrder", tab}})),
          {}};
}

StoredComponent MenuItem(const char* name, const char* caption, const char* onClick = nullptr) {
  std::vector<StoredProperty> settings = {{"Caption", std::string(caption)}};
  if (onClick) settings.push_back({"OnClick", MethodName{onClick}});
  return {"TMenuItem", name, std::move(settings), {}};
}

StoredComponent PictureList(const char* name, bool withNodePictures) {
  std::vector<StoredProperty> settings;
  if (withNodePictures)
    settings.push_back({"Pictures", core::StringLines{"NODEPICTURE0", "NODEPICTURE1", "NODEPICTURE2",
                                                      "NODEPICTURE3", "NODEPICTURE4", "NODEPICTURE5"}});
  return {"TImageList", name, std::move(settings), {}};
}

StoredComponent MakeForm1() {
  StoredComponent form{"TForm1",
                       "Form1",
                       With(Bounds(389, 125, 444, 486),
                            {{"BorderIcons", IdentifierSet{{"biSystemMenu", "biMinimize"}}},
                             {"Caption", std::string("Tarmelon, Brantic srl")},
                             {"Color", FormColor},
                             {"Font.Charset", DefaultCharset},
                             {"Font.Color", clWhite},
                             {"Font.Height", -11},
                             {"Font.Name", std::string("MS Sans Serif")},
                             {"Font.Style", IdentifierSet{}},
                             {"Icon", std::string("MAINICON")},
                             {"KeyPreview", true},
                             {"OnAfterMonitorDpiChanged", MethodName{"FormAfterMonitorDpiChanged"}},
                             {"OnCanResize", MethodName{"FormCanResize"}},
                             {"OnCloseQuery", MethodName{"FormCloseQuery"}},
                             {"OnKeyDown", MethodName{"FormKeyDown"}},
                             {"PixelsPerInch", 96},
                             {"TextHeight", 13}}),
                       {}};
  form.children = {
      {"TPopupMenu",
       "PopupMenu1",
       {},
       {MenuItem("Tarmelon1", "Tarmelon", "Tarmelon1Click"), MenuItem("Leave1", "-"),
        MenuItem("Handlefereastra1", "ShowNormal", "Handlefereastra1Click"),
        MenuItem("Hide2", "Minimize", "Hide2Click"), MenuItem("Hide3", "Hide", "Hide3Click")}},
      Button("Button3", Bounds(8, 431, 75, 25), "Save", 0, "Button3Click"),
      Button("Button4", Bounds(96, 431, 75, 25), "First Task", 1, "Button4Click"),
      TaskTree("ListaTask", 8, "Threads at First Task", "ImageList1", "PopupMenu1", 2, "ListaTaskClick",
               "ListaTaskKeyDown"),
      PictureList("ImageList1", false),
      PictureList("ImageList2", true),
      Memo("Descriere", 8, 209, "Details of the left tree", 3),
      TaskTree("ListaTask1", 219, "Threads at Last Task", "ImageList3", "PopupMenu2", 4, "ListaTask1Click",
               "ListaTask1KeyDown"),
      Memo("Descriere1", 219, 210, "Details of the right tree", 5),
      Button("Button1", Bounds(293, 431, 75, 25), "Last Task", 6, "Button1Click"),
      PictureList("ImageList3", false),
      PictureList("ImageList4", true),
      {"TPopupMenu",
       "PopupMenu2",
       {},
       {MenuItem("Tarmelon2", "Tarmelon", "Tarmelon2Click"), MenuItem("N1", "-"),
        MenuItem("ShowNormal1", "ShowNormal", "ShowNormal1Click"),
        MenuItem("Minimize1", "Minimize", "Minimize1Click"), MenuItem("Hide1", "Hide", "Hide1Click"),
        MenuItem("Show1", "Show", "Show1Click"), MenuItem("Showmin1", "Showmin", "Showmin1Click")}},
      {"TTaskuri", "Taskuri1", {{"Activa", 0}, {"ProcActiv", 0}}, {}},
      {"TCheckBox",
       "only",
       With(Bounds(232, 433, 49, 17), {{"Anchors", IdentifierSet{{"akLeft", "akBottom"}}},
                                       {"Caption", std::string("Only")},
                                       {"Checked", true},
                                       {"TabOrder", 7}}),
       {}},
      {"TAboutComp",
       "AboutComp1",
       {{"TaraOras", std::string("Example City, Nowhere")},
        {"Adresa", std::string("1 Example Street")},
        {"Telefon", std::string("000 000 000 / 000 000 001")},
        {"EMail", std::string("office@example.com")},
        {"Web", std::string("www.example.com")},
        {"Product", std::string("Tarmelon")},
        {"Version", std::string("1.0a")},
        {"Copyright", std::string("Copyright (c) Brantic srl")},
        {"Cheia", Identifier{"unu"}},
        {"TryIconActive", false},
        {"TryIconToolTip", std::string("Tarmelon")},
        {"HideFromTaskBar", false}},
       {}},
      Button("Button2", Bounds(380, 430, 49, 25), "About", 8, "Button2Click"),
  };
  return form;
}

}  // namespace

const core::StoredComponent& StoredForm1() {
  static const StoredComponent form = MakeForm1();
  return form;
}
