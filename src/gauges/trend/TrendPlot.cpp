/*
 * Places the plot within the chart and draws its axes, bands, lines and needle. The constructor
 * works out the row pitch, the column pitch and the scroll offset once; RowOf and ColumnOf turn
 * grid divisions into pixels with them, so grid and labels agree. DrawAxes sets the canvas font,
 * brush and pen that its helpers measure and draw with, and hands the lowest value label to the
 * time axis, which keeps clear of it.
 */
#include "gauges/trend/TrendPlot.h"

#include <cmath>
#include <vector>

#include "gauges/banded/LabelStride.h"
#include "platform/core/Text.h"

namespace {

constexpr int kValueDivisions = 4;
constexpr double kValueStep = (kTrendAxisMax - kTrendAxisMin) / kValueDivisions;
constexpr int kTickLength = 4;
constexpr int kLabelGap = 3;
constexpr int kDotPeriod = 6;  // that of the dotted pen

AnsiString ValueLabel(int division) { return FloatToStr(kTrendAxisMax - division * kValueStep); }

int PaddedWidth(const TFont& font, const AnsiString& label) {
  return TruncateToPixel(1.1 * MeasureText(font, label).Width);
}

}  // namespace

TRect PlaceTrendPlot(const TRect& area, const TFont& labelFont, const TTimeWindow& window) {
  const TSize digit = MeasureText(labelFont, "8");
  int labelWidth = 0;
  for (int division = 0; division <= kValueDivisions; ++division) {
    labelWidth = std::max(labelWidth, PaddedWidth(labelFont, ValueLabel(division)));
  }
  // A time label is centred on its column, and the last can stand on the right edge, so half of
  // its width is kept free there.
  const int lastWidth = MeasureText(labelFont, FloatToStr(window.LastLabel)).Width;
  const int top = area.Top + digit.Height / 2;
  const int bottom = area.Bottom - 2 * digit.Height;
  return {area.Left + labelWidth + digit.Height, std::min(top, bottom),
          area.Right - lastWidth / 2 - digit.Width / 2, std::max(top, bottom)};
}

TColor Darken(TColor color, double factor) {
  // System colours have no channels of their own until they are resolved to RGB. Orange at 255,
  // 128, 0 darkened by 0.5 becomes 127, 64, 0.
  color = ColorToRGB(color);
  return RGB(Truncate(GetRValue(color) * factor), Truncate(GetGValue(color) * factor),
             Truncate(GetBValue(color) * factor));
}

TTrendPlot::TTrendPlot(TCanvas* canvas, const TRect& plot, const TTimeWindow& window,
                       const TBandedLook& look)
    : FCanvas(canvas),
      FLook(look),
      FStrip{plot, kTrendAxisMin, kTrendAxisMax, boVertical},
      FWindow(window),
      FRowPitch(static_cast<double>(plot.Height()) / kValueDivisions) {
  // Without divisions the column pitch would be a division by zero; the value axis can still be
  // drawn, as its row pitch is set already.
  if (window.Axis.Divisions == 0) return;
  FColumnPitch = static_cast<double>(plot.Width()) / window.Axis.Divisions;
  // For a window that starts at 12.5, lasts 60 seconds and has its first label at 20, a plot 600
  // wide scrolls by 600 * 7.5 / 60 = 75 pixels.
  FScroll =
      TruncateToPixel(plot.Width() * ((window.FirstLabel - window.Start) / window.Axis.Seconds));
}

int TTrendPlot::RowOf(int division) const {
  return TruncateToPixel(FStrip.Area.Top + division * FRowPitch);
}

int TTrendPlot::ColumnOf(int division) const {
  return TruncateToPixel(FStrip.Area.Left + division * FColumnPitch + FScroll);
}

void TTrendPlot::DrawAxes(bool dottedGrid) const {
  FCanvas->Font = FLook.LabelValueFont;
  FCanvas->Brush = TBrush(FLook.ColorInside);
  FCanvas->Pen = {.Color = FLook.ColorTickMarks};
  const TRect lowestValueLabel = DrawValueAxis();
  if (dottedGrid) DrawDottedRows();
  if (FWindow.Axis.Divisions > 0) DrawTimeAxis(dottedGrid, lowestValueLabel);
}

