/*
 * Checks font sizes, text measurement and the pixels that text leaves on a canvas. Expected areas
 * come from MeasureText rather than fixed numbers, so they follow whatever font is really used.
 * The drawing tests then compare the bounds or the number of coloured pixels with that measured
 * cell.
 */
#include <gtest/gtest.h>

#include "Scenes.h"

namespace {

TEST(Font, SizeIsInPointsAtNinetySixPixelsToTheInch) {
  TFont font;
  EXPECT_EQ(font.GetSize(), 8);
  font.SetSize(14);
  // A point is 1/72 inch, so 14 points are 14 * 96 / 72 = 18.67 pixels, rounded to 19. The minus
  // sign marks a character height, which is why the positive height 16 below reads back as size
  // -12.
  EXPECT_EQ(font.Height, -19);
  font.Height = 16;
  EXPECT_EQ(font.GetSize(), -12);
}

TEST(Font, APositiveHeightIsTheCellsAndANegativeOneTheCharacters) {
  // The last name is meant to match no font, and its replacement has to obey the same height
  // rules.
  for (const char* name : {"Arial", "Times New Roman", "Verdana", "Small Fonts", "No Such Font"}) {
    const TSize cell = MeasureText({.Name = name, .Height = 40}, "Wide text");
    const TSize characters = MeasureText({.Name = name, .Height = -40}, "Wide text");
    EXPECT_EQ(cell.Height, 40) << name;
    // A character height leaves out the space above the letters that the cell includes, so -40
    // gives a taller cell and larger, wider glyphs than 40.
    EXPECT_GT(characters.Height, 40) << name;
    EXPECT_GT(characters.Width, cell.Width) << name;
  }
  // Empty text has no width but keeps the full line height.
  EXPECT_EQ(MeasureText({}, ""), (TSize{0, MeasureText({}, "Ag").Height}));
  EXPECT_GT(MeasureText({}, "a ").Width, MeasureText({}, "a").Width);
}

TEST(Text, LiesOnTheBrushAndTurnsAboutItsStartPoint) {
  const auto [width, height] = MeasureText({}, " Turn ");
  // Orientation counts tenths of a degree counterclockwise. At 900 the text runs upwards from its
  // start point, so the cell spans -width to 0 vertically and its height becomes the horizontal
  // extent.
  const std::pair<int, TRect> cases[] = {{0, {0, 0, width, height}},
                                         {900, {0, -width, height, 0}},
                                         {1800, {-width, -height, 0, 0}},
                                         {-900, {-height, 0, 0, width}}};
  for (const auto& [orientation, cell] : cases) {
    TBitmap bitmap(TSize{100, 100});
    TCanvas& canvas = *bitmap.GetCanvas();
    canvas.Font.Orientation = orientation;
    canvas.Brush.SetColor(clRed);
    canvas.TextOut({50, 50}, " Turn ");
    EXPECT_EQ(BoundsOfInk(bitmap, clWhite), cell.Offset({50, 50}));
    // More than 30 pixels of the cell must differ from the brush colour, which shows that glyphs
    // were drawn and not just the background.
    EXPECT_LT(CountPixels(bitmap, clRed), width * height - 30);
  }
}

TEST(Text, WithAClearBrushIsOnlyItsGlyphsInShadesOfOneColour) {
  const TBitmap bitmap = Drawn({60, 30}, [](TCanvas& canvas) {
    canvas.Brush = TBrush(clRed, bsClear);
    canvas.Font.Height = -20;
    canvas.TextOut({}, "Wave");
  });
  int blended = 0;
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 60; ++x) {
      const TColor pixel = bitmap.GetPixel({x, y});
      // Equal red, green and blue rule out both the red brush and coloured edge smoothing.
      ASSERT_EQ(pixel, RGB(GetRValue(pixel), GetRValue(pixel), GetRValue(pixel)));
      // Counts the greys between white and black; at least one is needed to show that edges are
      // smoothed.
      blended += pixel != clWhite && pixel != clBlack;
    }
  }
  EXPECT_GT(blended, 0);
}

TEST(Text, IsUnderlinedOrStruckOutOverItsWholeWidth) {
  const auto rule = [](TFontStyle style) {
    const Drawing draw = [&](TCanvas& canvas) {
      canvas.Font.Style = {style};
      // Blanks have no ink of their own, so the black pixels found are the line itself.
      canvas.TextOut({}, "    ");
    };
    return BoundsOfColor(Drawn({60, 30}, draw), clBlack);
  };
  const TSize cell = MeasureText({}, "    ");
  EXPECT_EQ(rule(fsUnderline).Size(), (TSize{cell.Width, 1}));
  EXPECT_EQ(rule(fsStrikeOut).Size(), (TSize{cell.Width, 1}));
  EXPECT_LT(rule(fsStrikeOut).Top, rule(fsUnderline).Top);
  EXPECT_LT(rule(fsUnderline).Top, cell.Height);
}

TEST(Text, TextRectFillsItsRectangleAndClipsOnlyItself) {
  TBitmap bitmap(TSize{80, 40});
  TCanvas& canvas = *bitmap.GetCanvas();
  canvas.Brush.SetColor(clRed);
  canvas.TextRect({5, 5, 25, 30}, {0, 2}, "Much too long");
  EXPECT_EQ(BoundsOfInk(bitmap, clWhite), (TRect{5, 5, 25, 30}));
  // Had the clipping of TextRect stayed in force, nothing could appear right of x = 25.
  canvas.TextOut({40, 0}, "Free");
  EXPECT_GT(BoundsOfInk(bitmap, clWhite).Right, 40);
}

}  // namespace
