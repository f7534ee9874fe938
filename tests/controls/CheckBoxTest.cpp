/*
 * Tests a check box on a yellow form, through its setters, simulated clicks and the pixels it
 * draws. Expected positions are fixed numbers for a control of 120 by 25 at the form's origin.
 * Yellow marks what the control leaves unpainted.
 */
#include "controls/KVGradCheckBox.h"
#include "support/Pictures.h"
#include "support/UiTest.h"
#include "support/UserInput.h"

namespace {

class CheckBoxTest : public UiTest {
 protected:
  CheckBoxTest() { Form.SetColor(clYellow); }

  TKVGradCheckBox& Box = Place<TKVGradCheckBox>();
};

// Grayed counts as checked, so setting Checked to true leaves it grayed, while false clears it.
TEST_F(CheckBoxTest, KeepsCheckedAndStateInLine) {
  Box.SetState(cbChecked);
  EXPECT_TRUE(Box.GetChecked());
  Box.SetState(cbGrayed);
  Box.SetChecked(true);
  EXPECT_TRUE(Box.GetChecked());
  EXPECT_EQ(Box.GetState(), cbGrayed);
  Box.SetChecked(false);
  EXPECT_EQ(Box.GetState(), cbUnchecked);
}

TEST_F(CheckBoxTest, TogglesBeforeOnClickUnlessGrayed) {
  std::vector<CheckBoxState> seen;
  // Recording the state inside the handler proves that the toggle comes first; a grayed box fires
  // too but stays grayed.
  Box.OnClick = [&](TObject*) { seen.push_back(Box.GetState()); };
  ClickMouse(Box, {60, 12});
  ClickMouse(Box, {60, 12});
  Box.SetState(cbGrayed);
  ClickMouse(Box, {60, 12});
  EXPECT_EQ(seen, (std::vector{cbChecked, cbUnchecked, cbGrayed}));
}

TEST_F(CheckBoxTest, DrawsItsBoxAndCaptionOnEitherSide) {
  Box.SetCaption("MM");
  TBitmap picture = Form.Snapshot();
  EXPECT_EQ(BoundsOfColor(picture, clWhite), (TRect{6, 6, 19, 19}));
  EXPECT_NEAR(BoundsOfInk(picture, clYellow, TRect{20, 0, 120, 25}).Left, 25, 2);

  Box.SetLayout(cbRight);
  picture = Form.Snapshot();
  // This layout mirrors the other in a width of 120: 120 - 19 = 101 and 120 - 6 = 114.
  EXPECT_EQ(BoundsOfColor(picture, clWhite), (TRect{101, 6, 114, 19}));
  EXPECT_NEAR(BoundsOfInk(picture, clYellow, TRect{0, 0, 100, 25}).Right, 95, 2);
}

TEST_F(CheckBoxTest, DrawsTheCrossInTheColourOfTheOutline) {
  Box.SetChecked(true);
  // {12, 12} is the centre of the white square, where the cross has ink; {5, 12} is the outline
  // just left of it.
  EXPECT_EQ(Box.Snapshot().GetPixel({12, 12}), clBlack);
  Box.SetState(cbGrayed);
  EXPECT_EQ(Box.Snapshot().GetPixel({12, 12}), clGray);
  EXPECT_EQ(Box.Snapshot().GetPixel({5, 12}), clGray);
}

TEST_F(CheckBoxTest, ShowsItsBackgroundOnlyWhileNotTransparent) {
  Box.SetGradKind(GradKind::gSolid);
  Box.SetColorFace(clTeal);
  Box.SetBorderKind(BorderKind::bSolid);
  Box.SetColorBorder(clRed);
  Box.SetTransparent(false);
  EXPECT_EQ(Form.Snapshot().GetPixel({60, 12}), clTeal);
  EXPECT_EQ(Form.Snapshot().GetPixel({119, 24}), clRed);

  Box.SetTransparent(true);
  EXPECT_EQ(Form.Snapshot().GetPixel({60, 12}), clYellow);
}

}  // namespace
