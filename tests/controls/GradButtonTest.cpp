/*
 * Tests a gradient button by reading its own painted surface after mouse, keyboard and property
 * changes. Each look gets its own border colour, so the corner pixel alone tells which one is
 * showing. The fixture starts with the mouse outside and the up look painted, and counts clicks
 * unless a test replaces the handler.
 */
#include "controls/KVGradButton.h"
#include "support/Pictures.h"
#include "support/PublishedProperties.h"
#include "support/UiTest.h"
#include "support/UserInput.h"

namespace {

constexpr TColor kUp = clGreen;
constexpr TColor kDown = clRed;
constexpr TColor kOver = clBlue;
constexpr TColor kDisabled = clGray;
constexpr TPoint kInside{50, 12};
constexpr TPoint kOutside{150, 12};

class GradButtonTest : public UiTest {
 protected:
  GradButtonTest() {
    Button.SetColorUpBorder(kUp);
    Button.SetColorDownBorder(kDown);
    Button.SetColorOverBorder(kOver);
    Button.SetColorDisabledBorder(kDisabled);
    Button.OnClick = [this](TObject*) { ++Clicks; };
    MoveMouse(Button, kOutside);
    // Finishes any pending paint before a test first reads the surface.
    Button.Update();
  }

  // Reads the surface as it stands, since the button paints each change at once.
  TColor Pixel(TPoint point) const { return Button.GetSurface().GetPixel(point); }
  TColor ShownLook() const { return Pixel({0, 0}); }

