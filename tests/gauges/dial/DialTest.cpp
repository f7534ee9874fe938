// What the three dials share, and where their pictures differ.
#include <cmath>

#include "gauges/dial/Gauge.h"
#include "gauges/dial/KVGauge.h"
#include "gauges/dial/KVGaugeTwo.h"
#include "platform/ui/model/ClassInfo.h"
#include "platform/ui/model/FormFile.h"
#include "support/Pictures.h"
#include "support/UiTest.h"

namespace {

// The colour at a radius, on the ray of a value.
template <class Dial>
TColor ColorAt(Dial& dial, int radius, double value) {
  return dial.Snapshot().GetPixel(
      dial.GetGeometry().PointAt(radius, dial.GetScale().Value2Angle(value)));
}

// Runs each test on all three dials, placed 320 pixels square on the fixture's form. The tests
// rely on a starting range of 0 to 8 with a danger zone, whose scale ends at 9. The size of the
// labels decides the step, so the label font is fixed before a test begins.
template <class Dial>
class AnyDialTest : public UiTest {
 protected:
  // At this size the scale's step is 1 in any font.
  AnyDialTest() {
    TFont font = Gauge.GetLabelValueFont();
    font.Height = 32;
    Gauge.SetLblValFont(font);
  }

  TColor NeedleColor() {
    // Three quarters of the way from the hub to the tail, the needle is clear of the hub's disc;
    // three pixels to the side avoid the blue line along its middle. The side is found by turning
    // the needle's angle by 90 degrees, so this works at any value.
    const TNeedleShape needle = Gauge.GetNeedle()->GetShape();
    const TPoint hub = Gauge.GetGeometry().Center;
    const TPoint aside = Gauge.GetGeometry().PointAt(3, Gauge.GetNeedle()->GetNdlAngl() + 90) - hub;
    const TPoint behindHub{(hub.X + 3 * needle.Tail.X) / 4, (hub.Y + 3 * needle.Tail.Y) / 4};
    return Gauge.Snapshot().GetPixel(behindHub + aside);
  }

  // Reads a form of one dial, 320 pixels square, with these further properties.
  static Dial& Load(TForm& form, const AnsiString& properties) {
    // The class is registered first so that ReadForm can build the dial from its name. The
    // properties follow a comma in the JSON text, so they may not be empty, and the cast throws
    // std::bad_cast if the component found is no such dial.
    RegisterClass(Dial::Class());
    ReadForm(form,
             R"({"class": "TForm", "children": [{"name": "Dial", "class": ")" + Dial::Class().Name +
                 R"(", "properties": {"Width": 320, "Height": 320, )" + properties + "}}]}",
             "Dial.json");
    return dynamic_cast<Dial&>(*form.FindComponent("Dial"));
  }

  Dial& Gauge = Place<Dial>({0, 0, 320, 320});
};

using Dials = testing::Types<TKVGauge, RGauge, TKVGaugeTwo>;
TYPED_TEST_SUITE(AnyDialTest, Dials);

TYPED_TEST(AnyDialTest, KeepsValueMarkerAndDiametersInRange) {
  auto& dial = this->Gauge;
  // 100 lies past everything: the value stops at 9, the end of the danger zone, but the marker at
  // 8, the maximum. -5 brings both to 0.
  for (const auto& [given, value, marker] : {std::array{100.0, 9.0, 8.0}, {-5, 0, 0}}) {
    dial.SetValue(given);
    dial.SetMrkerVal(given);
    EXPECT_EQ(dial.GetDisplayValue(), value);
    EXPECT_EQ(dial.GetDigitalDisplay()->GetDispVal(), value);
    EXPECT_EQ(dial.GetMarkerValue(), marker);
  }
  dial.SetDiamMax(3);
  dial.SetDiamAlm(-1);
  EXPECT_EQ(dial.GetSizeOutDiameter(), 2);
  EXPECT_EQ(dial.GetSizeAlarmRing(), 0);
}

