/*
 * Checks what the gauges share through their base: the grips, the limits on range and settings,
 * and dragging with the mouse. Grips and limits are tested directly, without a form. The mouse
 * tests place a bar on a form, press at the centre of a grip, release elsewhere and compare the
 * bounds that result.
 */
#include <cmath>

#include "gauges/bar/KVBar.h"
#include "gauges/base/KVMainGauge.h"
#include "platform/ui/Screen.h"
#include "support/Pictures.h"
#include "support/UiTest.h"
#include "support/UserInput.h"

namespace {

TEST(GripsTest, LieOnTheEdgesAndAnOddSizeNarrowsTheMiddleOnes) {
  // The middle grip is centred: (100 - 8) / 2 = 46 to 54. An odd size of 5 reaches 5 / 2 = 2
  // pixels to either side of the centre, which makes it 4 wide.
  EXPECT_EQ(GripRect(tmTop, {100, 60}, 8), (TRect{46, 0, 54, 8}));
  EXPECT_EQ(GripRect(tmRight, {100, 60}, 8), (TRect{92, 26, 100, 34}));
  EXPECT_EQ(GripRect(tmBottom, {100, 60}, 5).Size(), (TSize{4, 5}));
  EXPECT_EQ(GripRect(tmLeft, {100, 60}, 5).Size(), (TSize{5, 4}));

  EXPECT_EQ(TGrips({100, 60}, 8, gsSquare).GripAt({0, 0}), tmTopLeft);
  // The corner pixel lies outside the circle drawn in the grip's square, so it does not count as a
  // hit.
  EXPECT_EQ(TGrips({100, 60}, 8, gsCircle).GripAt({0, 0}), tmNone);
}

TEST(MainGaugeRangeTest, AnEndPushesTheOtherByTheWholePartOfTheSpan) {
  const struct {
    double Min, Max;
    void (TKVMainGauge::*Set)(double);
    double Value, NewMin, NewMax;
  } cases[] = {
      {7, 10, &TKVMainGauge::SetMaxValue, 5, 2, 5},  {7, 7.9, &TKVMainGauge::SetMaxValue, 6, 6, 6},
      {7, 10, &TKVMainGauge::SetMaxValue, 7, 4, 7},  {0, 8, &TKVMainGauge::SetMinValue, 12, 12, 20},
      {0, 8, &TKVMainGauge::SetMinValue, -3, -3, 8},
  };
  for (const auto& row : cases) {
    TKVMainGauge gauge(nullptr);
    gauge.SetMaxValue(row.Max);
    gauge.SetMinValue(row.Min);
    (gauge.*row.Set)(row.Value);
    EXPECT_EQ(gauge.GetMinimumValue(), row.NewMin) << row.Value;
    EXPECT_EQ(gauge.GetMaximumValue(), row.NewMax) << row.Value;
  }
}

TEST(MainGaugeRangeTest, SettersKeepToTheirLimits) {
  TKVMainGauge gauge(nullptr);
  gauge.SetMaxValue(NAN);
  // Comparisons with NAN are false, so this shows that a range given NAN can still be set to a
  // proper value.
  gauge.SetMaxValue(8);
  gauge.SetMrkerVal(100);
  EXPECT_EQ(gauge.GetMarkerValue(), 8);
  gauge.SetMrkerVal(-1);
  EXPECT_EQ(gauge.GetMarkerValue(), 0);

  // The largest allowed value comes first, and the two after it lie just outside the limits and
  // must leave it unchanged.
  for (int count : {20, 0, 21}) gauge.SetAveraging(count);
  EXPECT_EQ(gauge.GetAveraging(), 20);
  for (int size : {19, 20, 0}) gauge.SetGripSize(size);
  EXPECT_EQ(gauge.GetGripSize(), 19);
}

// The bar leaves all mouse handling to the base, and draws its grips.
class MainGaugeTest : public UiTest {
 protected:
  static constexpr TRect kStart{100, 100, 200, 160};

  MainGaugeTest() {
    Gauge.SetBorderActive(true);
    Gauge.SetSelected(true);
  }

  TPoint CenterOf(TTrackMode grip) const {
    // The centre of the 100 by 60 gauge is clear of every grip, so a press there moves the whole
    // gauge.
    return grip == tmMove ? TPoint{50, 30} : GripRect(grip, kStart.Size(), 8).Center();
  }
  // In one jump, from the starting bounds.
  TRect Drag(TTrackMode grip, TPoint by) {
    // Each drag starts from the same bounds, so its result does not depend on the one before. The
    // mouse positions are in the form's coordinates.
    Gauge.SetBoundsRect(kStart);
    const TPoint from = kStart.TopLeft() + CenterOf(grip);
    PressMouse(Form, from);
    ReleaseMouse(Form, from + by);
    return Gauge.GetBoundsRect();
  }

