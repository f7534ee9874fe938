/*
 * Checks a button control by sending it mouse input and looking at its bevel, its pixels and the
 * events it raises. The fixture's handlers write their names into one list, so a test can compare
 * which events came and in what order. The bevel follows the pointer and the press, while the
 * style decides whether a release clicks, toggles, opens a menu or ends a drag. The last tests
 * leave the mouse aside and check painting: caption angles, the hatch of a disabled face and
 * output on a foreign canvas.
 */
#include <set>

#include "rungraph/PanelButton.h"
#include "support/Pictures.h"
#include "support/PublishedProperties.h"
#include "support/UiTest.h"
#include "support/UserInput.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PanelButtonTest : public UiTest {
 protected:
  static constexpr TPoint kInside{20, 10};
  static constexpr TPoint kOutside{200, 10};

  PanelButtonTest() {
    Button.OnClick = Log("click");
    Button.OnCtrlClick = Log("ctrl click");
    Button.OnRightClick = Log("right click");
    Button.OnMove = Log("move");
    Menu.Add("Power");
  }

  // The handler keeps the pointer and not a copy of the text, so the name has to outlive it, as a
  // string literal does.
  TNotifyEvent Log(const char* event) {
    return [this, event](TObject*) { Events.emplace_back(event); };
  }

  // The press is always made inside the button; the place of the release is what varies.
  void PressAndReleaseAt(TPoint point) {
    MoveMouse(Button, kInside);
    PressMouse(Button, kInside);
    ReleaseMouse(Button, point);
  }

  TPanelButton& Button = Place<TPanelButton>({100, 100, 180, 130});
  // The form owns the menu, but as a member of the derived fixture it is destroyed before the
  // inherited form.
  TPopupMenu Menu{&Form};
  TStringList Events;
};

TEST_F(PanelButtonTest, TheBevelFollowsThePointerAndThePress) {
  Button.OnMouseEnter = Log("enter");
  Button.OnMouseExit = Log("exit");
  MoveMouse(Button, kInside);
  // The button is 80 x 30, so x = 80 and y = 30 lie one past its last pixel and still count as
  // inside; x = 81 does not.
  MoveMouse(Button, {80, 30});  // the far edges are still inside
  EXPECT_EQ(Button.GetBevelOuter(), bvRaised);
  EXPECT_EQ(Button.Snapshot().GetPixel({0, 5}), RGB(0xF0, 0xF0, 0xF0));
  MoveMouse(Button, {81, 30});
  EXPECT_EQ(Button.GetBevelOuter(), bvNone);
  EXPECT_FALSE(Button.GetMouseCapture());

  MoveMouse(Button, kInside);
  PressMouse(Button, kInside);
  EXPECT_EQ(Button.Snapshot().GetPixel({0, 5}), ColorToRGB(clBtnShadow));
  // While the button is held down, leaving it raises the bevel and coming back lowers it again.
  // Neither is reported as an exit or enter, so the list below has no entries between the second
  // "enter" and the "click".
  MoveMouse(Button, kOutside);
  EXPECT_EQ(Button.GetBevelOuter(), bvRaised);
  MoveMouse(Button, kInside);
  EXPECT_EQ(Button.GetBevelOuter(), bvLowered);
  ReleaseMouse(Button, kInside);
  EXPECT_EQ(Button.GetBevelOuter(), bvNone);
  EXPECT_THAT(Events, ElementsAre("enter", "exit", "enter", "click"));
}

TEST_F(PanelButtonTest, WhatAReleaseDoesDependsOnTheStyleAndThePlace) {
  // A plain button clicks even when released outside, whereas a check button then keeps its state
  // and stays silent. Released exactly on an edge, at x = 0 or y = 30, a check button clicks but
  // does not toggle. The pbsCodeControl style stays lowered after the click although GetDown is
  // false.
  const struct {
    TPanelButtonStyle Style;
    bool WasDown;
    TPoint At;
    size_t Clicks;
    bool IsDown;
    TBevelCut Bevel;
  } cases[] = {
      {pbsButton, false, kOutside, 1, false, bvNone},
      {pbsCheck, false, kInside, 1, true, bvLowered},
      {pbsCheck, true, kInside, 1, false, bvRaised},
      {pbsCheck, false, {0, 10}, 1, false, bvNone},
      {pbsCheck, false, {20, 30}, 1, false, bvNone},
      {pbsCheck, true, kOutside, 0, true, bvLowered},
      {pbsCodeControl, false, kInside, 1, false, bvLowered},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(&test - cases);
    Events.clear();
    Button.Style = test.Style;
    Button.SetDown(test.WasDown);
    PressAndReleaseAt(test.At);
    EXPECT_EQ(Events.size(), test.Clicks);
    EXPECT_EQ(Button.GetDown(), test.IsDown);
    EXPECT_EQ(Button.GetBevelOuter(), test.Bevel);
  }
}

