// TAboutComp's About dialog on the in-memory backend, looked at while its modal loop runs:
// the window, the panel with the logo, the title and the information lines, what the call
// leaves in the scrambler, and that each call builds and frees a dialog of its own.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "components/AboutComp/AboutComp.h"
#include "components/AboutComp/AboutTitle.h"
#include "core/MemoryStream.h"
#include "gui/Application.h"
#include "gui/Label.h"
#include "gui/Panel.h"
#include "gui/Shape.h"
#include "gui/memory/MemoryBackend.h"
#include "system/scripted/ScriptedSystem.h"

namespace {

using gui::TBounds;
using gui::TColor;

constexpr int ShapeCount = 20;
constexpr int Title = ShapeCount;  // the title follows the shapes, the nine lines follow it

class AboutDialogTest : public ::testing::Test {
 protected:
  AboutDialogTest() {
    gui::Application->CreateForm(host);
    host->Show();
    comp = new TAboutComp(host);
  }

  // Runs ShowAbout and hands the open dialog to `look` before the loop closes it.
  void WhileOpen(const std::function<void(gui::TForm& dialog, gui::TPanel& panel)>& look) {
    bool looked = false;
    memory.Post([&] {
      ASSERT_EQ(gui::ModalForms().size(), 1u);
      gui::TForm& dialog = *gui::ModalForms().back();
      ASSERT_EQ(dialog.ControlCount(), 1);
      auto* panel = dynamic_cast<gui::TPanel*>(dialog.Controls(0));
      ASSERT_NE(panel, nullptr);
      ASSERT_EQ(panel->ControlCount(), ShapeCount + 10);
      looked = true;
      look(dialog, *panel);
    });
    comp->ShowAbout();
    EXPECT_TRUE(looked) << "the dialog was not open while the loop ran";
  }

  std::vector<std::string> LineTexts() {
    std::vector<std::string> texts;
    WhileOpen([&](gui::TForm&, gui::TPanel& panel) {
      for (int i = Title + 1; i < panel.ControlCount(); ++i)
        texts.push_back(memory.Native(*panel.Controls(i)).caption);
    });
    return texts;
  }

  void SetTexts(const std::vector<std::string>& v) {
    comp->SetTaraOras(v[0]);
    comp->SetAdresa(v[1]);
    comp->SetTelefon(v[2]);
    comp->SetEMail(v[3]);
    comp->SetWeb(v[4]);
    comp->SetProduct(v[5]);
    comp->SetVersion(v[6]);
    comp->SetCopyright(v[7]);
    comp->SetComments(v[8]);
  }

