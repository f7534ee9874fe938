/*
 * Checks that a form cut to an ellipse is shaped for the screen and the pointer alike, with a
 * yellow form behind it to show through and to count the clicks that pass the cut corners.
 */
#include "platform/core/Text.h"
#include "platform/widgets/Panel.h"
#include "support/Desktop.h"
#include "support/Pictures.h"
#include "support/UiTest.h"

namespace {

class TRoundForm : public TForm {
 public:
  TRoundForm() : TForm(nullptr) {
    BorderStyle = bsNone;
    SetBounds(300, 200, 300, 300);
    SetColor(clTeal);
    // Cut after SetBounds, because the ellipse is fitted to the client area of that moment.
    SetWindowRegion(TRegion::Ellipse(GetClientRect()));
  }

  int MovesEnded = 0;

 protected:
  // The whole form answers as a title bar, so the window system drags it from any point of its
  // own; the child still gets its clicks.
  void WMNCHitTest(TWMNCHitTest& message) override { message.Result = HTCAPTION; }
  void WMExitSizeMove() override { ++MovesEnded; }
};

TEST(ShapedForm, IsCutClickedAndDragged) {
  const MessageBoxes none;
  TForm behind(nullptr);
  behind.SetBounds(200, 100, 700, 600);
  behind.SetColor(clYellow);
  int clicksBehind = 0;
  behind.OnClick = [&](TObject*) { ++clicksBehind; };
  ShowOnDesktop(behind);

  TRoundForm form;
  TPanel child(&form);
  child.SetBounds(100, 120, 100, 40);
  child.SetColor(clRed);
  child.SetParent(&form);
  int clicks = 0;
  child.OnClick = [&](TObject*) { ++clicks; };
  ShowOnDesktop(form);

  const auto shownAt = [&](TPoint point) {
    return DesktopPicture(form.GetBoundsRect()).GetPixel(point);
  };
  EXPECT_EQ(shownAt({150, 40}), clTeal);
  EXPECT_EQ(shownAt({110, 130}), clRed);
  // (5, 5) is 145 from the centre both ways, about 205 in all and beyond the radius of 150, so the
  // form behind shows.
  EXPECT_EQ(shownAt({5, 5}), clYellow);

  DesktopClick(child, {50, 20});
  EXPECT_TRUE(WaitUntil([&] { return clicks == 1; }));

  // A move by (120, 70) takes the corner from (300, 200) to (420, 270), which the window system
  // and the form must both report.
  DesktopDrag(form, {150, 40}, {270, 110});
  EXPECT_TRUE(WaitUntil([&] { return form.MovesEnded == 1; }));
  EXPECT_THAT(Xdotool("getactivewindow getwindowgeometry"), testing::HasSubstr("420,270"));
  EXPECT_EQ(form.GetBoundsRect(), (TRect{420, 270, 720, 570}));

  DesktopClick(form, {5, 5});
  EXPECT_TRUE(WaitUntil([&] { return clicksBehind == 1; }));
  EXPECT_EQ(clicks, 1);
}

}  // namespace
