/*
 * Tests a progress bar in two layers. The first tests call TProgressScale directly, the arithmetic
 * that maps values to pixels and back; the later ones place the control, compare its picture with
 * that arithmetic and drive it with the mouse. Stepping under a held press is tested through a
 * test clock: its sleep callback acts in the middle of the press, because the press call does not
 * return until the stepping ends.
 */
#include <climits>
#include <set>

#include "controls/progressbar/KVGradProgressBar.h"
#include "platform/core/Text.h"
#include "platform/ui/model/FormFile.h"
#include "support/Pictures.h"
#include "support/TestClock.h"
#include "support/UiTest.h"
#include "support/UserInput.h"

namespace {

using Tick = TProgressScale::Tick;

// Both bars are 100 pixels long for a scale of 0 to 100, so one value is one pixel: v lies at x =
// 4 + v when lying and at y = 104 - v when standing.
constexpr TProgressScale kLying{{4, 4, 104, 24}, kvboHorz};
constexpr TProgressScale kStanding{{4, 4, 24, 104}, kvboVert};

TEST(ProgressScale, PlacesTheBandAndTheCaret) {
  // 25 and 75 lie at 29 and 79, and the band includes its last pixel, hence 80.
  EXPECT_EQ(kLying.GetBand(25, 75), (TRect{29, 8, 80, 20}));
  // The ends may come in either order and are pinned to the scale: 500 counts as 100, at pixel
  // 104.
  EXPECT_EQ(kLying.GetBand(500, 75), (TRect{79, 8, 105, 20}));
  EXPECT_EQ(kLying.GetBand(30, 30), std::nullopt);
  EXPECT_EQ(kStanding.GetBand(0, 25), (TRect{8, 79, 20, 105}));

  EXPECT_EQ(kLying.GetCaret(50), (TRect{50, 6, 59, 21}));
  EXPECT_EQ(kLying.GetCaret(200), (TRect{198, 6, 207, 21}));
  EXPECT_EQ(kStanding.GetCaret(100), (TRect{6, 1, 21, 10}));
}

TEST(ProgressScale, PutsTicksAtTheMultiplesOfTheFrequency) {
  struct Case {
    int Min;
    int Frequency;
    std::vector<int> Values;
  };
  // From 10 by 10 there is no tick at the minimum itself, and a frequency of zero or less gives
  // none at all.
  const Case cases[] = {{10, 10, {20, 30, 40}},
                        {-15, 10, {-10, 0, 10}},
                        {0, 16, {0, 16, 32}},
                        {3, 100, {}},
                        {0, 0, {}},
                        {0, -10, {}}};
  for (const auto& [min, frequency, expected] : cases) {
    // The bar starts at x = min and is as long as the scale, so a tick's x is its value.
    const TProgressScale pixelPerValue{{min, 0, min + 32, 20}, kvboHorz, min, min + 32};
    std::vector<int> values;
    for (const Tick& tick : pixelPerValue.GetTicks(frequency)) values.push_back(tick.From.X);
    EXPECT_EQ(values, expected) << "from " << min << " by " << frequency;
  }
}

TEST(ProgressScale, DrawsTheTickAtZeroAcrossTheWholeBar) {
  // The tick at zero runs the full depth; the other stops 5 short on each side.
  EXPECT_EQ(kLying.GetTicks(100), (std::vector<Tick>{{{4, 4}, {4, 24}}, {{104, 9}, {104, 19}}}));
  EXPECT_EQ(kStanding.GetTicks(100), (std::vector<Tick>{{{4, 104}, {24, 104}}, {{9, 4}, {19, 4}}}));
}

TEST(ProgressScale, CoversEveryPixelWithFewTicksOverTheWholeIntegerRange) {
  const std::vector<Tick> ticks =
      TProgressScale{kLying.Bar, kvboHorz, INT_MIN, INT_MAX}.GetTicks(1);
  std::set<int> columns;
  for (const Tick& tick : ticks) columns.insert(tick.From.X);
  // A frequency of 1 would mean over four billion ticks. They are thinned to under 500, but each
  // of the 101 columns keeps one, and the tick at zero, x = 54, must survive.
  EXPECT_LT(ticks.size(), 500U);
  EXPECT_EQ(columns.size(), 101U);
  EXPECT_THAT(ticks, testing::Contains(Tick{{54, 4}, {54, 24}}));
}

TEST(ProgressScale, RoundsADraggedValueAndPinsItAtTheEnds) {
  EXPECT_EQ(kStanding.GetDraggedValue({0, 74}), 30);
  const TProgressScale small{kLying.Bar, kvboHorz, -5, 5};
  // A quarter of the way from -5 to 5 is -2.5 and three quarters is 2.5; halves round away from
  // zero.
  EXPECT_EQ(small.GetDraggedValue({29, 0}), -3);
  EXPECT_EQ(small.GetDraggedValue({79, 0}), 3);
  const TProgressScale large{kLying.Bar, kvboHorz, INT_MIN + 1, INT_MAX - 1};
  EXPECT_EQ(large.GetDraggedValue({-50, 0}), INT_MIN + 1);
  EXPECT_EQ(large.GetDraggedValue({500, 0}), INT_MAX - 1);
}

// The bar is that of kLying, so the value v lies at x = v + 4.
class ProgressBarTest : public UiTest {
 protected:
  // Presses, and answers the values stepped through until the release after that many pauses.
  std::vector<int> Hold(int x, int pauses, TShiftState keys = {}) {
    std::vector<int> values;
    Clock.OnSleep = [&](auto) {
      // Later pauses are ignored, so the list keeps its length and the button is released once.
      if (std::ssize(values) == pauses) return;
      values.push_back(Bar.GetValueCurrent());
      if (std::ssize(values) == pauses) ReleaseMouse(Bar, {x, 14});
    };
    PressMouse(Bar, {x, 14}, mbLeft, keys);
    return values;
  }