  TKVGradButton& Button = Place<TKVGradButton>(TRect::At({20, 20}, {100, 25}));
  int Clicks = 0;
};

TEST_F(GradButtonTest, DrawsAGradientInsideAnOutlineAndARaisedRing) {
  Button.SetColorUpFace(clBlack);
  Button.SetColorUpGrad(RGB(25, 0, 0));
  Button.SetColorUpDark(clNavy);
  Button.SetColorUpLight(clYellow);

  EXPECT_EQ(Pixel({99, 24}), kUp);
  EXPECT_EQ(Pixel({1, 1}), clYellow);
  EXPECT_EQ(Pixel({98, 23}), clNavy);
  // The gradient spans all 25 rows, including those under the outline and the ring, so with an end
  // of 25 row y has the red value y.
  EXPECT_EQ(Pixel({50, 2}), RGB(2, 0, 0));
  EXPECT_EQ(Pixel({50, 22}), RGB(22, 0, 0));
}

TEST_F(GradButtonTest, FollowsAPressThatLeavesAndComesBack) {
  MoveMouse(Button, kInside);
  EXPECT_EQ(ShownLook(), kOver);
  PressMouse(Button, kInside);
  EXPECT_EQ(ShownLook(), kDown);
  MoveMouse(Button, kOutside);
  EXPECT_EQ(ShownLook(), kUp);
  MoveMouse(Button, kInside);
  EXPECT_EQ(ShownLook(), kDown);
  ReleaseMouse(Button, kInside);
  EXPECT_EQ(ShownLook(), kOver);
  EXPECT_EQ(Clicks, 1);

  // The leftmost column lies within the control's bounds yet counts as outside.
  MoveMouse(Button, {0, 12});
  EXPECT_EQ(ShownLook(), kUp);
}

TEST_F(GradButtonTest, IsClickedByNothingButTheLeftButtonReleasedOnIt) {
  DragMouse(Button, kInside, kOutside);
  EXPECT_EQ(ShownLook(), kUp);
  MoveMouse(Button, kInside);
  // The right button does not press, so the look stays at over.
  PressMouse(Button, kInside, mbRight);
  EXPECT_EQ(ShownLook(), kOver);
  ReleaseMouse(Button, kInside, mbRight);
  Button.SetFocus();
  PressKey(vkSpace);
  PressKey(vkReturn);
  EXPECT_EQ(Clicks, 0);
}

TEST_F(GradButtonTest, KeepsItsStateButIsNotClickedWhileDisabled) {
  Button.ModalResult = mrOk;
  MoveMouse(Button, kInside);
  Button.SetEnabled(false);
  EXPECT_EQ(ShownLook(), kDisabled);
  ClickMouse(Button, kInside);
  Button.SetFocus();
  PressKey(vkSpace);
  PressKey(vkReturn);
  MoveMouse(Button, kOutside);
  EXPECT_EQ(ShownLook(), kDisabled);
  EXPECT_EQ(Clicks, 0);
  EXPECT_EQ(Form.GetModalResult(), mrNone);

  Button.SetEnabled(true);
  // The move outside came while the button was disabled and went unnoticed, so it returns to the
  // over look it had before.
  EXPECT_EQ(ShownLook(), kOver);
}

TEST_F(GradButtonTest, DoesNotStayDownAfterAClickThatDisablesIt) {
  Button.OnClick = [&](TObject*) { Button.SetEnabled(false); };
  ClickMouse(Button, kInside);
  EXPECT_EQ(ShownLook(), kDisabled);
  Button.SetEnabled(true);
  EXPECT_EQ(ShownLook(), kOver);
  // A press that was still remembered would bring the down look back on this move, as when the
  // mouse returns during a real press.
  MoveMouse(Button, kInside + TPoint{1, 0});
  EXPECT_EQ(ShownLook(), kOver);
}

TEST_F(GradButtonTest, ShowsAColourOfAHiddenLookWhenThatLookNextShows) {
  // The click shows the down look once, so a picture kept from then would be out of date after the
  // new colour.
  ClickMouse(Button, kInside);
  Button.SetColorDownBorder(clAqua);
  EXPECT_EQ(ShownLook(), kOver);
  PressMouse(Button, kInside);
  EXPECT_EQ(ShownLook(), clAqua);
  ReleaseMouse(Button, kInside);
}

TEST_F(GradButtonTest, ShowsTheFocusUnlessDisabled) {
  constexpr TPoint kOnFocusRect{50, 3};
  Button.SetColorFocusRect(clFuchsia);
  Button.SetFocus();
  // Waits because the focus change may not be painted at once.
  ASSERT_TRUE(WaitUntil([&] { return Pixel(kOnFocusRect) == clFuchsia; }));

  Button.SetEnabled(false);
  EXPECT_TRUE(Button.Focused());
  EXPECT_NE(Pixel(kOnFocusRect), clFuchsia);

  Button.SetEnabled(true);
  Place<TKVGradButton>({20, 60, 120, 85}).SetFocus();
  EXPECT_TRUE(WaitUntil([&] { return Pixel(kOnFocusRect) != clFuchsia; }));
}

TEST_F(GradButtonTest, DrawsItsCaptionWithoutAmpersands) {
  const TBitmap blank = Button.GetSurface();
  Button.SetCaption("Fuel up");
  const TBitmap plain = Button.GetSurface();
  Button.SetCaption("&Fuel&& up");
  // Guards against the comparison below passing because neither caption was drawn.
  EXPECT_NE(plain, blank);
  EXPECT_EQ(Button.GetSurface(), plain);
}

TEST_F(GradButtonTest, LeavesNoOldCaptionOnAFaceOfOneColour) {
  // With both ends equal the face is one flat colour, and the old text goes only if that face is
  // painted again.
  Button.SetColorUpFace(clTeal);
  Button.SetColorUpGrad(clTeal);
  const TBitmap blank = Button.GetSurface();
  Button.SetCaption("Old");
  Button.SetCaption("");
  EXPECT_EQ(Pixel(kInside), clTeal);
  EXPECT_EQ(Button.GetSurface(), blank);
}

TEST_F(GradButtonTest, HandsItsModalResultToTheFormBeforeTheHandlerRuns) {
  // mrYes is neither result tried, so a handler that does not run fails the check. The second
  // round shows that mrNone is handed on as well, replacing mrOk.
  TModalResult seen = mrYes;
  Button.OnClick = [&](TObject*) { seen = Form.GetModalResult(); };
  for (TModalResult result : {mrOk, mrNone}) {
    Button.ModalResult = result;
    Button.Click();
    EXPECT_EQ(seen, result);
  }
}

TEST_F(GradButtonTest, MayBeDestroyedByItsHandlers) {
  const TWeak<TControl> button(&Button);
  // The button goes at mouse down, so the rest of the click, sent through the form, finds it gone.
  Button.OnMouseDown = [&](TObject*, TMouseButton, TShiftState, TPoint) { Button.Free(); };
  ClickMouse(Form, {70, 32});
  EXPECT_FALSE(button);
}

TEST_F(GradButtonTest, SurvivesHostileValuesAndAFormFile) {
  ExpectSurvivesHostileValues(TKVGradButton::Class());
  ExpectSurvivesFormFile(TKVGradButton::Class());
}

}  // namespace
