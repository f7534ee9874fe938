/*
 * Paints the whole control into a bitmap: backdrop first, then titles and banner, then the graphs
 * from top to bottom. Each graph is drawn by a TPlotPainter and cut to its shape by saving the
 * rectangle's corners in a scratch bitmap and copying them back afterwards. The picture and the
 * scratch bitmap share one size and one origin, so a region means the same pixels in both.
 */
#include "rungraph/drawing/ScreenPainter.h"

#include "common/Gradient.h"
#include "common/PixelRegion.h"
#include "platform/core/Text.h"
#include "rungraph/drawing/PlotPainter.h"
#include "rungraph/drawing/Titles.h"

namespace {

// Stretching the mask first lets one bitmap serve plots of different sizes. The region found
// starts at the stretched bitmap's own origin and is then moved to the plot's place.
TRegion BlackPixelsOf(const TBitmap& mask, const TRect& stretchedOver) {
  TBitmap stretched(stretchedOver.Size());
  stretched.GetCanvas()->StretchDraw(stretched.GetRect(), mask);
  const auto isBlack = [](TColor pixel) { return pixel == clBlack; };
  return RegionOfPixels(stretched, isBlack).Offset(stretchedOver.TopLeft());
}

// A gradient between equal colours has no bands, so that case is a plain fill.
void DrawHorzGrad(TCanvas* canvas, const TRect& rect, TColor left, TColor right) {
  // Resolves system colours to plain RGB, so that two different names for one colour compare as
  // equal below.
  const TColor from = ColorToRGB(left);
  const TColor to = ColorToRGB(right);
  canvas->Brush = TBrush(from);
  from == to ? canvas->FillRect(rect) : GradientFillHorz(canvas, rect, from, to);
}

// Draws the whole bitmap at the origin and lets the clip keep what lies in the region, so both
// bitmaps must use the same coordinates.
void CopyRegion(const TRegion& region, const TBitmap& from, TBitmap& to) {
  const TClipScope clip(to.GetCanvas(), region);
  to.GetCanvas()->Draw({}, from);
}

}  // namespace

void TScreenPainter::Draw(TBitmap& picture, TBackdrop backdrop) {
  const TGraphLayout& layout = FModel.Layout;
  picture.SetSize(layout.Size);
  FScratchBitmap.SetSize(layout.Size);
  TCanvas* canvas = picture.GetCanvas();

  DrawBackdrop(canvas, TRect::At({}, layout.Size), backdrop);
  DrawTitles(canvas, FModel);
  DrawBanner(canvas);

  // Must come before the loop: each graph's DrawLines adds its labels, which would otherwise pile
  // up on those of the previous drawing.
  FModel.DataLabels.resetCrsrNums();
  const TGraphMedium medium = TGraphMedium::Screen(FModel);
  for (int graph = 0; graph < layout.NumGraphs; ++graph) DrawPlot(picture, medium, graph);
}

void TScreenPainter::LoadSmile(int level) {
  const AnsiString name = "SMILE" + IntToStr(level);
  if (TBitmap::HasResource(name)) FSmileBitmap.LoadFromResourceName(name);
}

void TScreenPainter::DrawBackdrop(TCanvas* canvas, const TRect& client, TBackdrop backdrop) {
  // White at both ends makes DrawHorzGrad take its plain fill.
  const bool white = backdrop == TBackdrop::White;
  DrawHorzGrad(canvas, client, white ? clWhite : FModel.Look.ColorBackground,
               white ? clWhite : FModel.Look.ColorFade);
}

void TScreenPainter::DrawBanner(TCanvas* canvas) {
  const TRect& place = FModel.Layout.Banner;
  if (!place.IsEmpty()) canvas->StretchDraw(place, FModel.Fields.BannerImage);
}

// Lines are far quicker to draw in a rectangle than in a shape, so the plot fills its rectangle and
// the corners are then put back. The body covers the inner halves of the ticks.
void TScreenPainter::DrawPlot(TBitmap& picture, const TGraphMedium& medium, int graph) {
  const TRect& plot = FModel.Layout.GraphRects[graph];
  if (plot.IsEmpty()) return;
  TCanvas* canvas = picture.GetCanvas();
  TPlotPainter painter(canvas, FModel, medium, graph, plot);
  painter.DrawShadow();
  painter.Draw_Axes();

  // Taken after the shadow and the axes are drawn, so the corners that are put back still show the
  // parts of them that lie there.
  const TRegion corners = TRegion(plot) - GetShape(plot, medium.Corner);
  CopyRegion(corners, picture, FScratchBitmap);
  // Keeps the body and the lines off the outer halves of the ticks and off the labels, which are
  // already painted around the plot.
  const TClipScope clip(canvas, plot);
  painter.DrawBody();
  painter.DrawLines();
  CopyRegion(corners, FScratchBitmap, picture);
}

// The corner size matters only while no mask is loaded; a loaded mask alone decides the shape.
TRegion TScreenPainter::GetShape(const TRect& plot, int corner) const {
  return FSmileBitmap.IsEmpty() ? TRegion::RoundRect(plot, {corner, corner})
                                : BlackPixelsOf(FSmileBitmap, plot);
}
