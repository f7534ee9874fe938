/*
 * Checks bitmaps through small sketches in which one character stands for one pixel: a dot is
 * white, # black, a blank see-through, and r, g and b are red, lime and blue. Drawn makes a bitmap
 * by running a function on its canvas, and Row builds a one-line picture from colours. The tests
 * then resize, copy, combine, load or save such pictures and compare sketches, pixels or whole
 * bitmaps.
 */
#include <gtest/gtest.h>

#include <climits>

#include "Scenes.h"
#include "platform/core/Exception.h"
#include "support/TemporaryFolder.h"

namespace {

TBitmap Row(std::initializer_list<TColor> colors) {
  return Drawn({static_cast<int>(colors.size()), 1}, [&](TCanvas& canvas) {
    int x = 0;
    for (const TColor color : colors) canvas.SetPixel({x++, 0}, color);
  });
}

TEST(Bitmap, KeepsWhatFitsAndIsWhiteElsewhere) {
  TBitmap bitmap = Row({clRed, clBlue, clLime});
  bitmap.SetSize({2, 2});
  EXPECT_EQ(SketchOf(bitmap), (Sketch{"rb", ".."}));
  // After the shrink to two columns, x = 2 lies outside, and reading there gives clNone instead of
  // failing.
  EXPECT_EQ(bitmap.GetPixel({2, 0}), clNone);

  // Reset has to undo both settings. With the empty clip region kept, the line below would leave
  // no ink, and with a pen of width 5 it would cover more than one pixel.
  bitmap.GetCanvas()->Pen.Width = 5;
  bitmap.GetCanvas()->SetClipRegion(TRegion());
  bitmap.Reset({2, 2});
  bitmap.GetCanvas()->LineTo({1, 0});
  EXPECT_EQ(SketchOf(bitmap), (Sketch{"#.", ".."}));

  // Sizes are clamped per side: negative to 0, too large to kMaxSide. The zero width keeps this
  // case from needing pixel memory.
  bitmap.SetSize({-5, INT_MAX});
  EXPECT_EQ(bitmap.GetSize(), (TSize{0, TBitmap::kMaxSide}));
}

TEST(Bitmap, ACopyHasPixelsOfItsOwn) {
  TBitmap first = Row({clRed, clRed});
  // The text starts outside the 2 by 1 picture, so it changes no pixel, yet the canvas has been
  // used when the copy is made.
  first.GetCanvas()->TextOut({9, 9}, "opens the painter");
  TBitmap second;
  second = first;
  first.GetCanvas()->SetPixel({0, 0}, clBlue);
  second.GetCanvas()->SetPixel({1, 0}, clLime);
  EXPECT_EQ(SketchOf(first), Sketch{"br"});
  EXPECT_EQ(SketchOf(second), Sketch{"rg"});
}

TEST(Bitmap, CopyModesCombineTheBits) {
  // With the source 00F00F on 333333, byte by byte: AND gives 00 30 03, OR gives 33 F3 3F, and
  // cmMergePaint ORs the inverted source FF0FF0, giving FF 3F F3.
  const std::pair<TCopyMode, TColor> cases[] = {{cmSrcCopy, TColor{0x00F00F}},
                                                {cmSrcAnd, TColor{0x003003}},
                                                {cmSrcPaint, TColor{0x33F33F}},
                                                {cmMergePaint, TColor{0xFF3FF3}}};
  for (const auto& [mode, expected] : cases) {
    TBitmap bitmap = Row({TColor{0x333333}});
    bitmap.GetCanvas()->CopyMode = mode;
    bitmap.GetCanvas()->Draw({}, Row({TColor{0x00F00F}}));
    EXPECT_EQ(bitmap.GetPixel({}), expected);
  }
}

TEST(Bitmap, DrawLeavesOutTheKeyColourAndCopyRectDoesNot) {
  TBitmap picture = Row({clLime, clRed, clBlack});
  picture.SetTransparent(true);
  const TBitmap bitmap = Drawn({6, 4}, [&](TCanvas& canvas) {
    canvas.Draw({0, 0}, picture);
    canvas.StretchDraw({0, 1, 6, 2}, picture);
    // The source starts one pixel left of the picture and ends one past it. Those outer columns
    // leave the target white, and lime is copied like any colour.
    canvas.CopyRect({0, 2, 5, 3}, picture, {-1, 0, 4, 1});
    // The key colour follows the pixel at {0, 0}. Once that is black, the black pixel at the right
    // end is left out as well, so the last row shows just the red one.
    picture.GetCanvas()->SetPixel({0, 0}, clBlack);
    canvas.Draw({-1, 3}, picture);
  });
  EXPECT_EQ(SketchOf(bitmap), (Sketch{".r#...", "..rr##", ".gr#..", "r....."}));
}

TEST(Bitmap, DrawsOntoItself) {
  TBitmap bitmap = Row({clRed, clLime, clBlue, clBlack});
  // The source must be read as it was before the drawing. Copying left to right in place would
  // smear the first red over the row.
  bitmap.GetCanvas()->Draw({1, 0}, bitmap);
  EXPECT_EQ(SketchOf(bitmap), Sketch{"rrgb"});
}

TEST(Layer, IsSeeThroughUntilDrawnOnAndBlendsItsText) {
  TBitmap layer(TBitmap::AsLayer{});
  layer.SetSize({3, 1});
  layer.GetCanvas()->Draw({1, 0}, Row({clBlack}));
  EXPECT_EQ(SketchOf(layer), Sketch{" # "});
  TBitmap ground = Row({clRed, clRed, clRed});
  ground.GetCanvas()->Draw({}, layer);
  EXPECT_EQ(SketchOf(ground), Sketch{"r#r"});

  const Drawing write = [](TCanvas& canvas) {
    canvas.Brush.SetStyle(bsClear);
    canvas.TextOut({}, "Soft");
  };
  layer.Reset({30, 14});
  write(*layer.GetCanvas());
  // Text drawn on a layer and then laid on white must equal text drawn on white directly, so the
  // layer has to keep the partial cover of glyph edges.
  EXPECT_EQ(Drawn({30, 14}, [&](TCanvas& canvas) { canvas.Draw({}, layer); }),
            Drawn({30, 14}, write));
}

TEST(Bitmap, LoadsAResourceByName) {
  EXPECT_TRUE(TBitmap::HasResource("PAIR"));
  EXPECT_FALSE(TBitmap::HasResource("MISSING"));
  TBitmap bitmap;
  bitmap.LoadFromResourceName("PAIR");
  EXPECT_EQ(SketchOf(bitmap), Sketch{"rb"});
}

TEST(Bitmap, SurvivesPngAndIsLeftAloneByAFailedLoad) {
  const TBitmap scene = Drawn(kSceneSize, DrawScene);
  TBitmap loaded;
  loaded.LoadFromPng(scene.SaveToPng());
  EXPECT_THROW(loaded.LoadFromPng("not a picture"), Exception);
  EXPECT_THROW(loaded.LoadFromResourceName("MISSING"), Exception);
  // Comparing after both failed loads proves two things at once: the PNG kept the pixels, and
  // neither exception disturbed them.
  EXPECT_EQ(loaded, scene);

  const TemporaryFolder folder;
  // The subfolder was never created, so saving has to report the failure by throwing.
  EXPECT_THROW(scene.SaveToFile(folder.GetPath() / "missing" / "scene.png"), Exception);
}

}  // namespace
