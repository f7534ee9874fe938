/*
 * Paints several lying bars over one scale, with a column at the left where each bar's legend
 * title stands on the bar's middle row and its read-out hangs below that row. DrawPicture leads:
 * it renders the read-outs before DrawHScale, because the column's width, and with it the ticks,
 * and the choice of titles to leave out depend on their rendered size. Measuring and painting
 * agree because both ask GetPlotRows and GetBarRows for the rows instead of storing them. Whatever
 * works on a single bar needs FNumBars above 0.
 */
#include "gauges/bar/KVMultiBar.h"

#include <climits>

#include "platform/core/Text.h"
#include "platform/core/Trace.h"
#include "platform/ui/model/Publish.h"

namespace {

constexpr double kReadoutHeight = 0.07;
// Titles and read-outs start this many pixels right of the face's left edge, and RenderReadouts
// takes the same off the read-outs' greatest width.
constexpr int kLegendMargin = 2;
constexpr int kBottomMargin = 10;  // besides the labels' height

}  // namespace

TKVMultiBar::TKVMultiBar(TComponent* owner) : TKVSeriesGauge(owner, kMaxBars, kReadoutHeight) {
  FMarkerValue = 2;
  FShowMarker = true;
  FSizeMarker = 0.1;
  FLook.LabelValueFont.Height = 35;
  FLook.TitleFont.Height = 37;
  // All kMaxBars series get a value and a title, not just those that show at first, so that a
  // higher NumBars finds them filled. The values run 0, 2, 3, 4 and so on.
  for (int bar = 0; bar < kMaxBars; ++bar) {
    FSeries[bar].Value = bar == 0 ? 0 : bar + 1;
    FTitleSecondary.push_back("Title " + IntToStr(bar));
  }
}

// The initialisers choose which of this class's own members the copy takes over; the others start
// from their defaults in the header.
TKVMultiBar::TKVMultiBar(TComponent* owner, const TKVMultiBar& source)
    : TKVSeriesGauge(owner, source),
      FNumBars(source.FNumBars),
      FShowRangeOutlines(source.FShowRangeOutlines),
      FSizeSelect(source.FSizeSelect) {
  SetParent(source.GetParent());
}

const TClassInfo& TKVMultiBar::Class() {
  using T = TKVMultiBar;
  static const TClassInfo info =
      Publish<T>("TKVMultiBar", TKVSeriesGauge::Class())
          .Property("SizeSelect", &T::GetSizeSelect, &T::SetSizeSel)
          .Property("NumBars", &T::GetNumBars, &T::SetNumBars, 1)
          .Property("ShowRangeOutlines", &T::GetShowRangeOutlines, &T::SetShwRngLines, true)
          .Property("Orientation", &T::GetOrientation, &T::SetOrient, boVertical)
          .Property("DigitalLink", &T::GetDigitalLink, &T::SetDLink, dlBar);
  return info;
}

// Answers the lower end of the same scale that DrawPicture builds, rather than FMinimumValue
// itself.
std::optional<double> TKVMultiBar::GetOffThreshold() const {
  return Scale_Bar(FMinimumValue, FMaximumValue).Bottom();
}

void TKVMultiBar::DrawPicture() {
  FOrientation = boHorizontal;
  TCanvas* canvas = StartDrawing();
  TRect face = DrawBarFrame();
  const TClipScope clip(canvas, face);
  DrawPrimaryTitle(canvas, face);
  const TBarScale scale = Scale_Bar(FMinimumValue, FMaximumValue);
  if (GetShowDigitalDisp()) RenderReadouts(scale, face);
  if (scale.Divisions() > 0) DrawHScale(canvas, face, scale);
  ShowInsideGrips();
}

