/*
 * Checks what the editable dial adds to the shared behaviour: a window region that takes in its
 * grips while selected, an alarm reached through the base class, and copying. Each test starts
 * from a fresh 200 pixel square dial on the fixture's form. The form makes copies from that dial,
 * and pictures or getters then show what came along.
 */
#include "gauges/dial/KVGauge.h"
#include "support/Pictures.h"
#include "support/UiTest.h"

namespace {

class KVGaugeTest : public UiTest {
 protected:
  TKVGauge& Dial = Place<TKVGauge>({30, 40, 230, 240});
};

TEST_F(KVGaugeTest, ItsWindowIsTheDiscAndTheGripsWhileSelected) {
  const TPoint grip{4, 4};
  const TPoint bodyCorner{15, 15};
  EXPECT_FALSE(Dial.GetWindowRegion()->Contains(grip));

  Dial.SetSelected(true);
  EXPECT_TRUE(Dial.GetWindowRegion()->Contains(grip));
  EXPECT_TRUE(Dial.GetWindowRegion()->Contains({100, 100}));
  EXPECT_FALSE(Dial.GetWindowRegion()->Contains(bodyCorner));
  EXPECT_EQ(Dial.Snapshot().GetPixel(grip), clRed);

  Dial.SetTransparent(false);
  Dial.SetClrBkgnd(clMaroon);
  EXPECT_EQ(Dial.Snapshot().GetPixel(bodyCorner), clMaroon);
}

TEST_F(KVGaugeTest, RaisesItsAlarmThroughTheBaseGauge) {
  TKVMainGauge& gauge = Dial;
  const TPoint ring{100, 10};
  EXPECT_EQ(Dial.Snapshot().GetPixel(ring), clWhite);
  gauge.SetAlarmOn(true);
  EXPECT_TRUE(gauge.GetShowAlarmRing());
  EXPECT_EQ(Dial.Snapshot().GetPixel(ring), clRed);
}

TEST_F(KVGaugeTest, ACopyLooksAndAveragesLikeItsSource) {
  Dial.SetMaxValue(200);
  Dial.SetLowerTitle("km/h");
  Dial.SetClrLblBk(clNavy);
  Dial.SetDiamArc(0.82);
  Dial.SetMrkerOn(true);
  Dial.GetDigitalDisplay()->SetFFracHeight(0.15);
  Dial.UseAveraging = true;
  Dial.SetAveraging(2);
  Dial.SetValue(100);

  TKVGauge& copy = *Form.Create<TKVGauge>(Dial);
  EXPECT_EQ(copy.GetParent(), &Form);
  EXPECT_EQ(copy.GetBoundsRect(), Dial.GetBoundsRect());
  EXPECT_TRUE(copy.Snapshot() == Dial.Snapshot());

  copy.SetValue(140);
  // The copy takes the history along, where 100 is the newest entry: (100 + 140) / 2. The source
  // shows 50, the mean of 100 and a starting zero, and keeps it.
  EXPECT_EQ(copy.GetDisplayValue(), 120);
  EXPECT_EQ(Dial.GetDisplayValue(), 50);
}

TEST_F(KVGaugeTest, ACopyLeavesOutModeTitleFontsAndTheNeedlesLook) {
  Dial.SetGaugeMode(gmHalf);
  Dial.SetSelected(true);
  Dial.SetTtlUprFont({.Name = "Courier", .Height = 30});
  Dial.GetNeedle()->SetNdlClr(clLime);

  const TKVGauge& copy = *Form.Create<TKVGauge>(Dial);
  EXPECT_EQ(copy.GetMode(), gmFull);
  // The copied scale still has the half sweep, which starts at 90 degrees, although the mode reads
  // full.
  EXPECT_EQ(copy.GetScale().Value2Angle(0), 90);
  EXPECT_FALSE(copy.GetSelected());
  // The height comes from the title's font, but the name from the label font.
  EXPECT_EQ(copy.GetTitleUpperFont().Name, Dial.GetLabelValueFont().Name);
  EXPECT_EQ(copy.GetTitleUpperFont().Height, 30);
  EXPECT_EQ(copy.GetNeedle()->GetColor(), clWhite);
}

}  // namespace