TYPED_TEST(AnyDialTest, AveragesWithZerosAtFirstAndSkipsNaN) {
  auto& dial = this->Gauge;
  dial.UseAveraging = true;
  dial.SetAveraging(4);
  // 21 is out of range and leaves the window at 4.
  dial.SetAveraging(21);
  std::vector<double> shown;
  for (double raw : {8.0, 8.0, double{NAN}, 8.0, 8.0, 0.0}) {
    dial.SetValue(raw);
    shown.push_back(dial.GetDisplayValue());
  }
  // With a window of 4 the first 8 counts as 8 / 4 = 2. NaN neither enters the history nor changes
  // the display, so 4 stands twice. The last value pushes out the oldest 8: 24 / 4 = 6.
  EXPECT_THAT(shown, testing::ElementsAre(2, 4, 4, 6, 8, 6));
}

TYPED_TEST(AnyDialTest, ColoursTheNeedleByItsZone) {
  auto& dial = this->Gauge;
  EXPECT_EQ(this->NeedleColor(), clWhite);
  dial.SetValue((dial.GetHiCautionBegin() + 8) / 2);
  EXPECT_EQ(this->NeedleColor(), RGB(255, 255, 128));
  dial.SetValue(8);
  EXPECT_EQ(this->NeedleColor(), clYellow);
  dial.SetValue(8.5);
  EXPECT_EQ(this->NeedleColor(), clRed);
  dial.SetAutoNdlChg(false);
  EXPECT_EQ(this->NeedleColor(), clWhite);
}

// Where the scale reaches well below a narrow range, its caution share would too.
TYPED_TEST(AnyDialTest, KeepsTheNeedlesOwnColourAtTheMinimum) {
  auto& dial = this->Gauge;
  const std::tuple<double, double, bool> cases[] = {
      {0.001, 0.0011, false}, {0.001, 0.002, false}, {99.99, 99.9901, true}, {0, 0.0005, false}};
  for (const auto& [minimum, maximum, withDangerZone] : cases) {
    SCOPED_TRACE(testing::Message() << minimum << " to " << maximum << ", " << withDangerZone);
    dial.SetHiDangerArc(withDangerZone);
    // The maximum is set twice because the dials do not take a maximum below the old minimum
    // alike. Going from 99.99 to 0, TKVGaugeTwo keeps its minimum and takes 100.99 as the maximum;
    // once the minimum is 0, the second call gives it 0.0005.
    dial.SetMaxValue(maximum);
    dial.SetMinValue(minimum);
    dial.SetMaxValue(maximum);
    dial.SetValue(minimum);
    EXPECT_EQ(this->NeedleColor(), clWhite);
    dial.SetValue(maximum);
    EXPECT_EQ(this->NeedleColor(), clYellow);
  }
}

TYPED_TEST(AnyDialTest, RestsTheNeedleAtTheEndOfAScaleThatShrank) {
  auto& dial = this->Gauge;
  dial.SetMaxValue(100);
  dial.SetValue(90);
  dial.SetMaxValue(8);
  // The full sweep ends at 320 degrees, and the old value of 90 must not turn the needle past it.
  EXPECT_EQ(dial.GetNeedle()->GetNdlAngl(), 320);
}

// A marker set on a wider range stays where it was set, and shows at the maximum meanwhile.
TYPED_TEST(AnyDialTest, DrawsAMarkerThatTheRangeShrankPastAtTheMaximum) {
  auto& shrunk = this->Gauge;
  shrunk.SetMrkerOn(true);
  shrunk.SetMaxValue(100);
  shrunk.SetMrkerVal(90);
  shrunk.SetMaxValue(8);
  auto& atMaximum = this->template Place<TypeParam>({0, 0, 320, 320});
  // Both dials need the same label font, since the fixture sets one only on its own dial and the
  // font decides the scale's step.
  atMaximum.SetLblValFont(shrunk.GetLabelValueFont());
  atMaximum.SetMrkerOn(true);
  atMaximum.SetMrkerVal(8);
  EXPECT_EQ(shrunk.GetMarkerValue(), 90);
  EXPECT_TRUE(shrunk.Snapshot() == atMaximum.Snapshot());
}

