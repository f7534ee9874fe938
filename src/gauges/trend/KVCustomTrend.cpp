/*
 * Records the value of each line in use under every time stamp and draws the history as a
 * scrolling chart. SetTimeIndex copies the current series values into the sample store and
 * redraws. Drawing goes from the outside in: the title rows are cut off the face first, and the
 * plot gets the rectangle that remains. The read-outs have to be rendered before the legend row is
 * laid out, because the gap and the positions come from the widths of their bitmaps.
 */
#include "gauges/trend/KVCustomTrend.h"

#include <algorithm>

#include "gauges/base/SplitTitles.h"
#include "platform/ui/model/Publish.h"

namespace {

constexpr double kReadoutHeight = 0.1;
constexpr int kReadoutMargin = 2;
constexpr int kMinLegendGap = 3;  // a third of it, at least a pixel, before each title

// The list holds 20 colours, 13 plain and 7 at half brightness, and is cut to the count: with 10
// lines the last one is teal.
std::vector<TColor> InitialLineColors(int count) {
  constexpr TColor kOrange = RGB(255, 128, 0);
  std::vector<TColor> colors{clYellow, clRed,   clLime, clBlue,  clMaroon, clOlive, clFuchsia,
                             clPurple, clGreen, clTeal, kOrange, clAqua,   clNavy};
  for (TColor color : {clOlive, clYellow, clRed, clLime, clBlue, clAqua, clTeal}) {
    colors.push_back(Darken(color, 0.5));
  }
  colors.resize(count);
  return colors;
}

}  // namespace

// The base takes its figures from `traits`, since FTraits is not set until the base has been
// built. In the body FTraits is ready, so Narrow can be called there.
TKVCustomTrend::TKVCustomTrend(TComponent* owner, const TTrendTraits& traits)
    : TKVSeriesGauge(owner, traits.MaxLines, traits.Narrow(kReadoutHeight)),
      FTraits(traits),
      FSamples(traits.MaxLines, traits.Capacity),
      FColorLines(InitialLineColors(traits.MaxLines)) {
  FSizeAlarm = Narrow(FSizeAlarm);
  FSizeMarker = Narrow(0.05);
  FLook.LabelValueFont.Height = 30;
  FLook.TitleFont.Height = 35;
}

TKVCustomTrend::TKVCustomTrend(TComponent* owner, const TKVCustomTrend& source)
    : TKVSeriesGauge(owner, source),
      FTraits(source.FTraits),
      FSamples(source.FSamples),
      FTimeAxis(source.FTimeAxis),
      FTimeIndex(source.FTimeIndex),
      FPadding(source.FPadding),
      FNumLines(source.FNumLines),
      FColorLines(source.FColorLines),
      FShowRanges(source.FShowRanges),
      FShowDashedGrid(source.FShowDashedGrid) {}

const TClassInfo& TKVCustomTrend::Class() {
  using T = TKVCustomTrend;
  static const TClassInfo info =
      Publish<T>("TKVCustomTrend", TKVSeriesGauge::Class())
          .Property("TimeIndex", &T::GetTimeIndex, &T::SetTimeIndex)
          .Property("Seconds", &T::GetSeconds, &T::SetSeconds)
          .Property("Padding", &T::GetPadding, &T::SetPadding)
          .Property("NumLines", &T::GetNumLines, &T::SetNumLines, 1)
          .Property("ShowRanges", &T::GetShowRanges, &T::SetShwRanges, true)
          .Property("ShowDashedGrid", &T::GetShowDashedGrid, &T::SetShwDashes, true)
          .Republish({"Anchors"});
  return info;
}

void TKVCustomTrend::SetTimeIndex(double time) {
  FTimeIndex = Narrow(time);
  // The sample must be begun before its values are set, because SetNewest writes to the newest
  // place in the store. Lines beyond FNumLines are not written and keep what that place held
  // before.
  FSamples.Append(FTimeIndex);
  for (int line = 0; line < FNumLines; ++line) FSamples.SetNewest(line, FSeries[line].Value);
  DrawMainGauge();
}

void TKVCustomTrend::ClearSamples() {
  FSamples.Clear();
  FTimeIndex = 0;
}

void TKVCustomTrend::SetClrLines(int index, TColor color) {
  if (HasSeries(index)) Store(FColorLines[index], color);
}

