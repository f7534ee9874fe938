/*
 * Tests the main window as an object on the screen: its picture and outline, moving it by its
 * surface, and its close button. Simulated mouse events drive the form, and the results are
 * compared as regions, bounds and bitmaps.
 */
#include "UtilityBench.h"
#include "support/Pictures.h"

namespace {

using Window = UtilityBench;

TEST_F(Window, ShowsItsSkinInAShapeThatHoldsEveryControl) {
  ASSERT_TRUE(Form.GetWindowRegion());
  const TRegion shape = *Form.GetWindowRegion();
  EXPECT_EQ(shape.GetBounds(), (TRect{0, 0, 448, 409}));
  EXPECT_FALSE(shape.Contains({3, 3}));
  for (const TControl* control : Form.GetControls()) {
    // The difference is the part of the control that sticks out of the shape, so it must be empty.
    EXPECT_EQ(TRegion(control->GetBoundsRect()) - shape, TRegion()) << control->GetName();
  }

  TBitmap skin;
  skin.LoadFromResourceName("MASKIMAGE");
  TBitmap face = Form.GetSurface();
  face.SetSize({448, 409});
  EXPECT_TRUE(face == skin);
}

TEST_F(Window, GetsItsShapeBackAfterAResizeAndKeepsItUnderTheMouse) {
  const std::optional<TRegion> shape = Form.GetWindowRegion();
  Form.SetWindowRegion(std::nullopt);
  Form.SetSize({500, 450});
  Form.Repaint();
  EXPECT_EQ(Form.GetWindowRegion(), shape);

  MoveMouse(Form, {300, 0});
  Form.TimerWindow->OnTimer(Form.TimerWindow);
  EXPECT_EQ(Form.GetWindowRegion(), shape);
}

TEST_F(Window, IsDraggedByAnythingButItsButtons) {
  // The last grip, {3, 3}, is within the form's bounds but outside its shape, so a drag from there
  // must leave the window in place.
  const struct {
    TControl* Control;
    TPoint Grip;
    bool Drags;
  } cases[] = {{&Form, {200, 300}, true},
               {Form.LabelDeviceStatus, {100, 8}, true},
               {Form.MainButton, {100, 15}, false},
               {&Form, {440, 370}, true},
               {&Form, {3, 3}, false}};
  constexpr TPoint kBy{-12, 30};

  for (const auto& [control, grip, drags] : cases) {
    const TRect before = Form.GetBoundsRect();
    DragMouse(*control, grip, grip + kBy);
    EXPECT_EQ(Form.GetBoundsRect(), drags ? before.Offset(kBy) : before) << control->GetName();
  }
}

TEST_F(Window, TheCloseButtonHasThreeLooksAndCloses) {
  const TBitmap up = Form.Snapshot();
  MoveMouse(*Form.BmpButton, {9, 9});
  const TBitmap over = Form.Snapshot();
  PressMouse(*Form.BmpButton, {9, 9});
  const TBitmap down = Form.Snapshot();
  // All three pairs are needed, since two differences would still allow the third pair to be
  // equal.
  EXPECT_FALSE(up == over || over == down || down == up);
  // The press alone must not close the window; the release does.
  EXPECT_TRUE(Form.GetVisible());

  ReleaseMouse(*Form.BmpButton, {9, 9});
  EXPECT_FALSE(Form.GetVisible());
}

}  // namespace