// Each label stands on its own line. Where they would cover one another, they are thinned out,
// keeping the top and the bottom of the axis.
TRect TTrendPlot::DrawValueAxis() const {
  const TRect& plot = FStrip.Area;
  const TSize digit = FCanvas->TextExtent("8");
  std::vector<AnsiString> labels;
  for (int division = 0; division <= kValueDivisions; ++division) {
    labels.push_back(ValueLabel(division));
  }
  const TRect rows = MeasureLabelsInk(FCanvas->Font, labels);
  const std::vector<bool> shown = PickLabels(kValueDivisions, [&](int lower, int upper) {
    // PickLabels is asked about divisions from the bottom up, while rows run from the top down,
    // hence the subtraction from kValueDivisions.
    return RowOf(kValueDivisions - lower) - RowOf(kValueDivisions - upper) >=
           rows.Height() + kLabelSpace;
  });
  TRect lowest;
  for (int division = 0; division <= kValueDivisions; ++division) {
    const int y = RowOf(division);
    FCanvas->Line({plot.Left - kTickLength, y}, {plot.Right, y});
    if (!shown[kValueDivisions - division]) continue;
    const AnsiString& label = labels[division];
    const TPoint at{plot.Left - PaddedWidth(FCanvas->Font, label) - digit.Width,
                    y - digit.Height / 2};
    DrawLabel(FCanvas, at, label, rows);
    lowest = LabelInk(FCanvas->Font, label, rows).Offset(at);
  }
  return lowest;
}

void TTrendPlot::DrawDottedRows() const {
  const TRect& plot = FStrip.Area;
  const TClipScope clip(FCanvas, plot);
  // The dots travel with the time labels.
  const int phase = kDotPeriod + FScroll % kDotPeriod;
  // A scroll of 75 gives a phase of 6 + 3 = 9. The added period keeps the phase positive even for
  // a negative remainder.
  FCanvas->Pen.Style = psDot;
  for (int division = 0; division < kValueDivisions; ++division) {
    const int y = TruncateToPixel(FRowPitch / 2 + RowOf(division));
    FCanvas->Line({plot.Left + phase, y}, {plot.Right, y});
  }
}

// Labels that would run together are left out: those of every so many steps from 0 show, so that
// the ones that show stay the same while the window scrolls. So is one that would cover the lowest
// value label.
void TTrendPlot::DrawTimeAxis(bool dottedGrid, const TRect& lowestValueLabel) const {
  const TRect& plot = FStrip.Area;
  if (dottedGrid && FScroll != 0) DrawDottedColumn(-1);
  // Unscrolled, both edges carry a label, so 6 divisions have 7; once scrolled, the seventh would
  // lie beyond the right edge.
  const int labels = FWindow.Axis.Divisions + (FScroll == 0);
  const auto labelOf = [&](int division) {
    return FloatToStr(FWindow.FirstLabel + division * FWindow.Axis.Step);
  };
  std::vector<AnsiString> texts;
  for (int division = 0; division < labels; ++division) texts.push_back(labelOf(division));
  const TRect rows = MeasureLabelsInk(FCanvas->Font, texts);
  int widest = 0;
  for (const AnsiString& text : texts) {
    widest = std::max(widest, MeasureInk(FCanvas->Font, text).Width());
  }
  const int stride = LabelStride(FColumnPitch, widest + kLabelSpace);
  // With a step of 10, a stride of 2 and a first label of 20, the labels 20, 40 and 60 show; when
  // 30 comes first, 40 and 60 still do.
  const double firstStep = std::round(FWindow.FirstLabel / FWindow.Axis.Step);

  for (int division = 0; division < labels; ++division) {
    const int x = ColumnOf(division);
    // The dotted column of the pass before has changed the pen.
    FCanvas->Pen.Style = psSolid;
    FCanvas->Line({x, plot.Top}, {x, plot.Bottom + kTickLength});
    const AnsiString& label = texts[division];
    const TPoint at{x - FCanvas->TextWidth(label) / 2, plot.Bottom + kLabelGap};
    if (std::fmod(firstStep + division, stride) == 0 &&
        !LabelInk(FCanvas->Font, label, rows).Offset(at).Intersects(lowestValueLabel)) {
      DrawLabel(FCanvas, at, label, rows);
    }
    if (dottedGrid) DrawDottedColumn(division);
  }
}

