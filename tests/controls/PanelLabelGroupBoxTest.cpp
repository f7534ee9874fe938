/*
 * Tests a panel, a label and a group box by their pixels. The panel and label tests pick gradients
 * whose end value equals the length in pixels, so a colour reads as a position. The group box
 * tests compare its window region with the shape it draws, and count paints to see that taking the
 * shape does not cause another.
 */
#include "controls/KVGradGroupBox.h"
#include "controls/KVGradLabel.h"
#include "controls/KVGradPanel.h"
#include "platform/ui/model/FormFile.h"
#include "support/Pictures.h"
#include "support/UiTest.h"
#include "support/UserInput.h"

namespace {

using GradPanelTest = UiTest;
using GradLabelTest = UiTest;
using GroupBoxTest = UiTest;

TEST_F(GradPanelTest, RunsItsGradientEitherWayAtAnySize) {
  auto& panel = Place<TKVGradPanel>();
  panel.SetColorFace(clBlack);
  panel.SetColorGrad(RGB(100, 0, 0));
  EXPECT_EQ(panel.Snapshot().GetPixel({20, 70}), RGB(70, 0, 0));
  panel.SetGradDir(GradDir::gHorizontal);
  EXPECT_EQ(panel.Snapshot().GetPixel({20, 70}), RGB(20, 0, 0));
  // At twice the width column 20 is a tenth of the way along, and a tenth of 100 is 10.
  panel.SetWidth(200);
  EXPECT_EQ(panel.Snapshot().GetPixel({20, 70}), RGB(10, 0, 0));
}

TEST_F(GradPanelTest, ShowsNewBevelsFromTheNextColourOn) {
  auto& panel = Place<TKVGradPanel>();
  panel.SetColorLight(clRed);
  panel.SetBevelOuter(bvLowered);
  // The new bevel alone changes nothing yet: the corner keeps the light colour of a raised edge
  // until the next colour is set.
  EXPECT_EQ(panel.Snapshot().GetPixel({0, 0}), clRed);
  panel.SetColorDark(clBlue);
  EXPECT_EQ(panel.Snapshot().GetPixel({0, 0}), clBlue);
}

TEST_F(GradPanelTest, ShowsTheBevelsOfItsFormFile) {
  auto& panel = Place<TKVGradPanel>();
  // The bevel comes after the colour here, yet both must show once the form is read.
  ReadForm(panel, R"({"class": "TKVGradPanel",
                      "properties": {"ColorDark": "clBlue", "BevelOuter": "bvLowered"}})",
           "panel.json");
  EXPECT_EQ(panel.Snapshot().GetPixel({0, 0}), clBlue);
}

TEST_F(GradLabelTest, ShowsItsStripOnceItIsNotTransparent) {
  auto& label = Place<TKVGradLabel>();
  label.SetColorFace(clBlack);
  label.SetColorGrad(RGB(75, 0, 0));
  EXPECT_EQ(label.Snapshot().GetPixel({30, 7}), clWhite);
  label.SetTransparent(false);
  EXPECT_EQ(label.Snapshot().GetPixel({30, 7}), RGB(30, 0, 0));
}

TEST_F(GradLabelTest, AlignsOneLineInTheMiddleOfItsHeight) {
  auto& label = Place<TKVGradLabel>();
  // Must come before the size, or the label would fit itself to its caption.
  label.SetAutoSize(false);
  label.SetSize({200, 60});
  label.SetCaption("H&H");
  const int width = MeasureText(label.GetFont(), "H&H").Width;
  for (const auto& [alignment, left] : {std::pair{taLeftJustify, 0},
                                        {taCenter, (200 - width) / 2},
                                        {taRightJustify, 200 - width}}) {
    label.SetAlignment(alignment);
    const TRect ink = BoundsOfInk(label.Snapshot(), clWhite);
    EXPECT_NEAR(ink.Left, left, 2);
    EXPECT_NEAR(ink.Right, left + width, 2);
    EXPECT_NEAR(ink.Center().Y, 30, 2);
  }
}

TEST_F(GroupBoxTest, IsCutToItsTabAndItsBody) {
  auto& box = Place<TKVGradGroupBox>();
  box.SetCaption("Fuel");
  box.SetBoarderColor(clRed);
  box.SetCaptionBoarderColor(clBlue);
  const TSize text = MeasureText(box.GetFont(), "Fuel");
  // The tab starts at x = 5 and is 10 wider than the text; the body starts at y = 5, so the tab
  // reaches down into it.
  const TRect tab{5, 0, text.Width + 15, text.Height};
  const TRect body{0, 5, 200, 200};

  const TBitmap picture = box.Snapshot();
  EXPECT_EQ(BoundsOfColor(picture, clBlue), tab);
  EXPECT_EQ(BoundsOfColor(picture, clRed), body);
  EXPECT_EQ(box.GetWindowRegion(), TRegion(tab) | TRegion(body));

  std::vector<TObject*> clicked;
  Form.OnClick = box.OnClick = [&](TObject* sender) { clicked.push_back(sender); };
  // This point is above the body and right of the tab, outside the region, so the click falls
  // through to the form.
  ClickMouse(box, {150, 2});
  ClickMouse(box, {8, 2});
  EXPECT_EQ(clicked, (std::vector<TObject*>{&Form, &box}));
}

TEST_F(GroupBoxTest, KeepsItsTabWhenTooLowForABodyAndItsShapeWithoutAWidth) {
  auto& box = Place<TKVGradGroupBox>({0, 0, 100, 3});
  box.Update();
  // The body would start at 5, beyond a height of 3, so only the tab is left, from 5 to 15 for an
  // empty caption. A width of zero then keeps that last shape.
  const TRegion emptyTab(TRect{5, 0, 15, MeasureText(box.GetFont(), "").Height});
  EXPECT_EQ(box.GetWindowRegion(), emptyTab);
  box.SetSize({0, 100});
  box.Update();
  EXPECT_EQ(box.GetWindowRegion(), emptyTab);
}

class CountingGroupBox : public TKVGradGroupBox {
 public:
  using TKVGradGroupBox::TKVGradGroupBox;

  int Paints = 0;

 protected:
  void Paint() override {
    ++Paints;
    TKVGradGroupBox::Paint();
  }
};

TEST_F(GroupBoxTest, DoesNotRepaintBecauseItTookItsShape) {
  auto& box = Place<CountingGroupBox>();
  // Changing a window's region can make it paint again, so ten rounds give a loop of paints time
  // to show.
  for (int round = 0; round < 10; ++round) Application().ProcessMessages();
  EXPECT_EQ(box.Paints, 1);
}

}  // namespace