int TKVCustomTrend::GetRingWidth(double fraction) const {
  return TruncateToPixel(GetShorterSide() * fraction * 0.5);
}

int TKVCustomTrend::GetFrameBandWidth() const {
  return std::max(1, TruncateToPixel(GetShorterSide() * 0.005));
}

void TKVCustomTrend::DrawChart(TCanvas* canvas, TRect face) {
  // Shrinks `face`, a copy of the caller's rectangle, so it has to come before the scale, which
  // fills what is left.
  DrawTitles(canvas, face);
  DrawScale(canvas, face);
}

void TKVCustomTrend::DrawTitles(TCanvas* canvas, TRect& face) {
  // The legend is in the title font only when a primary title has selected it.
  DrawPrimaryTitle(canvas, face);
  // SetNumLines bounds the count only from above, and FitLegendRow divides by it.
  if (FNumLines <= 0) return;
  const std::vector<AnsiString> titles = FitLegendRow(canvas->Font, face.Width());
  face.Bottom -= DrawLegendRow(canvas, face, titles);
}

// The read-outs share what the legend titles and the narrowest gaps leave, so that the row never
// runs into itself or past the face. Where that would make them too small to read, they keep a
// readable size, and the titles share what is left, shortened.
std::vector<AnsiString> TKVCustomTrend::FitLegendRow(const TFont& font, int rowWidth) {
  std::vector<AnsiString> titles;
  for (int line = 0; line < FNumLines; ++line) titles.emplace_back(GetLegend(line));
  const LegendExtent legend = MeasureLegend(font, titles);
  // What remains after the narrowest gaps. With two titled lines in a row of 300 pixels these take
  // 3 * (3 + 2 / 3) = 11, which leaves 289.
  const double free = rowWidth - kMinLegendGap * (FNumLines + 1.0 + legend.Titles / 3.0);

  int readoutsWidth = 0;
  if (GetShowDigitalDisp()) {
    const double beside = (free - legend.Width) / FNumLines;
    RenderReadouts(TruncateToPixel(beside));
    // The first read-out speaks for all. Below its readable width the row is rendered a second
    // time, now without regard to the titles but limited to an equal share of the free room.
    const int readable = FSeries.front().Readout.GetReadableWidth();
    if (beside < readable)
      RenderReadouts(TruncateToPixel(std::min<double>(readable, free / FNumLines)));
    for (int line = 0; line < FNumLines; ++line)
      readoutsWidth += FSeries[line].Readout.GetBmpWidth();
  }

  const double room = free - readoutsWidth;
  if (legend.Width <= room) return titles;
  const TTextWidth textWidth = [&font](std::string_view text) {
    return MeasureText(font, text).Width;
  };
  // The widest give way first: each, from the widest, keeps what the narrower ones leave whole, and
  // never less than an equal share of the room.
  std::vector<AnsiString*> byWidth;
  // An empty title is not drawn, and counting it would make the equal share smaller. The pointers
  // stay valid because `titles` is not resized below.
  for (AnsiString& title : titles) {
    if (!title.empty()) byWidth.push_back(&title);
  }
  std::ranges::sort(byWidth, std::ranges::greater{},
                    [&](const AnsiString* title) { return textWidth(*title); });
  // `narrower` is the width of the titles still to come, `left` the room not yet given out. Widths
  // of 80, 30 and 10 in a room of 100 give the first max(33, 100 - 40) = 60 pixels; the other two
  // then fit whole in the 40 that remain.
  double narrower = legend.Width;
  double left = room;
  for (std::size_t i = 0; i < byWidth.size(); ++i) {
    AnsiString& title = *byWidth[i];
    narrower -= textWidth(title);
    const double share = left / static_cast<double>(byWidth.size() - i);
    title = ShortenTitle(title, TruncateToPixel(std::max(share, left - narrower)), textWidth);
    left -= textWidth(title);
  }
  return titles;
}

void TKVCustomTrend::RenderReadouts(int maxWidth) {
  const ReadoutScale scale{static_cast<double>(GetShorterSide()), kTrendAxisMin, kTrendAxisMax};
  for (int line = 0; line < FNumLines; ++line) {
    FSeries[line].Readout.SetMaxWidth(maxWidth);
    Render(FSeries[line].Readout, scale, FSeries[line].Value);
  }
}