TYPED_TEST(AnyDialTest, ShowsEachChangeAtOnceAndAsAFullDrawingWould) {
  auto& dial = this->Gauge;
  dial.SetMrkerOn(false);
  // The changes add up and depend on their order: the marker must be on before its value and
  // colour show, and the colour of the alarm switched off is tried before the alarm goes on.
  const std::function<void()> changes[] = {
      [&] { dial.SetValue(2); },
      [&] { dial.SetMrkerOn(true); },
      [&] { dial.SetMrkerVal(3); },
      [&] { dial.SetClrMrker(clFuchsia); },
      [&] { dial.SetClrAlmOf(clOlive); },
      [&] { dial.SetDiamSel(0.9); },
      [&] { dial.SetAlarmOn(true); },
      [&] { dial.SetClrAlmOn(clLime); },
      [&] { dial.SetClrVlTic(clAqua); },
      [&] { dial.SetClrHiDgr(clPurple); },
      [&] { dial.SetUpperTitle("RPM"); },
      [&] { dial.GetNeedle()->Setlength(0.6); },
      [&] { dial.GetNeedle()->Sethubsize(0.2); },
      [&] { dial.GetDigitalDisplay()->SetDigitClr(clRed); },
      [&] { dial.SetEnable7Seg(false); },
  };
  for (const auto& change : changes) {
    SCOPED_TRACE(&change - changes);
    const TBitmap before = dial.Snapshot();
    change();
    const TBitmap after = dial.Snapshot();
    EXPECT_FALSE(after == before);
    // ReInit draws everything anew. A setter that repaints only a part must leave the very same
    // pixels, or the dial would look different after its next full drawing.
    dial.ReInit();
    EXPECT_TRUE(dial.Snapshot() == after);
  }
}

TYPED_TEST(AnyDialTest, ANewValueLeavesTheFaceAlone) {
  auto& dial = this->Gauge;
  dial.GetNeedle()->HubX = 7;  // a full drawing would put it back
  dial.SetValue(1);
  dial.SetAlarmOn(true);
  EXPECT_EQ(dial.GetNeedle()->HubX, 7);
  dial.SetMrkerOn(true);
  dial.SetMrkerVal(2);
  // On RGauge a marker change leaves the probe at 7 too; the other two draw in full and set HubX
  // back to 160, the middle of 320 pixels.
  EXPECT_EQ(dial.GetNeedle()->HubX, (std::is_same_v<TypeParam, RGauge> ? 7 : 160));
}

TYPED_TEST(AnyDialTest, DrawsNoDangerZoneOnAScaleThatEndsAtItsMaximum) {
  auto& dial = this->Gauge;
  // Otherwise a red needle could be counted as a danger zone.
  dial.SetAutoNdlChg(false);
  // The minimum goes first, since a maximum of 0 would collide with the old minimum of 0.
  dial.SetMinValue(-100);
  dial.SetMaxValue(0);
  // A tenth of a maximum of 0 adds nothing, so the scale ends at 0.
  EXPECT_EQ(CountPixels(dial.Snapshot(), clRed), 0);
}

// The danger zone then lies above the maximum, as on a positive range.
TYPED_TEST(AnyDialTest, ShowsEveryValueOfANegativeRangeAndNothingBeyondItsScale) {
  auto& dial = this->Gauge;
  dial.SetMinValue(-10);
  dial.SetMaxValue(-5);
  dial.SetValue(-5);
  EXPECT_EQ(dial.GetDisplayValue(), -5);
  EXPECT_GT(dial.GetScale().HiDangerEndVal, -5);
  EXPECT_GT(CountPixels(dial.Snapshot(), clRed), 0);

  // Six degrees past the end of the sweep, a ray from the hub outwards meets neither band if both
  // stop where the scale does.
  const double beyond = dial.GetScale().Sweep.End + 6;
  for (int radius = 10; radius < dial.GetGeometry().OutRadius; radius += 2) {
    const TColor color = dial.Snapshot().GetPixel(dial.GetGeometry().PointAt(radius, beyond));
    EXPECT_TRUE(color != clYellow && color != clRed) << radius;
  }
}

TYPED_TEST(AnyDialTest, ScalesItsFontsAndItsWindow) {
  auto& dial = this->Gauge;
  dial.SetTransparent(true);
  // The height is the tighter side and decides the dial's size, so the font falls from 32 to 16.
  dial.SetSize({500, 160 + dial.GetBorderSize()});
  EXPECT_EQ(dial.GetLabelValueFont().Height, 16);
  EXPECT_TRUE(dial.GetWindowRegion()->Contains({250, 20}));
  EXPECT_FALSE(dial.GetWindowRegion()->Contains({190, 20}));
  dial.SetTransparent(false);
  EXPECT_FALSE(dial.GetWindowRegion());
}

