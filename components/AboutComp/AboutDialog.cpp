// TAboutComp's About dialog: built in code on every call, since it has no stored form, shown
// modally and freed with all its controls when the user closes it.
#include <memory>
#include <string>

#include "components/AboutComp/AboutComp.h"
#include "components/AboutComp/AboutTitle.h"
#include "gui/ContrastTheme.h"
#include "gui/Form.h"
#include "gui/Label.h"
#include "gui/Panel.h"
#include "gui/Shape.h"
#include "gui/backend/Backend.h"

namespace {

using gui::TColor;

// The dialog's colours: its own, or under a contrast theme the system's window and text
// colours, which the user chose to read by; the theme's light text on the silver bands would
// read at 1.8 : 1. The logo keeps its colours.
struct Colours {
  TColor face;  // the form, the panel and the labels' own
  TColor bands;
  TColor title;
  TColor lines;
};
constexpr Colours OwnColours{gui::clGray, gui::clSilver, gui::clNavy, gui::clWindowText};
constexpr Colours SystemColours{gui::clWindow, gui::clWindow, gui::clWindowText, gui::clWindowText};

constexpr TColor LogoFrameColour = gui::Rgb(1, 102, 254);
constexpr TColor DotB = gui::clBlue;
constexpr TColor DotL = gui::Rgb(0, 128, 255);
constexpr int DotSize = 5;

struct Rect {
  int left;
  int top;
  int width;
  int height;
};

// The three silver bands behind everything; they overshoot the panel, which clips them.
constexpr Rect Bands[] = {{0, 0, 266, 127}, {0, 127, 266, 68}, {0, 195, 266, 65}};

struct Dot {
  int left;
  int top;
  TColor colour;
};

// The logo's 4 x 4 dots, in the spiral order they are laid: from the bottom right corner up,
// along the top, down the left side and inwards.
constexpr Dot Dots[] = {
    {29, 29, DotB}, {29, 22, DotL}, {29, 15, DotL}, {29, 8, DotL},  {22, 8, DotL},  {15, 8, DotL},
    {8, 8, DotB},   {8, 15, DotB},  {8, 22, DotB},  {8, 29, DotL},  {15, 29, DotB}, {22, 29, DotB},
    {22, 22, DotB}, {15, 22, DotL}, {15, 15, DotB}, {22, 15, DotL},
};

struct InformationLine {
  int top;
  const char* prefix;
  const std::string& (TAboutComp::*value)() const;
};

// A step of 22 rather than 16 sets the product lines apart from the maker's contact lines.
const InformationLine Information[] = {
    {44, "", &TAboutComp::TaraOras},
    {60, "", &TAboutComp::Adresa},
    {76, "Tel/Fax : ", &TAboutComp::Telefon},
    {92, "EMail : ", &TAboutComp::EMail},
    {108, "Web  : ", &TAboutComp::Web},
    {130, "Product : ", &TAboutComp::Product},
    {146, "Version : ", &TAboutComp::Version},
    {162, "Copyright : ", &TAboutComp::Copyright},
    {178, "Comments : ", &TAboutComp::Comments},
};

// The look is put together apart and given to the font at once: a label measures its text again
// at each change of its font, and would realise every font on the way.
void SetFont(gui::TFont& font, const char* name, int points, TColor colour, gui::TFontStyles style) {
  gui::TFont look;
  look.Assign(font.Data());
  look.SetName(name);
  look.SetSize(points);
  look.SetColor(colour);
  look.SetStyle(style);
  font.Assign(look.Data());
}

// The frame's size follows from the client size, which is set last.
void ApplyWindowSettings(gui::TForm& form, const Colours& colours) {
  form.SetBorderIcons({gui::biSystemMenu});
  form.SetBorderStyle(gui::bsSingle);
  form.SetWidth(273);
  form.SetHeight(292);
  form.SetCaption("About");
  form.SetColor(colours.face);
  gui::TFont& font = form.Font();
  font.SetCharset(0);
  font.SetColor(gui::clWhite);
  font.SetSize(10);
  font.SetName("Lucida Console");
  font.SetStyle({});
  form.SetPosition(gui::poScreenCenter);
  form.SetPixelsPerInch(96);
  form.SetClientHeight(258);
  form.SetClientWidth(265);
  form.SetOnCloseQuery([](core::TComponent*, bool& canClose) { canClose = true; });
}

gui::TPanel& AddPanel(gui::TForm& form, const Colours& colours) {
  auto* panel = new gui::TPanel(&form);
  panel->SetBounds(0, 0, 265, 258);
  panel->SetColor(colours.face);
  panel->SetParent(&form);
  return *panel;
}

gui::TShape& AddShape(gui::TPanel& panel, gui::TShapeType type, const Rect& rect, TColor brush) {
  auto* shape = new gui::TShape(panel.Owner());
  shape->SetShape(type);
  shape->SetBounds(rect.left, rect.top, rect.width, rect.height);
  shape->Brush().SetColor(brush);
  return *shape;
}

void AddLogo(gui::TPanel& panel, const Colours& colours) {
  for (const Rect& band : Bands) {
    gui::TShape& shape = AddShape(panel, gui::stRectangle, band, colours.bands);
    shape.Pen().SetStyle(gui::psClear);
    shape.SetParent(&panel);
  }
  AddShape(panel, gui::stRectangle, {6, 6, 31, 30}, LogoFrameColour).SetParent(&panel);
  for (const Dot& dot : Dots) {
    gui::TShape& shape = AddShape(panel, gui::stCircle, {dot.left, dot.top, DotSize, DotSize}, dot.colour);
    shape.Pen().SetColor(gui::clNavy);
    shape.SetParent(&panel);
  }
}

// Set up as the platform's labels are: the text after the font, so that the label takes the
// size of its text in that font.
void FinishLabel(gui::TLabel& label, std::string text, gui::TPanel& panel, const Colours& colours) {
  label.SetCaption(std::move(text));
  label.SetColor(colours.face);
  label.SetTransparent(true);
  label.SetParent(&panel);
}

void AddInformation(const TAboutComp& comp, gui::TPanel& panel, const Colours& colours) {
  for (const InformationLine& line : Information) {
    auto* label = new gui::TLabel(panel.Owner());
    label->SetLeft(8);
    label->SetTop(line.top);
    SetFont(label->Font(), "Arial", 10, colours.lines, {});
    FinishLabel(*label, line.prefix + (comp.*line.value)(), panel, colours);
  }
}

// The title and the lines are painted, which a screen reader cannot read; the panel behind
// them carries their texts, one a line, as its name.
void NameAfterLabels(gui::TPanel& panel) {
  std::string name;
  for (int i = 0; i < panel.ControlCount(); ++i)
    if (const auto* label = dynamic_cast<const gui::TLabel*>(panel.Controls(i)))
      name += (name.empty() ? "" : "\r\n") + label->Caption();
  panel.SetAccessibleName(std::move(name));
}

}  // namespace

// The form belongs to the component's owner like any of its forms, and to this call: it goes
// when the call ends, also when building it fails.
void TAboutComp::ShowAbout() {
  const Colours& colours = gui::IsContrastTheme(gui::ActiveBackend().Theme()) ? SystemColours : OwnColours;
  auto form = std::make_unique<gui::TForm>(Owner());
  ApplyWindowSettings(*form, colours);
  gui::TPanel& panel = AddPanel(*form, colours);
  AddLogo(panel, colours);

  auto* title = new gui::TLabel(form.get());
  title->SetBounds(38, 1, 239, 37);
  SetFont(title->Font(), "Roman", 24, colours.title, {gui::fsBold, gui::fsItalic});
  SetStringCript(about::ScrambledTitleText());
  SetCheia(TCheiaCriptare::patru);
  Decript(1, 1);
  FinishLabel(*title, StringCript(), panel, colours);

  AddInformation(*this, panel, colours);
  NameAfterLabels(panel);
  form->ShowModal();
}
