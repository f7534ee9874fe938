/*
 * Checks a bar that runs along an elliptical track, first through the functions that build its
 * colour list and format its labels, then through the control itself. The control tests find
 * points by their share of the track's length and compare the pixels of a fresh snapshot there
 * with colours worked out from the gradient. By default the range is 0 to 10, the value 5, and the
 * gradient runs from blue to red. Enlarge makes the track wide enough for such samples to miss its
 * edges.
 */
#include <cmath>

#include "gauges/ellipse/KVEllipseBar.h"
#include "support/Pictures.h"
#include "support/UiTest.h"

namespace {

using Stops = std::vector<ColorStop>;

TEST(ColorStops, AreCutToTheRange) {
  const Stops three{{clBlue, 0}, {clLime, 5}, {clRed, 10}};
  // The ends are blended: 2 lies 2/5 of the way from blue to lime, giving 0.4 * 255 = 102 green
  // and 153 blue, and 8 lies 3/5 of the way from lime to red. Stops are sorted and a NaN position
  // is dropped. With no stop at all the fallback colour fills both ends, and stops on one side of
  // the range give one flat colour.
  const Stops cut{{RGB(0, 102, 153), 2}, {clLime, 5}, {RGB(153, 102, 0), 8}};
  const struct {
    const char* Name;
    Stops Given, Expected;
  } cases[] = {
      {"blended ends", three, cut},
      {"out of order", {three[2], {clWhite, NAN}, three[0], three[1]}, cut},
      {"none", {}, {{clTeal, 2}, {clTeal, 8}}},
      {"none inside", {three[0], three[2]}, {{RGB(51, 0, 204), 2}, {clRed, 8}}},
      {"only inside", {three[1]}, {{clLime, 2}, {clLime, 5}, {clLime, 8}}},
      {"only below", {{clBlue, 0}, {clRed, 1}, {clLime, 1}}, {{clRed, 2}, {clRed, 8}}},
      {"only above", {{clBlue, 9}, {clRed, 10}}, {{clBlue, 2}, {clBlue, 8}}},
  };
  for (const auto& [name, given, expected] : cases) {
    EXPECT_EQ(BuildColorList(given, 2, 8, clTeal), expected) << name;
  }
}

TEST(ColorStops, GiveASliceToEachLevel) {
  // The channels differ by 100, 200 and 0, and the largest difference plus one gives 201 slices. A
  // system colour is resolved first, so it equals its RGB value and needs one slice.
  EXPECT_EQ(CountGradientSlices(RGB(0, 220, 9), RGB(100, 20, 9)), 201);
  EXPECT_EQ(CountGradientSlices(clBtnFace, ColorToRGB(clBtnFace)), 1);
}

class KVEllipseBarTest : public UiTest {
 protected:
  // Large and round, with no ticks or labels in the way.
  void Enlarge() {
    Bar.MajorTicks = Bar.MinorTicks = 0;
    Bar.SetGaugeBackground(clGray);
    Bar.SetSize({400, 400});
  }

  // A share of 0 is the start of the track and 1 its end; beyond 1 the point lies in the gap.
  // Across runs from 0 at one edge to 1 at the other.
  TPoint PointOf(double share, double across = 0.5) const {
    return Bar.GetTrack().PointAt(Bar.GetTrack().AngleAt(share), across);
  }
  TColor ColorAt(double share, double across = 0.5) {
    return Bar.Snapshot().GetPixel(PointOf(share, across));
  }