TYPED_TEST(AnyDialTest, ComesBackFromAFormFileAsItWas) {
  auto& dial = this->Gauge;
  dial.SetName("Dial");
  dial.SetMinValue(-300);
  dial.SetMaxValue(-20);
  dial.SetValue(-150);
  dial.SetMrkerOn(true);
  dial.SetMrkerVal(-100);
  dial.SetClrAlmOf(clOlive);
  dial.GetDigitalDisplay()->SetDigitClr(clLime);

  RegisterClass(TypeParam::Class());
  TForm form(nullptr);
  ReadForm(form, WriteForm(this->Form), "Dial.json");
  form.Show();
  auto& loaded = dynamic_cast<TypeParam&>(*form.FindComponent("Dial"));
  EXPECT_EQ(loaded.GetMaximumValue(), -20);
  // -150 and -100 lie outside the range of 0 to 8 that a new dial has, so they come back only if
  // the loaded range applies to them.
  EXPECT_EQ(loaded.GetDisplayValue(), -150);
  EXPECT_EQ(loaded.GetMarkerValue(), -100);
  EXPECT_TRUE(loaded.Snapshot() == dial.Snapshot());
}

TYPED_TEST(AnyDialTest, HasItsFormsScaleBeforeItFirstShows) {
  TForm hidden(nullptr);
  auto& dial = this->Load(hidden, R"("MinimumValue": -500, "MaximumValue": 500,
      "ShowHiDangerArc": false, "DisplayValue": 900, "MarkerValue": 900)");
  // 900 stops at the end of the scale, which depends on the step and so on the font; the marker
  // stops at the maximum itself.
  EXPECT_LT(dial.GetDisplayValue(), 900);
  EXPECT_EQ(dial.GetMarkerValue(), 500);

  dial.SetMrkerVal(-200);
  dial.SetValue(300);
  EXPECT_EQ(dial.GetMarkerValue(), -200);
  EXPECT_EQ(dial.GetDisplayValue(), 300);
}

TYPED_TEST(AnyDialTest, KeepsItsFontHeightsWhenReadIntoAFormThatShows) {
  TForm shown(nullptr);
  shown.Show();
  // A change of size scales a dial's fonts, but a height that comes from the form file must stay
  // as written.
  auto& dial = this->Load(shown, R"("BorderSize": 40, "LabelValueFont.Height": 30)");
  EXPECT_EQ(dial.GetLabelValueFont().Height, 30);
}

using DialTest = UiTest;

// Gives five radii, the ring's pen width and three text heights, in the order that the lists of
// the test below expect.
std::vector<int> MeasurementsOf(const TDial& dial) {
  const TDialGeometry& geometry = dial.GetGeometry();
  return {geometry.OutRadius,
          geometry.TickRadius,
          geometry.ArcRadius,
          geometry.MidRadius,
          geometry.AlarmRadius,
          geometry.RingPenWidth,
          dial.GetLabelValueFont().Height,
          dial.GetTitleUpperFont().Height,
          dial.GetDigitalDisplay()->GetGlyphHeight()};
}

TEST_F(DialTest, EachStartsWithItsOwnMeasurements) {
  using testing::ElementsAre;
  EXPECT_THAT(MeasurementsOf(Place<TKVGauge>()), ElementsAre(87, 80, 74, 69, 92, 1, 14, 14, 18));
  EXPECT_THAT(MeasurementsOf(Place<RGauge>()), ElementsAre(147, 135, 124, 116, 155, 1, 23, 23, 31));
  EXPECT_THAT(MeasurementsOf(Place<TKVGaugeTwo>()), ElementsAre(90, 83, 76, 71, 95, 1, 29, 14, 19));
}

