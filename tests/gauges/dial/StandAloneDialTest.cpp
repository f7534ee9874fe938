/*
 * Checks how a dial that stands alone answers the user: dragging its grips and band, clicking its
 * face, moving the pointer over it. The tests send simulated mouse input, mostly in the dial's own
 * coordinates, and read back bounds, cursor, pixels and the value clicked. The fixture's dial is
 * an RGauge, and TKVGaugeTwo is placed where the two differ. DragsEnded counts OnExitSizeMove,
 * which tells an ended drag from one that never began.
 */
#include "gauges/dial/Gauge.h"
#include "gauges/dial/KVGaugeTwo.h"
#include "platform/ui/Screen.h"
#include "support/Pictures.h"
#include "support/UiTest.h"
#include "support/UserInput.h"

namespace {

constexpr TRect kStart{100, 100, 420, 420};
constexpr TPoint kFace{160, 100};
constexpr TPoint kBand{48, 48};
constexpr TPoint kLeftGrip{1, 160};
constexpr TPoint kTopGrip{160, 1};
constexpr TPoint kRightGrip{319, 160};
constexpr TPoint kBottomGrip{160, 319};
// In half mode the dial ends 86 pixels below its hub at 160, so its lower grip lies just above
// 246.
constexpr TPoint kHalfBottomGrip{160, 243};

class StandAloneDialTest : public UiTest {
 protected:
  StandAloneDialTest() {
    Dial.OnExitSizeMove = [this](TObject*) { ++DragsEnded; };
  }

