/*
 * Drives a bitmap button with simulated mouse input and tells its state by the colour that reaches
 * the form's snapshot. The fixture gives the resting, pressed and hovered looks squares that
 * differ in colour or size, counts clicks and parks the mouse outside. The tests then move through
 * the states from that resting start.
 */
#include "controls/KVBmpButton.h"
#include "support/Pictures.h"
#include "support/PublishedProperties.h"
#include "support/UiTest.h"
#include "support/UserInput.h"

namespace {

constexpr TPoint kOrigin{20, 20};
constexpr TPoint kInside{9, 9};
constexpr TPoint kOutside{60, 9};

// A square of that colour on a transparent ground.
TBitmap Glyph(TColor color, int margin) {
  TBitmap glyph({19, 19});
  glyph.GetCanvas()->Brush = TBrush(color);
  // A margin of 2 leaves {2, 2, 17, 17} and one of 6 leaves {6, 6, 13, 13}, so {3, 3} is coloured
  // when resting or hovered but transparent when pressed.
  glyph.GetCanvas()->FillRect(glyph.GetRect().Inflated(-margin, -margin));
  return glyph;
}

class BmpButtonTest : public UiTest {
 protected:
  BmpButtonTest() {
    Form.SetColor(clYellow);
    Button.SetGlyphUp(Glyph(clGreen, 2));
    Button.SetGlyphDown(Glyph(clRed, 6));
    Button.SetGlyphOver(Glyph(clBlue, 2));
    Button.OnClick = [this](TObject*) { ++Clicks; };
    MoveMouse(Button, kOutside);
  }

  // Reading the form lets the parent's yellow show through, and still works once the button is
  // destroyed.
  TColor Shown(TPoint point = kInside) { return Form.Snapshot().GetPixel(kOrigin + point); }

  TKVBmpButton& Button = Place<TKVBmpButton>(TRect::At(kOrigin, {25, 25}));
  int Clicks = 0;
};

TEST_F(BmpButtonTest, ShowsAGlyphForEachStateOverItsParent) {
  EXPECT_EQ(Shown(), clGreen);
  EXPECT_EQ(Shown({0, 0}), clYellow);
  MoveMouse(Button, kInside);
  EXPECT_EQ(Shown({3, 3}), clBlue);
  PressMouse(Button, kInside);
  EXPECT_EQ(Shown(), clRed);
  EXPECT_EQ(Shown({3, 3}), clYellow) << "the larger glyph must not stay behind";
  ReleaseMouse(Button, kInside);
  EXPECT_EQ(Shown(), clBlue);
  EXPECT_EQ(Clicks, 1);

  Button.SetEnabled(false);
  EXPECT_EQ(Shown(), clGreen);
  ClickMouse(Button, kInside);
  EXPECT_EQ(Clicks, 1);
}

TEST_F(BmpButtonTest, ClicksWhereTheButtonComesUp) {
  DragMouse(Button, kInside, kOutside);
  EXPECT_EQ(Shown(), clGreen);
  EXPECT_EQ(Clicks, 0);

  // Without capture the form, where this press lands, does not hold on to the mouse, so the
  // release reaches the button and clicks it with no press of its own.
  Form.ControlStyle.Exclude(csCaptureMouse);
  DragMouse(Button, kOutside, kInside);
  EXPECT_EQ(Clicks, 1);
}

TEST_F(BmpButtonTest, TakesTheSizeOfItsRestingGlyphOnly) {
  EXPECT_EQ(Button.GetClientSize(), (TSize{19, 19}));
  // None of these may resize it: a hover glyph, an empty resting glyph, or a resting glyph set
  // while AutoSize is off.
  Button.SetGlyphOver(TBitmap({30, 30}));
  Button.SetGlyphUp(TBitmap());
  Button.AutoSize = false;
  Button.SetGlyphUp(TBitmap({40, 40}));
  EXPECT_EQ(Button.GetClientSize(), (TSize{19, 19}));
}

TEST_F(BmpButtonTest, DrawsAFrameForAMissingGlyph) {
  Button.SetGlyphDown(TBitmap());
  PressMouse(Button, kInside);
  EXPECT_EQ(Shown({0, 0}), clBlack);
  EXPECT_EQ(Shown({18, 18}), clBlack);
  EXPECT_EQ(Shown(), clYellow);
  ReleaseMouse(Button, kInside);
}

TEST_F(BmpButtonTest, MayBeDestroyedByItsClick) {
  Button.OnClick = [&](TObject*) { Button.Free(); };
  ClickMouse(Form, kOrigin + kInside);
  EXPECT_EQ(Shown(), clYellow);
}

TEST_F(BmpButtonTest, SurvivesHostileValuesAndAFormFile) {
  ExpectSurvivesHostileValues(TKVBmpButton::Class());
  ExpectSurvivesFormFile(TKVBmpButton::Class());
}

}  // namespace