TEST_F(PanelButtonTest, OnlyCtrlAloneMakesACtrlClick) {
  ClickMouse(Button, kInside, mbLeft, {ssCtrl});
  ClickMouse(Button, {60, 20}, mbLeft, {ssCtrl, ssShift});
  // Without a handler for it, a Ctrl click falls back to the ordinary click.
  Button.OnCtrlClick = nullptr;
  ClickMouse(Button, kInside, mbLeft, {ssCtrl});
  EXPECT_THAT(Events, ElementsAre("ctrl click", "click", "click"));
}

TEST_F(PanelButtonTest, DropsDownTheMenuThatTheClickHandlerHasJustGivenIt) {
  Button.Style = pbsDropDown;
  // The button has no menu until this handler runs, so the menu must be looked up after the click
  // event and not before it.
  Button.OnClick = [&](TObject*) { Button.DropdownMenu = &Menu; };
  PressAndReleaseAt(kOutside);
  EXPECT_THAT(OpenMenuCaptions(), IsEmpty());
  PressAndReleaseAt(kInside);
  EXPECT_TRUE(ChooseMenuItem("Power"));
}

TEST_F(PanelButtonTest, ARightClickOpensThePopupMenuUnlessDisabled) {
  Button.SetPopupMenu(&Menu);
  Button.SetEnabled(false);
  ClickMouse(Button, kInside, mbRight);
  EXPECT_THAT(Events, IsEmpty());

  Button.SetEnabled(true);
  ClickMouse(Button, kInside, mbRight);
  EXPECT_THAT(Events, ElementsAre("right click"));
  EXPECT_EQ(Button.GetBevelOuter(), bvNone);
  EXPECT_TRUE(ChooseMenuItem("Power"));
}

TEST_F(PanelButtonTest, ADragMovesItAndOnlyATransparentOneReportsTheMoves) {
  Button.Style = pbsDrag;
  Button.OnStartDrag = Log("start");
  Button.OnEndDrag = [&](TObject*, TObject* target, TPoint place) {
    EXPECT_EQ(target, &Form);
    EXPECT_EQ(place, Button.GetBoundsRect().TopLeft());
    Events.emplace_back("end");
  };
  // The drag goes 50 to the right and 20 down, so the corner moves from (100, 100) to (150, 120)
  // and the size stays 80 x 30.
  DragMouse(Button, kInside, kInside + TPoint{50, 20});
  EXPECT_EQ(Button.GetBoundsRect(), (TRect{150, 120, 230, 150}));
  EXPECT_THAT(Events, ElementsAre("start", "end"));

  Button.SetTransparent(true);
  DragMouse(Button, {60, 20}, {10, 20});
  EXPECT_THAT(Events, testing::Contains("move"));
}

TEST_F(PanelButtonTest, LetsGoOfTheMouseWhenDisabledOrHiddenUnderThePointer) {
  for (const auto set : {&TControl::SetEnabled, &TControl::SetVisible}) {
    // The pointer first goes back to the form, so that each round enters the button anew and takes
    // the mouse capture again.
    MoveMouse(Form, {5, 5});
    MoveMouse(Button, kInside);
    ASSERT_TRUE(Button.GetMouseCapture());
    std::invoke(set, Button, false);
    EXPECT_FALSE(Button.GetMouseCapture());
    std::invoke(set, Button, true);
    EXPECT_EQ(Button.GetBevelOuter(), bvNone);
  }
}

