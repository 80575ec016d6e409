// Layouts at other DPIs: the rounding of a length, edges that keep touching controls
// touching, fonts that keep their points, forms that bring their place, client area,
// controls, anchors and width lock to their monitor's DPI when first shown and when they
// move to a monitor of another DPI, and a scaled place kept inside the monitor's work area.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "gui/Application.h"
#include "gui/Button.h"
#include "gui/DpiScaling.h"
#include "gui/Form.h"
#include "gui/TreeView.h"
#include "gui/memory/MemoryBackend.h"

namespace gui {
namespace {

struct LengthCase {
  int length, toDpi, fromDpi, expected;
};

// The largest of the drawn sizes that the 16 pixels scaled to the DPI reach.
TEST(PictureSideAt, TakesTheLargestDrawnSizeTheDpiReaches) {
  const struct {
    int dpi, side;
  } cases[] = {{72, 16},  {96, 16},  {110, 16}, {120, 20}, {132, 20}, {144, 24},
               {168, 24}, {180, 24}, {192, 32}, {240, 32}, {288, 32}};
  for (const auto& c : cases) EXPECT_EQ(PictureSideAt(c.dpi), c.side) << c.dpi;
}

TEST(ScaleLength, RoundsToTheNearestPixelWithHalvesAwayFromZero) {
  const LengthCase cases[] = {
      {444, 144, 96, 666},  // the width lock
      {444, 120, 96, 555},  // exact
      {444, 192, 96, 888},  // exact
      {444, 96, 96, 444},   // unchanged at 96
      {209, 144, 96, 314},  // 313.5
      {75, 120, 96, 94},    // 93.75
      {431, 120, 96, 539},  // 538.75
      {11, 120, 96, 14},    // 13.75
      {-11, 144, 96, -17},  // -16.5: away from zero, as font heights need
      {-11, 120, 96, -14},  // -13.75
      {1, 144, 96, 2},      // 1.5
      {-1, 144, 96, -2},    // -1.5
      {0, 144, 96, 0},      // nothing stays nothing
      {666, 96, 144, 444},  // and back
      {25, 96, 144, 17},    // 16.67
      {3, 96, 120, 2},      // 2.4
  };
  for (const LengthCase& c : cases)
    EXPECT_EQ(ScaleLength(c.length, c.toDpi, c.fromDpi), c.expected)
        << c.length << " from " << c.fromDpi << " to " << c.toDpi;
}

TEST(ScaleBounds, ScalesTheEdgesSoThatTouchingControlsStillTouch) {
  EXPECT_EQ(ScaleBounds({8, 8, 209, 303}, 144, 96), (TBounds{12, 12, 314, 455}));
  EXPECT_EQ(ScaleBounds({217, 8, 209, 303}, 144, 96), (TBounds{326, 12, 313, 455}));
  for (int dpi : {120, 144, 168, 192}) {
    const TBounds left = ScaleBounds({8, 8, 209, 303}, dpi, 96);
    const TBounds right = ScaleBounds({217, 8, 211, 303}, dpi, 96);
    EXPECT_EQ(left.Left + left.Width, right.Left) << dpi;
  }
}

TEST(FontScale, KeepsThePointsAsTheHeightFollowsTheDpi) {
  TFont font;
  font.SetSize(10);
  EXPECT_EQ(font.Height(), -13);
  font.ChangeScale(144, 96);
  EXPECT_EQ(font.Height(), -20);
  EXPECT_EQ(font.PixelsPerInch(), 144);
  EXPECT_EQ(font.Size(), 10);
  font.SetSize(24);
  EXPECT_EQ(font.Height(), -48) << "points set at 144 pixels per inch";
  font.ChangeScale(96, 144);
  EXPECT_EQ(font.Height(), -32);
  EXPECT_EQ(font.Size(), 24);
}

// A form built in code with the main window's bottom row, left tree and width lock.
struct ScaledRow {
  int dpi;
  TSize client;
  TBounds button;
  TBounds tree;
  int lockedWidth;
};

const ScaledRow Rows[] = {
    {96, {436, 459}, {8, 431, 75, 25}, {8, 8, 209, 303}, 444},
    {120, {545, 574}, {10, 539, 94, 31}, {10, 10, 261, 379}, 555},
    {144, {654, 689}, {12, 647, 113, 37}, {12, 12, 314, 455}, 666},
    {192, {872, 918}, {16, 862, 150, 50}, {16, 16, 418, 606}, 888},
};

void PrintTo(const ScaledRow& row, std::ostream* out) { *out << row.dpi << " dpi"; }
std::string DpiName(const ::testing::TestParamInfo<ScaledRow>& param) {
  return std::to_string(param.param.dpi);
}

class ScaledForm : public ::testing::TestWithParam<ScaledRow> {
 protected:
  // On a screen where the layout fits at every DPI, so that it keeps its scaled place.
  void Build() {
    memory_.SetWorkAreas({{0, 0, 3840, 2160}});
    form_ = std::make_unique<TForm>(nullptr);
    form_->SetBounds(389, 125, 444, 486);
    form_->SetOnCanResize(
        [this](core::TComponent*, int& width, int&, bool&) { width = form_->ScaleValue(444); });
    tree_ = new TTreeView(form_.get());
    tree_->SetParent(form_.get());
    tree_->SetBounds(8, 8, 209, 303);
    tree_->SetAnchors({akLeft, akTop, akBottom});
    tree_->Font().SetHeight(-11);
    button_ = new TButton(form_.get());
    button_->SetParent(form_.get());
    button_->SetBounds(8, 431, 75, 25);
    button_->SetAnchors({akLeft, akBottom});
  }
  void ExpectLayoutOf(const ScaledRow& row) {
    EXPECT_EQ(form_->PixelsPerInch(), row.dpi);
    EXPECT_EQ(form_->ClientSize(), row.client);
    EXPECT_EQ(memory_.Native(*button_).bounds, row.button);
    EXPECT_EQ(memory_.Native(*tree_).bounds, row.tree);
    EXPECT_EQ(memory_.Native(*button_).font.Height, ScaleLength(-11, row.dpi, 96)) << "the form's font";
    EXPECT_EQ(memory_.Native(*tree_).font.Height, ScaleLength(-11, row.dpi, 96)) << "a font of its own";
  }