TKVCustomTrend::LegendExtent TKVCustomTrend::MeasureLegend(const TFont& font,
                                                           const std::vector<AnsiString>& titles) {
  LegendExtent extent;
  for (const AnsiString& title : titles) {
    // DrawLegendRow skips empty titles too, so the third of a gap is counted just for those that
    // get one.
    if (title.empty()) continue;
    extent.Width += MeasureText(font, title).Width;
    ++extent.Titles;
  }
  return extent;
}

int TKVCustomTrend::DrawLegendRow(TCanvas* canvas, const TRect& face,
                                  const std::vector<AnsiString>& titles) const {
  const int gap = GetLegendGap(canvas->Font, face.Width(), titles);
  int x = face.Left;
  int rowHeight = 0;
  const auto advance = [&](TSize drawn) {
    x += drawn.Width;
    rowHeight = std::max(rowHeight, drawn.Height);
  };
  for (int line = 0; line < FNumLines; ++line) {
    x = ClampPixel(x + gap);
    if (GetShowDigitalDisp()) advance(DrawDigital(canvas, line, {x, face.Bottom}));
    if (titles[line].empty()) continue;
    x += gap / 3;
    advance(DrawLegendTitle(canvas, line, titles[line], {x, face.Bottom}));
  }
  return rowHeight;
}

TSize TKVCustomTrend::DrawDigital(TCanvas* canvas, int line, TPoint bottomLeft) const {
  const DigitalDisp& readout = FSeries[line].Readout;
  const TSize size = readout.GetBounds().Size();
  // It is placed by its middle, so an odd height reaches a row into the margin.
  const int top = bottomLeft.Y - kReadoutMargin - size.Height / 2 * 2;
  // For a bottom of 100 and a height of 21 the top is 100 - 2 - 20 = 78, and the last row is 98,
  // one of the two margin rows.
  canvas->Draw({bottomLeft.X, top}, readout.GetBmp());
  return size;
}

TSize TKVCustomTrend::DrawLegendTitle(TCanvas* canvas, int line, const AnsiString& title,
                                      TPoint bottomLeft) const {
  const TSize size = canvas->TextExtent(title);
  // A title that would vanish against the face keeps the colour of the one before.
  if (FColorLines[line] != FLook.ColorInside) canvas->Font.Color = FColorLines[line];
  canvas->TextOut({bottomLeft.X, bottomLeft.Y - size.Height}, title);
  return size;
}

// A whole gap lies before each line and after the last, and a third of one before each title.
int TKVCustomTrend::GetLegendGap(const TFont& font, int rowWidth,
                                 const std::vector<AnsiString>& titles) const {
  const LegendExtent legend = MeasureLegend(font, titles);
  double free = rowWidth - legend.Width;
  for (int line = 0; line < FNumLines && GetShowDigitalDisp(); ++line) {
    free -= FSeries[line].Readout.GetBmpWidth();
  }
  return TruncateToPixel(free / (FNumLines + 1 + legend.Titles / 3.0));
}

void TKVCustomTrend::DrawScale(TCanvas* canvas, const TRect& area) {
  const TTimeWindow window = PlaceTimeWindow(FTimeAxis, FTimeIndex, FPadding, FTraits.Narrow);
  TRect bounds = PlaceTrendPlot(area, FLook.LabelValueFont, window);
  // PlaceTrendPlot already orders top and bottom, so on a very narrow chart it is left and right
  // that this swaps.
  if (FTraits.ReordersNarrowPlot) bounds = bounds.Normalized();

  // The order is the stacking: the bands are blended over the axes, and the lines and the needle
  // go on top of both.
  const TTrendPlot plot(canvas, bounds, window, FLook);
  plot.DrawAxes(FShowDashedGrid);
  if (FShowRanges) plot.DrawRanges(FBandBitmap, FTraits.BandDarkening);
  if (FNumLines > 0) {
    // The clip ends with this block, so it does not cut the needle.
    const TClipScope clip(canvas,
                          TRect{bounds.Left, bounds.Top, bounds.Right + FTraits.LineOverhang,
                                bounds.Bottom + FTraits.LineOverhang});
    // FColorLines has MaxLines entries and SetNumLines allows no more, so the span stays in range.
    plot.DrawLines(FSamples, std::span(FColorLines).first(FNumLines));
  }
  if (FShowMarker) plot.DrawNeedle(FMarkerValue, area.Width() * FSizeMarker, FMarkerColor);
}