TEST_F(PanelButtonTest, AClickHandlerMayDestroyIt) {
  const TWeak alive(&Button);
  Button.Style = pbsCheck;
  Button.OnClick = [&](TObject*) { Button.Free(); };
  // The click goes through the form, at the button's own (20, 10), because the button no longer
  // exists when the release returns.
  ClickMouse(Form, {120, 110});
  EXPECT_FALSE(alive);
}

TEST_F(PanelButtonTest, TheCaptionIsCentredAtAnyAngle) {
  Button.SetBoundsRect({10, 10, 130, 130});
  Button.SetColor(clWhite);
  Button.SetCaption("HHHHHHHH");
  const TSize text = MeasureText(Button.GetFont(), "HHHHHHHH");
  // Angles count in tenths of a degree, so 900 is a quarter turn, and 2700 the same position as
  // -900. A quarter turn swaps the width and height of the caption.
  for (const int angle : {0, -900, 900, 2700}) {
    SCOPED_TRACE(angle);
    Button.SetOrientation(angle);
    Button.SetFont(TFont{});  // keeps the angle
    const TSize expected = angle == 0 ? text : TSize{text.Height, text.Width};
    EXPECT_NEAR(Button.CaptionWidth(), expected.Width, 1);
    EXPECT_NEAR(Button.CaptionHeight(), expected.Height, 1);

    const TRect ink = BoundsOfInk(Button.Snapshot(), clWhite);
    EXPECT_EQ(ink.Width() > ink.Height(), angle == 0);
    EXPECT_NEAR(ink.Center().X, 60, 2);
    EXPECT_NEAR(ink.Center().Y, 60, 2);
    TBitmap page({140, 140});
    Button.PaintToCanvas(page.GetCanvas());
    // PaintToCanvas places the button at its bounds, so the ink lies 10 pixels further right and
    // down than in the button's own snapshot.
    EXPECT_EQ(BoundsOfInk(page, clWhite, Button.GetBoundsRect()), ink.Offset({10, 10}));
  }
  const TBitmap whole = Button.Snapshot();
  // Half a degree more changes nothing: the picture equals the one at 2700, the last angle of the
  // loop.
  Button.SetOrientation(2705);
  EXPECT_TRUE(Button.Snapshot() == whole);
}

TEST_F(PanelButtonTest, ADisabledFaceIsHatchedAndATransparentOneIsNotPainted) {
  const auto colorsOfRow = [&] {
    const TBitmap picture = Form.Snapshot();
    std::set<TColor> colors;
    for (int x = 100; x < 180; ++x) colors.insert(picture.GetPixel({x, 110}));
    return colors;
  };
  Form.SetColor(clTeal);
  Button.SetEnabled(false);
  Button.SetColor(clGray);
  // Gray, with 128 in each channel, gets a nearly black hatch, but 127, 127, 129 gets a white one,
  // so the choice flips between these two close colours.
  EXPECT_THAT(colorsOfRow(), ElementsAre(0x0A0A0A, clGray));
  Button.SetColor(RGB(127, 127, 129));
  EXPECT_THAT(colorsOfRow(), ElementsAre(RGB(127, 127, 129), clWhite));
  Button.SetTransparent(true);
  EXPECT_THAT(colorsOfRow(), ElementsAre(clTeal));
}

TEST_F(PanelButtonTest, PaintsItselfOnAnotherCanvasAtItsBounds) {
  Button.SetCaption("Torque");
  Button.SetOrientation(900);
  Button.SetDown(true);
  TBitmap page({300, 300});
  Button.PaintToCanvas(page.GetCanvas());

  TBitmap expected({300, 300});
  expected.GetCanvas()->Draw({100, 100}, Button.Snapshot());
  EXPECT_EQ(BoundsOfInk(page, clWhite), BoundsOfInk(expected, clWhite));
  EXPECT_EQ(page.GetPixel({100, 105}), ColorToRGB(clBtnShadow));
  // Painting must not leave its own clip region on a canvas that belongs to someone else.
  EXPECT_FALSE(page.GetCanvas()->GetClipRegion());
}

TEST(PanelButtonProperties, SurviveHostileValuesAndAFormFile) {
  ExpectSurvivesHostileValues(TPanelButton::Class());
  ExpectSurvivesFormFile(TPanelButton::Class(), {"BevelOuter"});
}

}  // namespace