  MemoryApplication app_;
  MemoryBackend& memory_ = app_.Backend();
  std::unique_ptr<TForm> form_;
  TTreeView* tree_ = nullptr;
  TButton* button_ = nullptr;
};

TEST_P(ScaledForm, ComesToItsMonitorsDpiWhenFirstShown) {
  const ScaledRow& row = GetParam();
  memory_.SetPixelsPerInch(row.dpi);
  Build();
  form_->Font().SetHeight(-11);
  form_->Show();
  ExpectLayoutOf(row);
  const TSize frame = ScaleSize({8, 27}, row.dpi, 96);
  EXPECT_EQ(memory_.Native(*form_).bounds,
            (TBounds{ScaleLength(389, row.dpi, 96), ScaleLength(125, row.dpi, 96),
                     row.client.Width + frame.Width, row.client.Height + frame.Height}));
  EXPECT_EQ(row.client.Width + frame.Width, row.lockedWidth);

  // The width lock and the anchors' distances at that DPI.
  const int taller = ScaleLength(100, row.dpi, 96);
  ASSERT_TRUE(memory_.RequestResize(*form_, 1000, form_->Height() + taller));
  EXPECT_EQ(memory_.Native(*form_).bounds.Width, row.lockedWidth);
  EXPECT_EQ(memory_.Native(*button_).bounds.Top, row.button.Top + taller);
  EXPECT_EQ(memory_.Native(*tree_).bounds.Height, row.tree.Height + taller);
  EXPECT_EQ(form_->ClientHeight() - (button_->Top() + button_->Height()),
            row.client.Height - (row.button.Top + row.button.Height));
}

// Windows 7 and 8 cannot tell the frame at the layout's DPI; the form scales its present frame
// back to find the client size its layout gives.
TEST_P(ScaledForm, ScalesItsFrameBackWhereTheSystemCannotTellItAtTheLayoutsDpi) {
  const ScaledRow& row = GetParam();
  memory_.SetPixelsPerInch(row.dpi);
  memory_.SetFramesAtOtherDpisKnown(false);
  Build();
  form_->Show();
  EXPECT_EQ(form_->ClientSize(), row.client);
  EXPECT_EQ(memory_.Native(*button_).bounds, row.button);
}

class MovedForm : public ScaledForm {};

TEST_P(MovedForm, FollowsItsWindowToAMonitorOfAnotherDpiAndBack) {
  const ScaledRow& row = GetParam();
  Build();
  form_->Font().SetHeight(-11);
  form_->Show();
  const TSize frame = ScaleSize({8, 27}, row.dpi, 96);
  const TBounds suggested{700, 100, 1000, row.client.Height + frame.Height};
  memory_.MoveToMonitor(*form_, row.dpi, suggested);
  ExpectLayoutOf(row);
  EXPECT_EQ(memory_.Native(*form_).bounds, (TBounds{700, 100, row.lockedWidth, suggested.Height}))
      << "the suggested bounds, through the width lock";

  memory_.MoveToMonitor(*form_, 96, {700, 100, 444, 486});
  ExpectLayoutOf(Rows[0]);
}

INSTANTIATE_TEST_SUITE_P(Dpis, ScaledForm, ::testing::ValuesIn(Rows), DpiName);
INSTANTIATE_TEST_SUITE_P(Dpis, MovedForm, ::testing::ValuesIn(Rows + 1, std::end(Rows)), DpiName);

TEST(ScaledFormAt96, KeepsEverySizeAndPlaceAsGiven) {
  MemoryApplication app;
  TForm form(nullptr);
  form.SetBounds(389, 125, 444, 486);
  TButton button(&form);
  button.SetParent(&form);
  button.SetBounds(8, 431, 75, 25);
  form.Show();
  EXPECT_EQ(app.Backend().Native(form).bounds, (TBounds{389, 125, 444, 486}));
  EXPECT_EQ(app.Backend().Native(button).bounds, (TBounds{8, 431, 75, 25}));
  EXPECT_EQ(app.Backend().Native(button).font.Height, -11);
}

// The main window's designed place and size on screens whose taskbar, scaled with the DPI,
// takes the bottom of the work area.
struct PlacedRow {
  const char* screen;
  int dpi;
  std::vector<TBounds> workAreas;
  TBounds expected;
};

const PlacedRow Places[] = {
    {"1366 x 768, fits at 96", 96, {{0, 0, 1366, 728}}, {389, 125, 444, 486}},
    {"1920 x 1080 at 144, fits", 144, {{0, 0, 1920, 1008}}, {584, 188, 666, 730}},
    {"1920 x 1080 at 192, bottom under the taskbar", 192, {{0, 0, 1920, 984}}, {778, 12, 888, 972}},
    {"1366 x 768 at 120, buttons under the taskbar", 120, {{0, 0, 1366, 718}}, {486, 110, 555, 608}},
    {"1280 x 1024 at 192, right and bottom edges off the screen",
     192,
     {{0, 0, 1280, 1024}},
     {392, 52, 888, 972}},
    {"the place on the second of two monitors, which is lower than the window",
     144,
     {{-1280, 0, 1280, 984}, {0, 0, 1366, 718}},
     {584, 0, 666, 718}},
};

TEST(PlacedForm, KeepsItsScaledPlaceWhereItFitsTheWorkAreaAndMovesJustEnoughWhereNot) {
  for (const PlacedRow& row : Places) {
    MemoryApplication app;
    app.Backend().SetPixelsPerInch(row.dpi);
    app.Backend().SetWorkAreas(row.workAreas);
    TForm form(nullptr);
    form.SetBounds(389, 125, 444, 486);
    form.SetOnCanResize([&](core::TComponent*, int& width, int&, bool&) { width = form.ScaleValue(444); });
    form.Show();
    EXPECT_EQ(app.Backend().Native(form).bounds, row.expected) << row.screen;
  }
}

TEST(FitIntoWorkArea, MovesAWindowThatStartsLeftOfOrAboveTheWorkAreaIntoIt) {
  EXPECT_EQ(FitIntoWorkArea({-50, -20, 444, 486}, {0, 0, 1024, 728}), (TBounds{0, 0, 444, 486}));
  EXPECT_EQ(FitIntoWorkArea({100, 100, 1200, 486}, {0, 0, 1024, 728}), (TBounds{0, 100, 1200, 486}))
      << "wider than the work area: its left edge, with the title bar, stays on the screen";
}

}  // namespace
}  // namespace gui