  RGauge& Dial = Place<RGauge>(kStart);
  int DragsEnded = 0;
};

TEST_F(StandAloneDialTest, OneDialPushesTheOtherEndAndOneHoldsBack) {
  const auto rangesOf = [](TStandAloneDial& dial) {
    dial.SetMinValue(5);
    dial.SetMaxValue(3);
    std::vector ranges{dial.GetMinimumValue(), dial.GetMaximumValue()};
    dial.SetMinValue(9);
    ranges.insert(ranges.end(), {dial.GetMinimumValue(), dial.GetMaximumValue()});
    return ranges;
  };
  // The end that yields stays 1 away from the other. RGauge keeps the newest setting, so a maximum
  // of 3 moves the minimum to 2; TKVGaugeTwo keeps the other end, so the maximum becomes 6 and a
  // later minimum of 9 is held at 5.
  EXPECT_THAT(rangesOf(Dial), testing::ElementsAre(2, 3, 9, 10));
  EXPECT_THAT(rangesOf(Place<TKVGaugeTwo>()), testing::ElementsAre(5, 6, 5, 6));
}

TEST_F(StandAloneDialTest, IsNeverSmallerThanTwentyPixels) {
  Dial.SetSize({10, -3});
  EXPECT_EQ(Dial.GetClientSize(), (TSize{20, 20}));
}

TEST_F(StandAloneDialTest, EachGripResizesItAndKeepsTheOppositeEdge) {
  const struct {
    TGaugeModeType Mode;
    TPoint Grip, By;
    TCursor Cursor;
    TPoint Position;
    int Size;
  } cases[] = {
      {gmFull, kLeftGrip, {-40, 9}, crSizeWE, {61, 81}, 360},
      {gmFull, kRightGrip, {41, 0}, crSizeWE, {101, 81}, 360},
      {gmFull, kTopGrip, {9, -40}, crSizeNS, {81, 61}, 360},
      {gmFull, kBottomGrip, {0, -40}, crSizeNS, {121, 101}, 280},
      {gmFull, kRightGrip, {-300, 0}, crSizeWE, {101, 161}, 200},
      {gmHalf, kTopGrip, {0, -50}, crSizeNS, {68, 51}, 384},
      {gmHalf, kHalfBottomGrip, {0, 50}, crSizeNS, {68, 101}, 384},
  };
  Dial.SetShowBorder(true);
  // The dial stays square, so the larger minimum, 200, holds for both sides.
  Dial.SetConstraints({.MinWidth = 50, .MinHeight = 200});
  for (const auto& drag : cases) {
    SCOPED_TRACE(&drag - cases);
    Dial.SetBoundsRect(kStart);
    Dial.SetGaugeMode(drag.Mode);
    EXPECT_EQ(Dial.Snapshot().GetPixel(drag.Grip), clWhite);
    MoveMouse(Dial, drag.Grip);
    EXPECT_EQ(Screen().GetCursor(), drag.Cursor);

    DragMouse(Dial, drag.Grip, drag.Grip + drag.By);
    // Growth across the drag is shared by both sides: 40 pixels at the left grip move the top up
    // by 20. A half dial is 0.77 of its size high, so 50 pixels more height add 64 to the size.
    EXPECT_EQ(Dial.GetBoundsRect(), TRect::At(drag.Position, {drag.Size, drag.Size}));
    EXPECT_EQ(Dial.GetTrackMode(), tmNone);
    EXPECT_EQ(std::exchange(DragsEnded, 0), 1);
  }
}

TEST_F(StandAloneDialTest, ARingOfNoRadiusDividesNothing) {
  Dial.SetGaugeMode(gmHalf);
  Dial.SetShowBorder(true);
  Dial.SetBSize(160);
  ASSERT_EQ(Dial.GetGeometry().AlarmRadius, 0);
  DragMouse(Dial, {160, 20}, {160, 10});
  // The new width is 512: the old 320 plus twice the sum of the half depth, 86, and the drag of
  // 10.
  EXPECT_EQ(Dial.GetWidth(), 2 * (86 + 10) + 320);

  Dial.SetBoundsRect(kStart);
  Dial.SetDiamAlm(0);
  DragMouse(Dial, {160, 20}, {160, 10});
  EXPECT_EQ(Dial.GetBoundsRect(), kStart);
  EXPECT_EQ(DragsEnded, 2);
}

TEST_F(StandAloneDialTest, OnlyTheBandMovesIt) {
  DragMouse(Dial, kBand, kBand + TPoint{30, 20});
  Dial.SetShowBorder(true);
  DragMouse(Dial, kFace, kFace + TPoint{30, 20});
  EXPECT_EQ(Dial.GetBoundsRect(), kStart);

  DragMouse(Dial, kBand, kBand + TPoint{30, 20});
  EXPECT_EQ(Dial.GetBoundsRect(), kStart.Offset({30, 20}));
  EXPECT_EQ(DragsEnded, 1);
}

// As on a monitor left of and above the first one.
TEST_F(StandAloneDialTest, ResolvesAHitAtNegativeScreenCoordinates) {
  Dial.SetShowBorder(true);
  // Subtracting the form's place on the screen puts the dial's corner at -600, -600 wherever the
  // form stands.
  Dial.SetBoundsRect(kStart.Offset(TPoint{-700, -700} - Form.ClientToScreen({})));
  ASSERT_LT(Dial.ClientToScreen(kBottomGrip).Y, 0);
  const struct {
    TPoint Point;
    THitTest Result;
    TCursor Cursor;
  } cases[] = {{kLeftGrip, HTCLIENT, crSizeWE},
               {kBottomGrip, HTCLIENT, crSizeNS},
               {kBand, HTCAPTION, crSizeNS},
               {kFace, HTCLIENT, crArrow}};
  for (const auto& [point, result, cursor] : cases) {
    TWMNCHitTest message{Dial.ClientToScreen(point)};
    // The band answers as a caption, the part by which a window is moved, while the grips and the
    // face answer as client area.
    Dial.Dispatch(message);
    EXPECT_EQ(message.Result, result) << point.X << ", " << point.Y;
    EXPECT_EQ(Screen().GetCursor(), cursor) << point.X << ", " << point.Y;
  }
}

TEST_F(StandAloneDialTest, AnActiveBorderShowsWhileThePointerIsOverIt) {
  Dial.SetBorderActive(true);
  Dial.SetClrCaption(clLime);
  MoveMouse(Dial, kFace);
  MoveMouse(Dial, kFace + TPoint{1, 1});
  EXPECT_EQ(Dial.Snapshot().GetPixel(kBand), clLime);
  EXPECT_TRUE(Dial.GetShowSelectRing());

  MoveMouse(Form, {5, 5});
  EXPECT_EQ(Dial.Snapshot().GetPixel(kBand), clBlack);
  EXPECT_FALSE(Dial.GetShowSelectRing());
}

TEST_F(StandAloneDialTest, ThePointerLeavesTheSecondDialsSelectRingAlone) {
  auto& second = Place<TKVGaugeTwo>({450, 100, 650, 300});
  second.SetBorderActive(true);
  MoveMouse(second, {100, 100});
  MoveMouse(second, {101, 101});
  EXPECT_TRUE(second.GetShowBorder());
  EXPECT_FALSE(second.GetShowSelectRing());

  // The pointer shows and hides only the border here; a ring switched on by the program stays on
  // after the pointer leaves.
  second.SetSelectOn(true);
  MoveMouse(Form, {5, 5});
  EXPECT_FALSE(second.GetShowBorder());
  EXPECT_EQ(second.Snapshot().GetPixel({100, 8}), clWhite);
}

TEST_F(StandAloneDialTest, AClickReadsOffTheValueAndTheNearestMinorTick) {
  Dial.SetLblValFont({.Height = 18});  // the step is then 1 in any font
  Dial.SetHiDangerArc(false);
  Dial.SetMaxValue(14);  // 20 degrees to the unit
  ASSERT_EQ(Dial.GetScale().Step.Size, 1);
  const struct {
    TPoint Point;
    double Value, Tick;
  } cases[] = {{{160, 160}, 2.5, 2.5},   {{160, 60}, 7, 7},      {{260, 160}, 11.5, 11.5},
               {{160, 260}, 0, 0},       {{170, 260}, 14, 14},   {{60, 60}, 4.75, 4.75},
               {{170, 60}, 7.286, 7.25}, {{174, 60}, 7.398, 7.5}};
  double seenByHandler = -1;
  // The handler must already find the new value, so it has to be stored before OnClick runs.
  Dial.OnClick = [&](TObject*) { seenByHandler = Dial.GetLastClickVal(); };
  for (const auto& [point, value, tick] : cases) {
    ClickMouse(Dial, point);
    // At {170, 60} the ray lies 5.71 degrees past the top, where 7 is, so the value is 7 + 5.71 /
    // 20 = 7.286. Straight below the hub lies before the scale's start and gives 0; slightly to
    // the right of that is past its end and gives 14.
    EXPECT_NEAR(seenByHandler, value, 0.001);
    EXPECT_EQ(Dial.LastClickTic, tick);
  }
}

TEST_F(StandAloneDialTest, AHandlerMayDestroyIt) {
  const auto destroy = [](TObject* sender) { static_cast<TComponent*>(sender)->Free(); };
  Dial.OnExitSizeMove = destroy;
  Dial.SetShowBorder(true);
  // The input goes through the form because the handler frees the dial during the drag; Dial must
  // not be used after this line.
  DragMouse(Form, kStart.TopLeft() + kRightGrip, {440, 260});
  Place<RGauge>(kStart).OnClick = destroy;
  ClickMouse(Form, kStart.Center());
  EXPECT_TRUE(Form.GetControls().empty());
}

}  // namespace