  TestClock Clock;
  TKVGradProgressBar& Bar = Place<TKVGradProgressBar>({0, 0, 108, 28});
};

TEST_F(ProgressBarTest, DrawsBandTicksAndCaretInsideItsEdges) {
  Bar.SetColorRange(clRed);
  Bar.SetTickColor(clLime);
  Bar.SetColorMarkerDark(clBlue);
  Bar.SetColorMarkerLight(clBlue);
  TBitmap picture = Bar.Snapshot();
  EXPECT_EQ(BoundsOfColor(picture, clRed), kLying.GetBand(25, 75));
  EXPECT_EQ(BoundsOfColor(picture, clLime), (TRect{4, 4, 105, 24}));
  EXPECT_EQ(BoundsOfColor(picture, clBlue), kLying.GetCaret(50));

  Bar.SetDrawBorder(true);
  Bar.SetBevelWidth(2);
  // The border takes 1 and the bevel 2, so each edge moves in by 3.
  EXPECT_EQ(BoundsOfColor(Bar.Snapshot(), clLime), (TRect{7, 7, 102, 21}));

  Bar.SetShowBar(false);
  Bar.SetShowTicks(false);
  Bar.SetShowCarret(false);
  picture = Bar.Snapshot();
  for (const TColor color : {clRed, clLime, clBlue}) EXPECT_EQ(CountPixels(picture, color), 0);
}

TEST_F(ProgressBarTest, TurnsItsGradientAndCaptionWhenItStands) {
  Bar.SetOrientation(kvboVert);
  Bar.SetSize({28, 108});
  Bar.SetShowBar(false);
  Bar.SetShowTicks(false);
  Bar.SetShowCarret(false);
  Bar.SetColorFace(clBlack);
  Bar.SetColorGrad(RGB(28, 0, 0));
  EXPECT_EQ(Bar.Snapshot().GetPixel({9, 50}), RGB(9, 0, 0));

  // A flat black face makes whatever else is drawn count as caption ink.
  Bar.SetColorGrad(clBlack);
  Bar.SetCaption("HHHHH");
  const TRect ink = BoundsOfInk(Bar.GetSurface(), clBlack, kStanding.Bar);
  EXPECT_GT(ink.Height(), 2 * ink.Width());
  EXPECT_NEAR(ink.Bottom, 96, 2);
}

TEST_F(ProgressBarTest, RunsTheBandsGradientAcrossOrAlongIt) {
  Bar.SetShowTicks(false);
  Bar.SetShowCarret(false);
  Bar.SetSize({108, 108});
  struct Case {
    TKVBarOrientation Orientation;
    GradDir Direction;
    bool Downwards;
  };
  // The direction is relative to the bar: vertical runs across it and horizontal along it, so on a
  // standing bar the two change places in the picture.
  const Case cases[] = {{kvboHorz, GradDir::gVertical, true},
                        {kvboHorz, GradDir::gHorizontal, false},
                        {kvboVert, GradDir::gVertical, false},
                        {kvboVert, GradDir::gHorizontal, true}};
  for (const auto& [orientation, direction, downwards] : cases) {
    Bar.SetOrientation(orientation);
    Bar.SetBarGradDir(direction);
    const TBitmap picture = Bar.Snapshot();
    EXPECT_EQ(picture.GetPixel({40, 40}) != picture.GetPixel({40, 70}), downwards);
    EXPECT_EQ(picture.GetPixel({40, 40}) == picture.GetPixel({70, 40}), downwards);
  }
}

TEST_F(ProgressBarTest, SwapsItsSidesForAnOrientationOnlyAtDesignTime) {
  Bar.SetOrientation(kvboVert);
  EXPECT_EQ(Bar.GetClientSize(), (TSize{108, 28}));
  Bar.SetDesigning(true);
  Bar.SetOrientation(kvboHorz);
  EXPECT_EQ(Bar.GetClientSize(), (TSize{28, 108}));
}

TEST_F(ProgressBarTest, RefusesAnEmptyScaleYetLoadsOneBelowZero) {
  Bar.SetValueMax(0);
  Bar.SetValueMin(100);
  // Both calls are refused, as either would make the minimum equal the maximum.
  EXPECT_EQ(std::pair(Bar.GetValueMin(), Bar.GetValueMax()), std::pair(0, 100));

  ReadForm(Bar, R"({"class": "TKVGradProgressBar",
                    "properties": {"ValueMin": -40, "ValueMax": -10}})",
           "bar.json");
  EXPECT_EQ(std::pair(Bar.GetValueMin(), Bar.GetValueMax()), std::pair(-40, -10));
  // The value is not pulled into the new scale.
  EXPECT_EQ(Bar.GetValueCurrent(), 50);
}