  TKVEllipseBar& Bar = Place<TKVEllipseBar>();
};

TEST_F(KVEllipseBarTest, LaysOutItsTrack) {
  const TEllipseTrack& track = Bar.GetTrack();
  // The outline takes 2 pixels on each side: 5 to 7 outside and 30 to 32 at the hole. The gap is a
  // triangle from the centre to two points below the control.
  EXPECT_EQ(track.FrameRect, (TRect{5, 5, 195, 95}));
  EXPECT_EQ(track.OuterRect, (TRect{7, 7, 193, 93}));
  EXPECT_EQ(track.InnerRect, (TRect{30, 17, 169, 82}));
  EXPECT_EQ(track.HoleRect, (TRect{32, 19, 167, 80}));
  EXPECT_EQ(track.OuterStart, (TPoint{53, 87}));
  EXPECT_EQ(track.OuterEnd, (TPoint{147, 87}));
  EXPECT_EQ(track.GetGap(), (std::vector<TPoint>{{100, 50}, {167, 104}, {33, 104}}));
}

TEST_F(KVEllipseBarTest, ItsWindowFollowsTheAnglesAndTheOutline) {
  const auto covers = [&](TPoint point) { return Bar.GetWindowRegion()->Contains(point); };
  const TPoint bottom{100, 88};
  const TPoint right{180, 50};
  EXPECT_TRUE(covers(right));
  EXPECT_FALSE(covers(bottom));
  EXPECT_FALSE(covers({100, 50}));

  Bar.SetEndDegree(100);
  EXPECT_FALSE(covers(right));
  EXPECT_FALSE(covers({100, 10}));
  EXPECT_TRUE(covers({20, 50}));
  // Equal angles mean a closed ring and not an empty one, so the gap at the bottom closes as well.
  Bar.SetStartDegree(100);
  EXPECT_TRUE(covers(right));
  EXPECT_TRUE(covers(bottom));

  EXPECT_FALSE(covers({100, 30}));
  // A wider outline grows into the hole, which takes in a point 30 pixels from the top.
  Bar.SetOutlineWidth(10);
  EXPECT_TRUE(covers({100, 30}));
}

TEST_F(KVEllipseBarTest, AsABarItColoursTheTrackUpToTheValue) {
  Enlarge();
  // Red grows with the share, 0.25 * 255 = 64, and blue falls, 0.51 * 255 = 130 at 0.49. Past the
  // value of 5 the background shows.
  EXPECT_NEAR(GetRValue(ColorAt(0.25)), 64, 2);
  EXPECT_NEAR(GetBValue(ColorAt(0.49)), 130, 2);
  EXPECT_EQ(ColorAt(0.51), clGray);

  Bar.SetDisplayValue(11);
  EXPECT_NEAR(GetRValue(ColorAt(0.99)), 252, 2);
  Bar.SetDisplayValue(-1);
  EXPECT_EQ(ColorAt(0.01), clGray);
  EXPECT_EQ(ColorAt(0.99), clGray);
}

TEST_F(KVEllipseBarTest, AReversedRangeRunsFromItsMinimumAtTheStart) {
  Enlarge();
  Bar.SetMinValue(10);
  Bar.SetMaxValue(0);
  Bar.SetDisplayValue(7);
  // Colours follow the value, not the place: 0.05 along a range from 10 to 0 is 9.5, nearly red.
  // The value 7 fills (10 - 7) / 10 = 0.3 of the track.
  EXPECT_NEAR(GetRValue(ColorAt(0.05)), 242, 3);
  EXPECT_NEAR(GetBValue(ColorAt(0.05)), 13, 3);
  EXPECT_NEAR(GetRValue(ColorAt(0.29)), 181, 3);
  EXPECT_EQ(ColorAt(0.31), clGray);

  // In a reversed range 11 lies before the start, so nothing is filled, and -1 lies past the end,
  // so everything is.
  Bar.SetDisplayValue(11);
  EXPECT_EQ(ColorAt(0.01), clGray);
  Bar.SetDisplayValue(-1);
  EXPECT_NEAR(GetBValue(ColorAt(0.99)), 252, 3);
}

TEST(EllipseLabels, HaveTheDecimalsThatTheirStepNeeds) {
  // There is at least one decimal, and more as long as the step needs them. Steps given as float
  // must not show their rounding error, a step such as 10 / 3 that never ends gets two decimals,
  // and a step of zero gets one.
  const struct {
    double Value, Step;
    const char* Expected;
  } cases[] = {
      {1, 1, "1.0"},
      {50, 10, "50.0"},
      {0.12F, 0.02F, "0.12"},
      {0.28, 0.02, "0.28"},
      {0.5, 0.25, "0.50"},
      {0.375, 0.125, "0.375"},
      {10.0 / 3, 10.0 / 3, "3.33"},
      {-0.75, -0.25, "-0.75"},
      {2e-9, 1e-9, "0.000000002"},
      {3e-40, 1e-40, "0.0000000000000000000000000000000000000003"},
      {5, 0, "5.0"},
  };
  for (const auto& [value, step, expected] : cases) {
    EXPECT_EQ(FormatTickLabel(value, step), expected) << value << " by " << step;
  }
}

TEST_F(KVEllipseBarTest, AsAGaugeItMarksTheValueOnTheWholeGradient) {
  Enlarge();
  Bar.MarkerColor = clYellow;
  Bar.SetDisplayType(dtGauge);
  EXPECT_NEAR(GetRValue(ColorAt(0.75)), 191, 2);
  // The marker has a silver core with its own colour beside it, so the yellow is looked for 2
  // pixels to the right.
  EXPECT_EQ(ColorAt(0.5), clSilver);
  EXPECT_EQ(Bar.Snapshot().GetPixel(PointOf(0.5) + TPoint{2, 0}), clYellow);

  for (float offScale : {-1.0F, 11.0F}) {
    Bar.SetDisplayValue(offScale);
    EXPECT_EQ(CountPixels(Bar.Snapshot(), clYellow), 0);
  }
}

TEST_F(KVEllipseBarTest, AFallingValueLeavesNothingOnATransparentTrack) {
  Bar.SetGaugeBackground(clBlack);  // becomes the transparent colour
  Bar.SetSize({400, 400});
  const TBitmap atFive = Bar.Snapshot();
  // The stretch between 5 and 9 is filled and must then be cleared again, or the two pictures
  // would differ.
  Bar.SetDisplayValue(9);
  Bar.SetDisplayValue(5);
  EXPECT_TRUE(Bar.Snapshot() == atFive);
}

TEST_F(KVEllipseBarTest, EqualStopsMakeAHardEdge) {
  Enlarge();
  Bar.SetDisplayValue(10);
  Bar.ClearColors();
  EXPECT_EQ(ColorAt(0.3), ColorToRGB(Bar.GetColor()));
  Bar.AddColor(5, clBlue);
  Bar.AddColor(5, clYellow);
  EXPECT_EQ(ColorAt(0.49), clBlue);
  EXPECT_EQ(ColorAt(0.51), clYellow);
}

TEST_F(KVEllipseBarTest, AClosedRingFillsAllTheWayRound) {
  Enlarge();
  Bar.ClearColors();
  Bar.AddColor(0, clYellow);
  Bar.SetStartDegree(0);
  // An end of 0 and one of 360 both close the ring that starts at 0.
  for (float end : {0.0F, 360.0F}) {
    Bar.SetEndDegree(end);
    Bar.SetDisplayValue(5);
    EXPECT_EQ(ColorAt(0.25), clYellow);
    EXPECT_EQ(ColorAt(0.75), clGray);
    Bar.SetDisplayValue(10);
    EXPECT_EQ(ColorAt(0.99), clYellow);
  }
}

TEST_F(KVEllipseBarTest, TicksDivideTheTrackAndOnlyInnerMajorOnesAreLabelled) {
  Enlarge();
  Bar.MajorTicks = 1;
  Bar.MinorTicks = 1;
  Bar.MajorTickColor = clAqua;
  Bar.MinorTickColor = clYellow;
  Bar.SetFont({.Height = -16, .Style = {fsBold}, .Color = clLime});
  // One major tick halves the track, and one minor tick halves each part, at 0.25 and 0.75. Minor
  // ticks are shorter: they reach 0.7 across but not 0.6.
  EXPECT_EQ(ColorAt(0.5, 0.9), clAqua);
  EXPECT_EQ(ColorAt(0.25, 0.7), clYellow);
  EXPECT_EQ(ColorAt(0.75, 0.7), clYellow);
  EXPECT_EQ(ColorAt(0.75, 0.6), clGray);

  const TRect labels = BoundsOfColor(Bar.Snapshot(), clLime);
  EXPECT_TRUE(labels.Contains(PointOf(0.5, 0.33)));
  // The font is 16 high, so less than 20 means a single row of text: the ends of the track have no
  // label.
  EXPECT_LT(labels.Height(), 20);

  // The maximum now equals the minimum. An empty range has no steps to divide, so no tick is
  // drawn.
  Bar.SetMaxValue(0);
  EXPECT_EQ(CountPixels(Bar.Snapshot(), clAqua), 0);
}

TEST_F(KVEllipseBarTest, FramesItsTrackOnAHostsCanvas) {
  Enlarge();
  TBitmap picture(Bar.GetClientSize());
  Bar.DrawBorder(picture.GetCanvas());
  for (TPoint onFrame : {PointOf(0.5, 0), PointOf(0.5, 1), PointOf(0), PointOf(1)}) {
    EXPECT_EQ(picture.GetPixel(onFrame), RGB(90, 90, 90));
  }
  // Just the frame is drawn: the inside of the track and the gap keep the white of the canvas.
  EXPECT_EQ(picture.GetPixel(PointOf(0.5)), clWhite);
  EXPECT_EQ(picture.GetPixel(PointOf(1.1, 1)), clWhite);
}

}  // namespace