// The read-outs fit the face and stay alike in size. Each hangs from its bar's middle, no lower
// than the glyphs of the next bar's legend title or the face's bottom, so that every digit shows.
// Where that would leave them too small to read, they take what the face and the next read-out
// leave them, and the legend titles that they reach give way.
void TKVMultiBar::RenderReadouts(const TBarScale& scale, const TRect& face) {
  Render(FDigitalDisplay, {static_cast<double>(GetWidth()), scale.Bottom(), scale.Top()}, 0);
  const ReadoutScale barScale{static_cast<double>(GetShorterSide()), scale.Bottom(), scale.Top()};
  const TRect plot = GetPlotRows(face);
  // Both keep the smallest distance found over the bars, so that one height suits even the
  // tightest place.
  int besideTitles = INT_MAX;
  int withinFace = INT_MAX;  // and clear of the next read-out
  for (int bar = 0; bar < FNumBars; ++bar) {
    const int middle = GetBarRows(face, plot, bar).Center().Y;
    const bool last = bar + 1 == FNumBars;
    besideTitles = std::min(besideTitles,
                            (last ? face.Bottom : GetLegendInkTop(face, plot, bar + 1)) - middle);
    withinFace = std::min(
        withinFace, (last ? face.Bottom : GetBarRows(face, plot, bar + 1).Center().Y) - middle);
  }
  // With a readable height of 10, distances of 14 and 30 give 14, and the titles stay clear.
  // Distances of 6 and 30 give 30, and IsLegendCovered then drops the titles that are reached.
  const int height = besideTitles >= DigitalDisp::GetReadableHeight() ? besideTitles : withinFace;
  for (int bar = 0; bar < FNumBars; ++bar) {
    Series& series = FSeries[bar];
    series.Readout.SetMaxWidth(face.Width() - kLegendMargin);
    series.Readout.SetMaxHeight(height);
    Render(series.Readout, barScale, FDigitalLink == dlMarker ? FMarkerValue : series.Value);
  }
}

// Leaves half a label's height free above the plot, and a whole one plus kBottomMargin below it
// for the labels. A face from 0 to 300 with labels 30 high gives rows 15 to 260.
TRect TKVMultiBar::GetPlotRows(const TRect& face) const {
  const int textHeight = MeasureText(FLook.LabelValueFont, "8").Height;
  return {face.Left, face.Top + textHeight / 2, face.Right,
          face.Bottom - textHeight - kBottomMargin};
}

// Half the face's height is shared out as bar thickness, and what the plot has left becomes gaps,
// half a gap at either end. With a face 300 high, a plot 240 high and three bars, each bar is 50
// thick and each gap 30, so the bars start 15, 95 and 175 below the plot's top.
TRect TKVMultiBar::GetBarRows(const TRect& face, const TRect& plot, int bar) const {
  const int thickness = face.Height() / (2 * FNumBars);
  const double gap = static_cast<double>(plot.Height() - FNumBars * thickness) / FNumBars;
  const int top = TruncateToPixel(plot.Top + gap * 0.5 + bar * (gap + thickness));
  return {plot.Left, top, plot.Right, top + thickness};
}

// The title's bottom lies on the middle row, as DrawHTitle paints it, and ink.Top skips the blank
// rows above the glyphs: a middle of 100, a text height of 40 and an ink top of 8 give 68.
int TKVMultiBar::GetLegendInkTop(const TRect& face, const TRect& plot, int bar) const {
  const int middle = GetBarRows(face, plot, bar).Center().Y;
  const std::string_view title = GetLegend(bar);
  const TRect ink = MeasureInk(FLook.TitleFont, title);
  if (ink.IsEmpty()) return middle;
  return middle - MeasureText(FLook.TitleFont, title).Height + ink.Top;
}

bool TKVMultiBar::IsLegendCovered(const TRect& face, const TRect& plot, int bar) const {
  // The first bar has no read-out above it, and bar - 1 would index before the series.
  if (bar == 0 || !GetShowDigitalDisp()) return false;
  const int readoutBottom =
      GetBarRows(face, plot, bar - 1).Center().Y + FSeries[bar - 1].Readout.GetGlyphHeight();
  return readoutBottom > GetLegendInkTop(face, plot, bar);
}

