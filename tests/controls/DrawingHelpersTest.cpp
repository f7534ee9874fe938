/*
 * Checks the shared drawing functions on bitmaps a few pixels wide, with no form or window. Small
 * pictures are compared whole as letter sketches, in which a dot is untouched ground, and regions
 * against ones built from rectangles. The cases dwell on corners, exclusive bounds, tolerance
 * limits and oversized arguments.
 */
#include <gtest/gtest.h>

#include <climits>

#include "controls/DrawingHelpers.h"
#include "support/Pictures.h"

namespace {

TEST(DrawingHelpers, ABevelIsFramesWhoseMixedCornersTakeTheSecondColour) {
  TBitmap bitmap(TSize{7, 6});
  // The first colour goes to the right and bottom, the second to the left and top and to the two
  // corners where both meet. The bitmap is one pixel larger each way to show drawing outside the
  // rectangle.
  const TRect inside = DrawBevel(bitmap.GetCanvas(), {0, 0, 6, 5}, 2, clRed, clBlue);
  EXPECT_EQ(SketchOf(bitmap), (Sketch{"bbbbbb.",  //
                                      "bbbbbr.",  //
                                      "bb..rr.",  //
                                      "bbrrrr.",  //
                                      "brrrrr.",  //
                                      "......."}));
  EXPECT_EQ(inside, (TRect{2, 2, 4, 3}));
  EXPECT_EQ(bitmap.GetCanvas()->Pen.Color, clBlue);

  // The frames must end when the rectangle is used up, not count on to the given width.
  DrawBevel(bitmap.GetCanvas(), {0, 0, 6, 5}, INT_MAX, clBlack, clBlack);
  EXPECT_EQ(BoundsOfColor(bitmap, clBlack), (TRect{0, 0, 6, 5}));
}

TEST(DrawingHelpers, AFaceRunsFromTheTopOrTheLeftOrIsSolid) {
  const auto face = [](GradKind kind) {
    TBitmap bitmap(TSize{2, 2});
    FillFace(bitmap.GetCanvas(), bitmap.GetRect(), kind, clBlack, RGB(2, 0, 0));
    return SketchOf(bitmap);
  };
  EXPECT_EQ(face(GradKind::gVertical), (Sketch{"##", "??"}));
  EXPECT_EQ(face(GradKind::gHorizontal), (Sketch{"#?", "#?"}));
  EXPECT_EQ(face(GradKind::gSolid), (Sketch{"##", "##"}));
  EXPECT_EQ(face(ToGradKind(GradDir::gVertical)), face(GradKind::gVertical));
  EXPECT_EQ(face(ToGradKind(GradDir::gHorizontal)), face(GradKind::gHorizontal));
}

TEST(DrawingHelpers, RectanglesLeaveOutTheirRightAndBottomEdges) {
  EXPECT_EQ(ExpandRect({10, 10, 20, 20}, -2), (TRect{12, 12, 18, 18}));
  EXPECT_TRUE(PointInRect(10, 10, {10, 10, 20, 20}));
  EXPECT_FALSE(PointInRect(20, 15, {10, 10, 20, 20}));
  EXPECT_FALSE(PointInRect(15, 20, {10, 10, 20, 20}));
}

TEST(BitmapToRegion, LeavesOutWhatLiesWithinTheToleranceInEveryChannel) {
  const TColor row[] = {RGB(250, 10, 0), RGB(255, 12, 4), RGB(249, 10, 0),
                        RGB(250, 13, 0), RGB(252, 11, 2), RGB(250, 10, 5)};
  TBitmap bitmap(TSize{6, 2});
  for (int x = 0; x < 6; ++x) bitmap.GetCanvas()->SetPixel({x, 0}, row[x]);
  // The tolerance reaches upwards only: red 250 to 255, as 250 + 16 must not wrap past a byte,
  // green 10 to 12, blue 0 to 4. So red 249, green 13 and blue 5 fall in the region, as does the
  // white second row.
  EXPECT_EQ(BitmapToRegion(&bitmap, RGB(250, 10, 0), RGB(16, 2, 4)),
            TRegion::FromRects(std::vector<TRect>{{2, 0, 4, 1}, {5, 0, 6, 1}, {0, 1, 6, 2}}));
}

TEST(BitmapToRegion, TellsAnEmptyRegionFromNoBitmap) {
  const TBitmap white(TSize{3, 3});
  EXPECT_EQ(BitmapToRegion(&white, clWhite, clBlack), TRegion());
  EXPECT_EQ(BitmapToRegion(nullptr, clWhite, clBlack), std::nullopt);
}

}  // namespace