  sys::ScriptedSystem system;
  sys::ChosenSystem chosen{system};
  gui::MemoryApplication app;
  gui::MemoryBackend& memory = app.Backend();
  gui::TForm* host = nullptr;
  TAboutComp* comp = nullptr;
};

gui::TFontData Font(const char* name, int height, TColor colour, gui::TFontStyles style, int charset) {
  gui::TFontData font;
  font.Name = name;
  font.Height = height;
  font.Color = colour;
  font.Style = style;
  font.Charset = charset;
  return font;
}

TEST_F(AboutDialogTest, OpensAModalFixedWindowOfTheHostsOwnerCentredOnTheScreen) {
  WhileOpen([&](gui::TForm& dialog, gui::TPanel&) {
    EXPECT_EQ(dialog.Owner(), host);
    const gui::NativeControl& native = memory.Native(dialog);
    EXPECT_TRUE(native.visible);
    EXPECT_EQ(native.caption, "About");
    EXPECT_EQ(native.color, gui::clGray);
    EXPECT_EQ(native.font, Font("Lucida Console", -13, gui::clWhite, {}, 0));
    EXPECT_EQ(memory.NativeBorderIcons(dialog), gui::TBorderIcons{gui::biSystemMenu});
    EXPECT_EQ(memory.NativeBorderStyle(dialog), gui::bsSingle);
    EXPECT_EQ(dialog.PixelsPerInch(), 96);
    EXPECT_EQ(dialog.ClientSize(), (gui::TSize{265, 258}));
    const gui::TSize screen = memory.ScreenSize();
    EXPECT_EQ(native.bounds.Left, (screen.Width - native.bounds.Width) / 2);
    EXPECT_EQ(native.bounds.Top, (screen.Height - native.bounds.Height) / 2);
    EXPECT_FALSE(memory.Native(*host).enabled);
    bool canClose = false;
    ASSERT_TRUE(dialog.OnCloseQuery());
    dialog.OnCloseQuery()(&dialog, canClose);
    EXPECT_TRUE(canClose);
  });
  EXPECT_TRUE(memory.Native(*host).enabled);
}

// Built in memory, the dialog makes its two windows (the form and the panel) when it is shown,
// each with its final settings: no window is made with defaults and changed setting by setting.
TEST_F(AboutDialogTest, MakesItsWindowsWhenShownWithTheirFinalSettings) {
  const int windowsBefore = memory.WindowsMade();
  WhileOpen([&](gui::TForm& dialog, gui::TPanel& panel) {
    EXPECT_EQ(memory.WindowsMade() - windowsBefore, 2);
    EXPECT_EQ(memory.Native(dialog).changes, 1) << "shown, and nothing else";
    EXPECT_EQ(memory.Native(panel).changes, 0);
    for (int i = 0; i < panel.ControlCount(); ++i)
      EXPECT_EQ(memory.Native(*panel.Controls(i)).changes, 0) << "shape or label " << i;
  });
}

// A label measures its text at each change of its font, and the system realises each font that
// a text is measured in (under Wine a millisecond for the title's, the first time): each label
// gets its font's look at once, so only the two fonts shown are measured in.
TEST_F(AboutDialogTest, MeasuresTheLabelsInTheFontsTheyShowAndNoOther) {
  const std::size_t before = memory.FontsMeasured().size();
  WhileOpen([](gui::TForm&, gui::TPanel&) {});
  std::set<std::tuple<std::string, int, std::uint32_t>> looks;
  for (std::size_t i = before; i < memory.FontsMeasured().size(); ++i) {
    const gui::TFontData& font = memory.FontsMeasured()[i];
    looks.insert({font.Name, font.Height, font.Style.Bits()});
  }
  const std::set<std::tuple<std::string, int, std::uint32_t>> shown = {
      {"Roman", -32, gui::TFontStyles{gui::fsBold, gui::fsItalic}.Bits()}, {"Arial", -13, 0}};
  EXPECT_EQ(looks, shown);
}

struct ShapeRow {
  gui::TShapeType type;
  TBounds bounds;
  TColor brush;
  TColor pen;
  gui::TPenStyle penStyle;
};

// The logo's dots by row (tops 8, 15, 22, 29) and column (lefts 8, 15, 22, 29).
constexpr const char* DotGrid[] = {"BLLL", "BBLL", "BLBL", "LBBB"};
// (left, top) of each dot in the order it is laid.
constexpr int Spiral[16][2] = {{29, 29}, {29, 22}, {29, 15}, {29, 8}, {22, 8},  {15, 8},
                               {8, 8},   {8, 15},  {8, 22},  {8, 29}, {15, 29}, {22, 29},
                               {22, 22}, {15, 22}, {15, 15}, {22, 15}};

std::vector<ShapeRow> ExpectedShapes() {
  std::vector<ShapeRow> rows = {
      {gui::stRectangle, {0, 0, 266, 127}, gui::clSilver, gui::clBlack, gui::psClear},
      {gui::stRectangle, {0, 127, 266, 68}, gui::clSilver, gui::clBlack, gui::psClear},
      {gui::stRectangle, {0, 195, 266, 65}, gui::clSilver, gui::clBlack, gui::psClear},
      {gui::stRectangle, {6, 6, 31, 30}, gui::Rgb(1, 102, 254), gui::clBlack, gui::psSolid},
  };
  for (const auto& [left, top] : Spiral) {
    const char kind = DotGrid[(top - 8) / 7][(left - 8) / 7];
    rows.push_back({gui::stCircle,
                    {left, top, 5, 5},
                    kind == 'B' ? gui::clBlue : gui::Rgb(0, 128, 255),
                    gui::clNavy,
                    gui::psSolid});
  }
  return rows;
}

TEST_F(AboutDialogTest, PanelFillsTheClientAreaWithTheBandsAndTheLogoInDrawingOrder) {
  WhileOpen([&](gui::TForm& dialog, gui::TPanel& panel) {
    EXPECT_EQ(memory.Native(panel).bounds, (TBounds{0, 0, 265, 258}));
    EXPECT_EQ(memory.Native(panel).color, gui::clGray);
    EXPECT_EQ(memory.Native(panel).caption, "");
    const std::vector<ShapeRow> rows = ExpectedShapes();
    for (int i = 0; i < ShapeCount; ++i) {
      SCOPED_TRACE("shape " + std::to_string(i));
      auto* shape = dynamic_cast<gui::TShape*>(panel.Controls(i));
      ASSERT_NE(shape, nullptr);
      const ShapeRow& row = rows[static_cast<size_t>(i)];
      EXPECT_EQ(shape->Owner(), &dialog);
      EXPECT_EQ(shape->Shape(), row.type);
      EXPECT_EQ(memory.Native(*shape).bounds, row.bounds);
      EXPECT_EQ(shape->Brush().Color(), row.brush);
      EXPECT_EQ(shape->Brush().Style(), gui::bsSolid);
      EXPECT_EQ(shape->Pen().Color(), row.pen);
      EXPECT_EQ(shape->Pen().Style(), row.penStyle);
      EXPECT_EQ(shape->Pen().Width(), 1);
    }
  });
}

// Under high contrast or a dark window colour the form, the panel, the bands and the texts
// take the system's window and window-text colours; the logo keeps its own.
TEST_F(AboutDialogTest, UnderAContrastThemeBandsAndTextsTakeTheSystemsWindowColours) {
  for (const gui::SystemTheme theme :
       {gui::SystemTheme{true, gui::clWhite}, gui::SystemTheme{false, gui::clBlack}}) {
    SCOPED_TRACE(theme.highContrast ? "high contrast" : "dark window colour");
    memory.SetTheme(theme);
    WhileOpen([&](gui::TForm& dialog, gui::TPanel& panel) {
      EXPECT_EQ(memory.Native(dialog).color, gui::clWindow);
      EXPECT_EQ(memory.Native(panel).color, gui::clWindow);
      for (int i = 0; i < 4; ++i) {
        const auto* shape = dynamic_cast<const gui::TShape*>(panel.Controls(i));
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->Brush().Color(), i < 3 ? gui::clWindow : gui::Rgb(1, 102, 254)) << "shape " << i;
      }
      for (int i = Title; i < panel.ControlCount(); ++i) {
        EXPECT_EQ(memory.Native(*panel.Controls(i)).font.Color, gui::clWindowText) << "label " << i;
        EXPECT_EQ(memory.Native(*panel.Controls(i)).color, gui::clWindow) << "label " << i;
      }
    });
  }
}