// Division -1 is the partial one before the first label.
void TTrendPlot::DrawDottedColumn(int division) const {
  const TRect& plot = FStrip.Area;
  const int x = TruncateToPixel(FColumnPitch / 2 + ColumnOf(division));
  if (division < 0 ? x < plot.Left : x > plot.Right) return;
  FCanvas->Pen.Style = psDot;
  FCanvas->Line({x, plot.Top}, {x, plot.Bottom});
}

void TTrendPlot::DrawRanges(TBitmap& work, double darkening) const {
  const auto isOn = [](double threshold) { return threshold > kTrendAxisMin; };
  if (std::ranges::none_of(FLook.Thresholds, isOn)) return;

  const TRect& plot = FStrip.Area;
  // One pixel more each way, so that the right and bottom edge lines are covered.
  work.SetSize({plot.Width() + 1, plot.Height() + 1});
  const auto fillDownTo = [&](int bottom, TColor color) {
    work.GetCanvas()->Brush.SetColor(Darken(color, darkening));
    work.GetCanvas()->FillRect({0, 0, work.GetWidth(), bottom});
  };
  fillDownTo(work.GetHeight(), FLook.BandColors[0]);
  // Each threshold repaints from the top down to its own row, so with rising thresholds a band
  // keeps the strip between its own threshold and the next. BandColors needs one entry more than
  // Thresholds.
  for (std::size_t i = 0; i < FLook.Thresholds.size(); ++i) {
    const double threshold = FLook.Thresholds[i];
    if (isOn(threshold) && threshold < kTrendAxisMax) {
      fillDownTo(FStrip.PixelOf(threshold) - plot.Top, FLook.BandColors[i + 1]);
    }
  }
  // AND keeps the bits set in both pictures: a white face takes on the band's colour, and black
  // stays black.
  FCanvas->CopyMode = cmSrcAnd;
  FCanvas->Draw(plot.TopLeft(), work);
  FCanvas->CopyMode = cmSrcCopy;
}

void TTrendPlot::DrawLines(const TSampleStore& samples, std::span<const TColor> colors) const {
  // The stamps need not increase, so the search is a plain walk.
  const std::size_t count = samples.GetCount();
  std::size_t first = 0;
  while (first + 1 < count && !(samples.GetTime(first + 1) >= FWindow.Start)) ++first;
  // Where there is one, `first` is the last sample before the window, so that the line comes in
  // from the left edge: with stamps 10, 20 and 30 and a start of 15 it is the 10. A single point
  // makes no line.
  if (first + 1 >= count || FWindow.Axis.Divisions == 0) return;

  const TValueStrip timeStrip{FStrip.Area, 0, FWindow.Axis.Seconds, boHorizontal};
  std::vector<TPoint> points(count - first);
  for (std::size_t i = 0; i < points.size(); ++i) {
    points[i].X = timeStrip.PixelOf(samples.GetTime(first + i) - FWindow.Start);
  }
  for (int line = 0; line < std::ssize(colors); ++line) {
    FCanvas->Pen = {.Color = colors[line]};
    DrawLine(points, samples, line, first);
  }
}

// The points come with their columns, and get their rows here.
void TTrendPlot::DrawLine(std::span<TPoint> points, const TSampleStore& samples, int line,
                          std::size_t first) const {
  const TValueStrip strip = FStrip;  // a local, which the stores below cannot be taken to change
  // A NaN stamp or value breaks the line. Of five points with the third unusable, 0 and 1 form one
  // run and 3 and 4 the next.
  for (std::size_t start = 0; start < points.size();) {
    std::size_t end = start;
    for (; end < points.size(); ++end) {
      const double value = samples.GetValue(line, first + end);
      if (std::isunordered(samples.GetTime(first + end), value)) break;
      points[end].Y = strip.PixelOf(value);
    }
    FCanvas->Polyline(points.subspan(start, end - start));
    start = end + 1;
  }
}

void TTrendPlot::DrawNeedle(double value, double depth, TColor color) const {
  TValueStrip strip = FStrip;
  // Only the copy is narrowed, so the needle takes `depth` pixels at the right edge and keeps the
  // value scale.
  strip.Area.Left = TruncateToPixel(strip.Area.Right - depth);
  DrawMarkerTriangle(FCanvas, strip, value, color);
}