TEST_F(DialTest, AHalfDialFitsTheTighterSide) {
  const struct {
    TSize Size;
    double GaugeSize;
    int HalfDepth, CenterY;
  } cases[] = {
      {{300, 120}, 155.8, 42, 77}, {{320, 200}, 259.7, 70, 129}, {{200, 300}, 200, 54, 150}};
  auto& dial = Place<RGauge>();
  dial.SetGaugeMode(gmHalf);
  // A half dial needs half its size above the hub and 0.27 of it below, 0.77 in all. In 300 by 120
  // the height is tighter: 120 / 0.77 = 155.8, with a depth of 42. In 200 by 300 the width is
  // tighter, so the size is 200 and the hub stands at mid-height, 150.
  for (const auto& [size, gaugeSize, halfDepth, centerY] : cases) {
    dial.SetSize(size);
    EXPECT_NEAR(dial.GetGeometry().GaugeSize, gaugeSize, 0.05);
    EXPECT_EQ(dial.GetGeometry().HalfDepth, halfDepth);
    EXPECT_EQ(dial.GetGeometry().Center.Y, centerY);
  }
  EXPECT_EQ(dial.GetScale().Value2Angle(0), 90);
  EXPECT_EQ(dial.GetDigitalDisplay()->GetBounds().Left, 100 - 90 + 3);
}

TEST_F(DialTest, TheEditableDialsBoxesAreSmallerThanAStandAloneOnes) {
  const auto boxesOf = [](auto& dial, TGaugeModeType mode) {
    dial.SetSize({200, 200});
    dial.SetBSize(12);
    dial.SetTransparent(true);
    dial.SetClrO_Rng(clLime);
    dial.SetGaugeMode(mode);
    // The first box is that of the lime outer ring in the picture; the second is that of the
    // window's region, which a dial has only while it is transparent.
    return std::array{BoundsOfColor(dial.Snapshot(), clLime), dial.GetWindowRegion()->GetBounds()};
  };
  using Boxes = std::array<TRect, 2>;
  EXPECT_EQ(boxesOf(Place<TKVGauge>(), gmFull), (Boxes{{{17, 17, 183, 183}, {11, 11, 189, 189}}}));
  EXPECT_EQ(boxesOf(Place<RGauge>(), gmFull), (Boxes{{{16, 16, 185, 185}, {11, 11, 191, 191}}}));
  EXPECT_EQ(boxesOf(Place<TKVGauge>(), gmHalf), (Boxes{{{17, 17, 184, 137}, {11, 11, 189, 142}}}));
  EXPECT_EQ(boxesOf(Place<RGauge>(), gmHalf), (Boxes{{{16, 16, 185, 137}, {11, 11, 191, 142}}}));
}

TEST_F(DialTest, TheCautionBandTapersIntoTheDangerBand) {
  auto& dial = Place<RGauge>({0, 0, 520, 520});  // the bands lie between the radii 191 and 204
  EXPECT_EQ(ColorAt(dial, 194, 6.4), clBlack);
  EXPECT_EQ(ColorAt(dial, 202, 7.1), clBlack);
  // The band widens from its inner edge outwards: at 7.1 it covers radius 194 but not 202, which
  // it reaches by 7.9.
  EXPECT_EQ(ColorAt(dial, 194, 7.1), clYellow);
  EXPECT_EQ(ColorAt(dial, 202, 7.9), clYellow);
  EXPECT_EQ(ColorAt(dial, 198, 8.4), clRed);
  EXPECT_EQ(ColorAt(dial, 100, 8.4), clBlack);
  EXPECT_EQ(ColorAt(dial, 198, 3), clWhite);     // a major tick
  EXPECT_EQ(ColorAt(dial, 230, 6.03), clWhite);  // the marker
  EXPECT_EQ(ColorAt(dial, 230, 6.2), clBlack);
}

// Beside a danger zone of a tenth of 20, a range of 0.007 near -20 leaves no room for a band.
TEST_F(DialTest, DrawsACautionBandOnANarrowRange) {
  const auto expectBand = [](auto& dial) {
    const std::tuple<double, double, bool> cases[] = {
        {0, 0.007, false},   {0, 0.007, true}, {-20, -19.993, false}, {3, 3.007, false},
        {99.99, 100, false}, {0, 0.01, false}, {0, 0.005, true},      {0, 0.002, false}};
    for (const auto& [minimum, maximum, withDangerZone] : cases) {
      SCOPED_TRACE(testing::Message() << dial.GetWidth() << " pixels, " << minimum << " to "
                                      << maximum << ", " << withDangerZone);
      dial.SetHiDangerArc(withDangerZone);
      dial.SetMaxValue(maximum);
      dial.SetMinValue(minimum);
      dial.SetMaxValue(maximum);
      EXPECT_GT(CountPixels(dial.Snapshot(), clYellow), 0);
    }
  };
  expectBand(Place<TKVGauge>({0, 0, 101, 101}));
  expectBand(Place<RGauge>({0, 0, 320, 320}));
}