  TKVBar& Gauge = Place<TKVBar>(kStart);
};

TEST_F(MainGaugeTest, EachGripShowsItsCursorAndMovesItsEdges) {
  const struct {
    TTrackMode Grip;
    TCursor Cursor;
    TRect Bounds;
  } cases[] = {
      {tmLeft, crSizeWE, {110, 100, 200, 160}},
      {tmTop, crSizeNS, {100, 105, 200, 160}},
      {tmRight, crSizeWE, {100, 100, 210, 160}},
      {tmBottom, crSizeNS, {100, 100, 200, 165}},
      {tmTopRight, crSizeNESW, {100, 105, 210, 160}},
      {tmTopLeft, crSizeNWSE, {110, 105, 200, 160}},
      {tmBottomRight, crSizeNWSE, {100, 100, 210, 165}},
      {tmBottomLeft, crSizeNESW, {110, 100, 200, 165}},
      {tmMove, crArrow, {110, 105, 210, 165}},
  };
  for (const auto& [grip, cursor, bounds] : cases) {
    SCOPED_TRACE(grip);
    Gauge.SetBoundsRect(kStart);
    MoveMouse(Gauge, CenterOf(grip));
    EXPECT_EQ(Screen().GetCursor(), cursor);
    // Moving onto the form takes the pointer off the grip, which has to bring the arrow back.
    MoveMouse(Form, {400, 400});
    EXPECT_EQ(Screen().GetCursor(), crArrow);

    EXPECT_EQ(Drag(grip, {10, 5}), bounds);
    EXPECT_EQ(Gauge.GetTrackMode(), grip);
  }
}

TEST_F(MainGaugeTest, StaysInsideItsParentAndAboveItsMinimumSize) {
  // An edge dragged out of the parent does not stretch the gauge: it keeps its width of 100 and
  // comes to rest against the parent's side, here at 0 and below at 600 to 700.
  EXPECT_EQ(Drag(tmLeft, {-130, 0}), (TRect{0, 100, 100, 160}));
  EXPECT_EQ(Drag(tmRight, {530, 0}), (TRect{600, 100, 700, 160}));
  EXPECT_EQ(Drag(tmMove, {540, -120}), (TRect{600, 0, 700, 60}));
  EXPECT_EQ(Drag(tmBottom, {0, -59}).Height(), 1);
  // A height of 0 is refused outright and leaves the bounds as they were, whereas 1 is still
  // accepted.
  EXPECT_EQ(Drag(tmBottom, {0, -60}), kStart);

  Gauge.SetConstraints({.MinWidth = 80});
  // The width has to stay above the minimum, so 100 - 20 = 80 is already refused and the left edge
  // stays. The top edge is judged on its own and moves by 20.
  EXPECT_EQ(Drag(tmTopLeft, {20, 20}), (TRect{100, 120, 200, 160}));
}

TEST_F(MainGaugeTest, TheBandBetweenTheGripsBelongsToTheParent) {
  Gauge.SetGripColor(clFuchsia);
  Form.SetColor(clTeal);
  const auto shownAt = [&](TPoint at) { return Form.Snapshot().GetPixel(kStart.TopLeft() + at); };
  EXPECT_EQ(shownAt({50, 3}), clFuchsia);
  // Column 20 lies between the corner grip, which ends at 8, and the middle one, which starts at
  // 46. The gauge leaves this part out of its window, so the form shows through and also receives
  // the mouse.
  EXPECT_EQ(shownAt({20, 3}), clTeal);
  EXPECT_EQ(Form.ControlAtPos({120, 103}), &Form);

  Gauge.SetSelected(false);
  EXPECT_EQ(shownAt({50, 3}), clTeal);
  // Without grips, the window shrinks by the grip size of 8 on each side.
  EXPECT_EQ(Gauge.GetWindowRegion(), TRegion(TRect{8, 8, 92, 52}));
}

TEST_F(MainGaugeTest, IsLeftAloneWhenNotEditable) {
  Gauge.SetDesigning(true);
  MoveMouse(Gauge, CenterOf(tmTop));
  EXPECT_EQ(Screen().GetCursor(), crDefault);
  Gauge.SetDesigning(false);

  Gauge.SetBorderActive(false);
  // Switching the border off also ends the selection, and a press then reaches the gauge's own
  // handler instead of starting a drag.
  EXPECT_FALSE(Gauge.GetSelected());
  int presses = 0;
  Gauge.OnMouseDown = [&](auto&&...) { ++presses; };
  EXPECT_EQ(Drag(tmMove, {10, 5}), kStart);
  EXPECT_EQ(presses, 1);
}

TEST_F(MainGaugeTest, MayBeDestroyedByAHandlerDuringADrag) {
  // The weak reference turns null when the gauge is destroyed, so the outcome can be checked
  // without touching the gauge, whose plain reference is no longer valid by then.
  const TWeak<TKVBar> gauge = &Gauge;
  Gauge.OnCanResize = [&](auto&&...) { Gauge.Free(); };
  PressMouse(Form, kStart.TopLeft() + CenterOf(tmRight));
  ReleaseMouse(Form, {300, 130});
  EXPECT_FALSE(gauge);
}

}  // namespace
