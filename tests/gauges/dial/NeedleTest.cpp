/*
 * Checks the shape, width and hub of both needle kinds by drawing them into a small bitmap.
 * PictureOf sets hub, reference size and angle before Draw, and the shape is read only after that,
 * since its points depend on them.
 */
#include <gtest/gtest.h>

#include "gauges/dial/Needle.h"
#include "support/Pictures.h"

namespace {

// A red needle at twelve o'clock, in the middle of a picture of 200 by 200.
TBitmap PictureOf(TNeedle& needle) {
  needle.HubX = needle.HubY = 100;
  needle.RefSize = 200;
  needle.SetNdlAngl(180);
  TBitmap picture({200, 200});
  needle.Draw(&picture, clRed);
  return picture;
}

TEST(Needle, RunsFromItsPointToANotchedTail) {
  TNeedle needle;
  const TBitmap picture = PictureOf(needle);
  const TNeedleShape shape = needle.GetShape();
  EXPECT_EQ(shape.Point, (TPoint{100, 25}));
  EXPECT_EQ(shape.Tail, (TPoint{100, 121}));
  EXPECT_EQ(shape.LeftCorner, (TPoint{96, 125}));
  EXPECT_EQ(shape.RightCorner, (TPoint{104, 125}));
  // At the hub's height a blue line runs down the middle of the red body, which ends less than six
  // pixels out.
  EXPECT_EQ(picture.GetPixel({100, 100}), clBlue);
  EXPECT_EQ(picture.GetPixel({102, 100}), clRed);
  EXPECT_EQ(picture.GetPixel({106, 100}), clWhite);
}

TEST(Needle, OfNoWidthIsALineAndNotADisc) {
  TNeedle needle;
  needle.Setwidth(0);
  EXPECT_EQ(BoundsOfInk(PictureOf(needle), clWhite), (TRect{100, 25, 101, 125}));
}

TEST(Needle, OnlyTheSecondKindLiesUnderItsHub) {
  TNeedle first;
  EXPECT_EQ(CountPixels(PictureOf(first), clSilver), 0);

  TNeedleTwo second;
  const TBitmap picture = PictureOf(second);
  EXPECT_EQ(BoundsOfColor(picture, clSilver), (TRect{90, 90, 111, 111}));
  // The hub's disc covers the middle line that the first kind shows here.
  EXPECT_EQ(picture.GetPixel({100, 100}), clSilver);
}

}  // namespace