TEST_F(DialTest, TheSecondStandAloneDialHasADangerSectorAndTurnedLabels) {
  auto& dial = Place<TKVGaugeTwo>({0, 0, 400, 400});
  EXPECT_EQ(ColorAt(dial, 60, 8.4), clRed);
  EXPECT_EQ(CountPixels(dial.Snapshot(), clYellow), 0);

  // "100" and "200" end the scale at nine and three o'clock, and so stand on end.
  dial.SetHiDangerArc(false);
  dial.SetGaugeMode(gm2Half);
  // The maximum goes first. With the maximum still 8, TKVGaugeTwo would hold a minimum of 100 back
  // below it.
  dial.SetMaxValue(200);
  dial.SetMinValue(100);
  TFont font = dial.GetLabelValueFont();
  font.Color = clLime;
  font.Height = 30;
  dial.SetLblValFont(font);
  for (const TRect& area : {TRect{0, 160, 60, 240}, TRect{340, 160, 400, 240}}) {
    const TRect label = BoundsOfColor(dial.Snapshot(), clLime, area);
    EXPECT_GT(label.Height(), 3 * label.Width() / 2);
    EXPECT_NEAR(label.Center().Y, 200, 3);
  }

  // Centred on its tick with its tops against the rim, "100" can only read upwards, and "200"
  // downwards.
  const int rim = dial.GetGeometry().OutRadius;
  // Turned on end, a label reaches in from the rim by the height of its text, so each box must lie
  // within that depth. One pixel of slack is allowed at the rim.
  const int depth = MeasureText(dial.GetLabelValueFont(), "100").Height;
  const TRect low = BoundsOfColor(dial.Snapshot(), clLime, TRect{0, 160, 60, 240});
  const TRect high = BoundsOfColor(dial.Snapshot(), clLime, TRect{340, 160, 400, 240});
  EXPECT_GE(low.Left, 200 - rim - 1);
  EXPECT_LE(low.Right, 200 - rim + depth);
  EXPECT_LE(high.Right, 200 + rim + 1);
  EXPECT_GE(high.Left, 200 + rim - depth);
}

// The sector reaches the ticks less the height of a label; the ticks move in by their label's
// height and meet from either side.
TEST_F(DialTest, TheSecondStandAloneDialPullsItsSectorAndTicksInFromItsRim) {
  auto& dial = Place<TKVGaugeTwo>({0, 0, 400, 400});
  dial.SetClrVlTic(clAqua);
  const TDialGeometry& geometry = dial.GetGeometry();
  const TFont& font = dial.GetLabelValueFont();
  // The rays below need 3 to be a major tick and 3.5 a minor one.
  ASSERT_EQ(dial.GetScale().Step.Size, 1);

  const int sector = geometry.TickRadius - MeasureText(font, "XXX").Height;
  // 8.45 lies in the danger zone, just beside the minor tick at 8.5. Two pixels to either side
  // find the sector's edge.
  EXPECT_EQ(ColorAt(dial, sector - 2, 8.45), clRed);
  EXPECT_EQ(ColorAt(dial, sector + 2, 8.45), clBlack);

  const int meet = geometry.ArcRadius - MeasureText(font, "3").Height;
  const int inset = geometry.ArcRadius - meet;
  // The major tick runs inwards from the meeting radius and the minor one outwards, so the ray of
  // 3 is black beyond that radius and the ray of 3.5 is black within it.
  EXPECT_EQ(ColorAt(dial, meet - 2, 3), clAqua);
  EXPECT_EQ(ColorAt(dial, geometry.MidRadius - inset + 1, 3), clAqua);
  EXPECT_EQ(ColorAt(dial, meet + 3, 3), clBlack);
  EXPECT_EQ(ColorAt(dial, meet + 2, 3.5), clAqua);
  EXPECT_EQ(ColorAt(dial, geometry.TickRadius - inset - 1, 3.5), clAqua);
  EXPECT_EQ(ColorAt(dial, meet - 3, 3.5), clBlack);
}

}  // namespace
