// Drawings that the graphics tests share.
#pragma once

#include <functional>

#include "support/Pictures.h"

using Drawing = std::function<void(TCanvas&)>;

// The canvas belongs to the local bitmap, so a drawing must not hold on to it after it returns.
inline TBitmap Drawn(TSize size, const Drawing& draw) {
  TBitmap bitmap(size);
  draw(*bitmap.GetCanvas());
  return bitmap;
}

// One of everything but text, within kSceneSize.
constexpr TSize kSceneSize{100, 60};
inline void DrawScene(TCanvas& canvas) {
  canvas.Brush.SetColor(clRed);
  canvas.Rectangle({2, 2, 20, 14});
  canvas.RoundRect({24, 2, 50, 20}, {9, 9});
  canvas.Pie({54, 2, 85, 33}, {90, 17}, {60, 30});
  canvas.Polygon(std::vector<TPoint>{{4, 20}, {20, 24}, {8, 36}});
  canvas.Pen = {.Color = clBlue, .Style = psDot};
  canvas.Line({98, 58}, {2, 50});
  canvas.LineTo({2, 40});
  canvas.Pen = {.Color = clLime, .Width = 3};
  canvas.Arc({24, 24, 50, 46}, {50, 35}, {24, 35});
  {
    const TClipScope clip(&canvas, TRegion::Ellipse({56, 36, 76, 50}));
    // Only what the rectangle shares with the ellipse is painted, at most columns 56 to 69 and
    // rows 36 to 49. The clip ends with the block.
    canvas.FillRect({50, 30, 70, 60});
  }
  // A whole new pen is assigned, so the width of 3 from above does not carry over.
  canvas.Pen = {.Mode = pmNotXor};
  canvas.Line({0, 8}, {60, 8});

  TBitmap picture(TSize{4, 4});
  picture.GetCanvas()->SetPixel({1, 2}, clBlue);
  picture.SetTransparent(true);
  for (const TCopyMode mode : {cmSrcCopy, cmSrcAnd, cmSrcPaint, cmMergePaint}) {
    canvas.CopyMode = mode;
    // Modes with neighbouring numbers land five columns apart but are eight wide, so they overlap
    // by three.
    canvas.StretchDraw(TRect::At({58 + 5 * mode, 6}, {8, 8}), picture);
  }
}