struct LabelRow {
  int left;
  int top;
  std::string text;
  gui::TFontData font;
};

void ExpectLabels(gui::MemoryBackend& memory, gui::TPanel& panel, const std::vector<LabelRow>& rows) {
  ASSERT_EQ(panel.ControlCount(), Title + static_cast<int>(rows.size()));
  for (size_t i = 0; i < rows.size(); ++i) {
    const LabelRow& row = rows[i];
    SCOPED_TRACE("label at top " + std::to_string(row.top));
    auto* label = dynamic_cast<gui::TLabel*>(panel.Controls(Title + static_cast<int>(i)));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Owner(), panel.Owner());
    const gui::NativeControl& native = memory.Native(*label);
    EXPECT_EQ(native.caption, row.text);
    EXPECT_EQ(native.font, row.font);
    const gui::TSize text = memory.MeasureText(row.font, row.text);
    EXPECT_EQ(native.bounds, (TBounds{row.left, row.top, text.Width, text.Height}));
    EXPECT_EQ(native.color, gui::clGray);
    EXPECT_TRUE(label->Transparent());
    EXPECT_TRUE(label->AutoSize());
  }
}

TEST_F(AboutDialogTest, TitleAndLinesShowTheTextsOfTheMomentInTheirFonts) {
  const std::string longComment(80, 'w');
  SetTexts({"Land, City", "2 Street", "+00 1", "a@b.invalid", "www.b.invalid", "Tarmelon", "1.0a",
            "Copyright (c) Maker", longComment});
  const gui::TFontData title =
      Font("Roman", -32, gui::clNavy, {gui::fsBold, gui::fsItalic}, gui::DefaultCharset);
  const gui::TFontData line = Font("Arial", -13, gui::clWindowText, {}, gui::DefaultCharset);
  WhileOpen([&](gui::TForm&, gui::TPanel& panel) {
    ExpectLabels(memory, panel,
                 {{38, 1, "Tarmelon", title},
                  {8, 44, "Land, City", line},
                  {8, 60, "2 Street", line},
                  {8, 76, "Tel/Fax : +00 1", line},
                  {8, 92, "EMail : a@b.invalid", line},
                  {8, 108, "Web  : www.b.invalid", line},
                  {8, 130, "Product : Tarmelon", line},
                  {8, 146, "Version : 1.0a", line},
                  {8, 162, "Copyright : Copyright (c) Maker", line},
                  {8, 178, "Comments : " + longComment, line}});
    // The long line runs past the panel's edge, which clips it.
    EXPECT_GT(panel.Controls(panel.ControlCount() - 1)->Width(), panel.Width());
  });
}