int TKVMultiBar::CalcBarLeft(int left) const {
  int width = 0;
  for (int bar = 0; bar < FNumBars; ++bar) {
    width = std::max(width, MeasureText(FLook.TitleFont, GetLegend(bar)).Width);
  }
  if (GetShowDigitalDisp()) {
    // RenderReadouts gives every read-out the same limits and scale, so the first one's width
    // stands for all.
    if (FNumBars > 0) width = std::max(width, FSeries.front().Readout.GetBmpWidth());
    OutputDebugString("max = " + IntToStr(width));
    OutputDebugString("dig left = " + IntToStr(FDigitalDisplay.GetBmpWidth()));
  }
  return left + width;
}

void TKVMultiBar::DrawHScale(TCanvas* canvas, const TRect& face, const TBarScale& scale) {
  const TFont& font = FLook.LabelValueFont;
  const TRect rows = GetPlotRows(face);
  const int top = rows.Top;
  const int bottom = rows.Bottom;
  const TBarTicks ticks = FitLyingTicks(scale, font, CalcBarLeft(face.Left), face.Right);
  const TValueStrip plot{
      {ticks.First(), top, ticks.Last(), bottom}, scale.Bottom(), scale.Top(), boHorizontal};

  // GetBarRows divides by FNumBars, so a count of 0 must not get past here.
  if (FNumBars > 0) DrawBars(canvas, face, plot);
  if (FShowRangeOutlines) DrawHRangeOutline(canvas, plot, FLook);
  // Minor and major ticks both span the plot from top to bottom, as dotted grid lines, and coming
  // after the bars they run across them.
  DrawLyingScale(canvas, scale, ticks, {.Edge = top, .Minor = bottom, .Major = bottom},
                 {.Bottom = face.Bottom}, psDot, FLook);
  if (FShowMarker) {
    TValueStrip markerStrip = plot;
    // The marker gets only the upper part of the plot: with FSizeMarker at 0.1 and a face 300
    // high, its strip is 30 rows deep.
    markerStrip.Area.Bottom = TruncateToPixel(face.Height() * FSizeMarker + top);
    DrawMarkerTriangle(canvas, markerStrip, FMarkerValue, FMarkerColor);
  }
}

// The read-outs come last: each may reach into the empty top of the next legend title's row.
void TKVMultiBar::DrawBars(TCanvas* canvas, const TRect& face, const TValueStrip& plot) {
  const auto middleOf = [&](int bar) {
    return TPoint{face.Left + kLegendMargin, GetBarRows(face, plot.Area, bar).Center().Y};
  };
  for (int bar = 0; bar < FNumBars; ++bar) {
    TValueStrip strip = plot;
    const TRect rows = GetBarRows(face, plot.Area, bar);
    strip.Area.Top = rows.Top;
    strip.Area.Bottom = rows.Bottom;
    DrawBandedBar(canvas, strip, FSeries[bar].Value, FLook);
    if (!IsLegendCovered(face, plot.Area, bar)) DrawHTitle(canvas, bar, middleOf(bar));
  }
  for (int bar = 0; bar < FNumBars && GetShowDigitalDisp(); ++bar) {
    DrawHDigital(canvas, bar, middleOf(bar));
  }
}

void TKVMultiBar::DrawHDigital(TCanvas* canvas, int bar, TPoint topLeft) const {
  canvas->Draw(topLeft, FSeries[bar].Readout.GetBmp());
}

void TKVMultiBar::DrawHTitle(TCanvas* canvas, int bar, TPoint bottomLeft) const {
  canvas->Font = FLook.TitleFont;
  canvas->Brush.SetColor(FLook.ColorInside);
  const std::string_view title = GetLegend(bar);
  canvas->TextOut({bottomLeft.X, bottomLeft.Y - canvas->TextHeight(title)}, title);
}
