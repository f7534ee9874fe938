#include "gauges/dial/Gauge.h"
#include "support/Desktop.h"
#include "support/UiTest.h"

namespace {

// The band is part of the window's shape only while it shows, so here the window system has to
// follow a shape that changes under the pointer.
TEST(DialOnDesktop, ATransparentDialIsClickedMovedAndResized) {
  const MessageBoxes none;
  TForm form(nullptr);
  form.SetSize({700, 600});
  RGauge& dial = *form.Create<RGauge>();
  dial.SetParent(&form);
  dial.SetBounds(100, 100, 320, 320);
  dial.SetTransparent(true);
  dial.SetBorderActive(true);
  dial.SetHiDangerArc(false);
  int dragsEnded = 0;
  dial.OnExitSizeMove = [&](TObject*) { ++dragsEnded; };
  ShowOnDesktop(form);

  DesktopClick(dial, {160, 60});
  ASSERT_TRUE(WaitUntil([&] { return dial.GetLastClickVal() == 4 && dial.GetShowBorder(); }));

  DesktopDrag(dial, {48, 48}, {98, 78});
  ASSERT_TRUE(WaitUntil([&] { return dragsEnded == 1; }));
  EXPECT_EQ(dial.GetBoundsRect(), (TRect{150, 130, 470, 450}));

  DesktopDrag(dial, {319, 160}, {379, 160});
  ASSERT_TRUE(WaitUntil([&] { return dragsEnded == 2; }));
  EXPECT_EQ(dial.GetBoundsRect(), (TRect{151, 101, 531, 481}));

  Xdotool(PointerTo(form, {5, 5}));
  EXPECT_TRUE(WaitUntil([&] { return !dial.GetShowBorder(); }));
}

}  // namespace