// The labels are painted; the panel's name carries their texts for screen readers, and the
// dialog shows nothing more.
TEST_F(AboutDialogTest, ThePanelNamesTheTitleAndTheLinesForScreenReaders) {
  SetTexts({"Land, City", "2 Street", "+00 1", "a@b.invalid", "www.b.invalid", "Tarmelon", "1.0a",
            "Copyright (c) Maker", ""});
  WhileOpen([&](gui::TForm& dialog, gui::TPanel& panel) {
    EXPECT_EQ(memory.Native(panel).accessibleName,
              "Tarmelon\r\nLand, City\r\n2 Street\r\nTel/Fax : +00 1\r\nEMail : a@b.invalid\r\n"
              "Web  : www.b.invalid\r\nProduct : Tarmelon\r\nVersion : 1.0a\r\n"
              "Copyright : Copyright (c) Maker\r\nComments : ");
    EXPECT_EQ(memory.Native(panel).caption, "");
    EXPECT_EQ(memory.Native(dialog).caption, "About");
  });
}

TEST_F(AboutDialogTest, EmptyTextsLeaveTheirPrefixesAlone) {
  SetTexts(std::vector<std::string>(9));
  EXPECT_EQ(LineTexts(), (std::vector<std::string>{"", "", "Tel/Fax : ", "EMail : ", "Web  : ", "Product : ",
                                                   "Version : ", "Copyright : ", "Comments : "}));
}

TEST_F(AboutDialogTest, TitleDoesNotDependOnThePreviousKeyAndStaysInTheScrambler) {
  for (TCheiaCriptare key :
       {TCheiaCriptare::unu, TCheiaCriptare::doi, TCheiaCriptare::trei, TCheiaCriptare::patru,
        TCheiaCriptare::cinci, TCheiaCriptare::sase, TCheiaCriptare::sapte}) {
    SCOPED_TRACE("key " + std::to_string(static_cast<int>(key)));
    comp->SetCheia(key);
    comp->SetStringCript("left over");
    WhileOpen([&](gui::TForm&, gui::TPanel& panel) {
      EXPECT_EQ(memory.Native(*panel.Controls(Title)).caption, "Tarmelon");
    });
    EXPECT_EQ(comp->Cheia(), TCheiaCriptare::patru);
    EXPECT_EQ(comp->StringCript(), "Tarmelon");
    core::TMemoryStream& stream = comp->StreamCript();
    EXPECT_EQ(stream.Position(), 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(stream.Memory()), static_cast<size_t>(stream.Size())),
              "Tarmelon");
  }
}