TEST_F(ProgressBarTest, DragsTheCaretAsFarAsTheHostAllows) {
  TStringList events;
  Bar.OnCanDragCaret = [](TObject*, int& value) { value = std::min(value, 90); };
  Bar.OnClick = [&](TObject*) { events.push_back("click"); };
  Bar.OnChange = [&](TObject*) { events.push_back(IntToStr(Bar.GetValueCurrent())); };
  PressMouse(Bar, {54, 14});
  EXPECT_EQ(Bar.GetCursor(), crHandPoint);
  // The last two moves both come out as 90, so the second is no change and raises nothing.
  for (const int x : {34, 300, 301}) MoveMouse(Bar, {x, 14});
  ReleaseMouse(Bar, {301, 14});
  MoveMouse(Bar, {20, 14});
  EXPECT_EQ(Bar.GetCursor(), crDefault);
  // A move that changes the value raises OnClick before OnChange; the press and the release raise
  // neither.
  EXPECT_EQ(events, (TStringList{"click", "30", "click", "90"}));
}

TEST_F(ProgressBarTest, EndsADragWhoseReleaseWentElsewhere) {
  Bar.OnChange = [](TObject*) { ReleaseCapture(); };  // as a message box does
  PressMouse(Bar, {54, 14});
  MoveMouse(Bar, {34, 14});
  // With the capture gone the bar does not get this release, so the next move must not go on
  // dragging.
  ReleaseMouse(Form, {300, 300});
  MoveMouse(Bar, {84, 14});
  EXPECT_EQ(Bar.GetValueCurrent(), 30);
}

TEST_F(ProgressBarTest, StepsTowardsAHeldPressAndThenSwingsRoundIt) {
  Bar.OnChange = [](TObject*) { ADD_FAILURE() << "only a drag is a change"; };
  // x = 67 is the value 63: steps of 5 from 50 pass it at 65, then turn back and forth around it.
  EXPECT_EQ(Hold(67, 5), (std::vector{55, 60, 65, 60, 65}));
  EXPECT_EQ(Clock.TakeSleeps(), std::vector(5, 100));
  // With Ctrl the step is 1, here from 65 towards 6.
  EXPECT_EQ(Hold(10, 2, {ssCtrl}), (std::vector{64, 63}));
  EXPECT_EQ(Hold(2, 2), (std::vector{63, 63})) << "a press on the edge steps nothing";
}

TEST_F(ProgressBarTest, StopsStepsAtTheIntegerLimits) {
  Bar.StepSize = INT_MAX;
  // 50 plus INT_MAX stops at INT_MAX instead of overflowing, and the step back towards 86 gives 0.
  // The scale's maximum of 100 does not bound the steps.
  EXPECT_EQ(Hold(90, 2), (std::vector{INT_MAX, 0}));
}

TEST_F(ProgressBarTest, StopsSteppingWhenHiddenOrDestroyed) {
  Clock.OnSleep = [&](auto) { Bar.Hide(); };
  // Pressed through the form, as the second press below must be, since the bar is gone when that
  // call returns.
  PressMouse(Form, {90, 14});
  ReleaseMouse(Form, {90, 14});
  EXPECT_EQ(Bar.GetValueCurrent(), 55);

  Bar.Show();
  Clock.OnSleep = [&](auto) { Bar.Free(); };
  PressMouse(Form, {90, 14});
  ReleaseMouse(Form, {90, 14});
  // One pause for each press: hiding or destroying the bar during it allows no further step.
  EXPECT_EQ(Clock.TakeSleeps().size(), 2U);
}

}  // namespace