TEST_F(AboutDialogTest, StoredTitleIsThePlainTitleScrambledWithPatru) {
  TAboutComp scrambler(nullptr);
  scrambler.SetCheia(TCheiaCriptare::patru);
  scrambler.SetStringCript("Tarmelon");
  scrambler.Cript(1, 1);
  EXPECT_EQ(scrambler.StringCript(), about::ScrambledTitleText());
}

TEST_F(AboutDialogTest, EachCallBuildsAndFreesADialogOfItsOwnFromTheTextsOfItsStart) {
  const int hostComponents = host->ComponentCount();
  const auto versionLine = [](gui::TPanel& panel) { return panel.Controls(Title + 7)->Caption(); };
  comp->SetVersion("1.0a");
  WhileOpen([&](gui::TForm& dialog, gui::TPanel& panel) {
    EXPECT_EQ(host->ComponentCount(), hostComponents + 1);
    EXPECT_EQ(dialog.ComponentCount(), 1 + ShapeCount + 10);
    comp->SetVersion("2.0");
    EXPECT_EQ(versionLine(panel), "Version : 1.0a");
  });
  EXPECT_EQ(host->ComponentCount(), hostComponents);
  EXPECT_TRUE(gui::ModalForms().empty());

  WhileOpen([&](gui::TForm& dialog, gui::TPanel& panel) {
    EXPECT_EQ(host->ComponentCount(), hostComponents + 1);
    EXPECT_EQ(dialog.ComponentCount(), 1 + ShapeCount + 10);
    EXPECT_EQ(versionLine(panel), "Version : 2.0");
  });
  EXPECT_EQ(host->ComponentCount(), hostComponents);
}

// Built in code at 96 pixels per inch, the dialog comes to the screen's DPI as a stored
// layout does: client area, panel, shapes and label places scale, the fonts keep their points.
TEST_F(AboutDialogTest, ComesToTheScreensDpiBeforeItShows) {
  memory.SetPixelsPerInch(144);
  WhileOpen([&](gui::TForm& dialog, gui::TPanel& panel) {
    EXPECT_EQ(dialog.PixelsPerInch(), 144);
    EXPECT_EQ(dialog.ClientSize(), (gui::TSize{398, 387}));
    EXPECT_EQ(memory.Native(dialog).font.Height, -20) << "Lucida Console, 10 points";
    const gui::NativeControl& native = memory.Native(dialog);
    const gui::TSize screen = memory.ScreenSize();
    EXPECT_EQ(native.bounds.Left, (screen.Width - native.bounds.Width) / 2);
    EXPECT_EQ(memory.Native(panel).bounds, (TBounds{0, 0, 398, 387}));
    EXPECT_EQ(memory.Native(*panel.Controls(3)).bounds, (TBounds{9, 9, 47, 45})) << "the logo frame";
    EXPECT_EQ(memory.Native(*panel.Controls(Title)).font.Height, -48) << "Roman, 24 points";
    const gui::NativeControl& firstLine = memory.Native(*panel.Controls(Title + 1));
    EXPECT_EQ(firstLine.font.Height, -20) << "Arial, 10 points";
    EXPECT_EQ(firstLine.bounds.Left, 12);
    EXPECT_EQ(firstLine.bounds.Top, 66);
    EXPECT_EQ(memory.Native(*panel.Controls(Title + 6)).bounds.Top, 195) << "the Product line at 130";
  });
}

}  // namespace
