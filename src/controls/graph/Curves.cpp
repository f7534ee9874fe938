/*
 * Draws each series as a line with optional markers, and calls out a single point with a ring, a
 * leader and a text. DrawCurves gets a mapping from values to pixels for each series and feeds the
 * points to a curve reducer, which draws the line run by run. DrawCallOut asks PlaceLeader for a
 * direction in which the text keeps away from the plot's edges.
 */
#include "controls/graph/Curves.h"

#include <numbers>

#include "common/CurveReducer.h"

namespace simple_graph {
namespace {

constexpr int kLeaderLength = 35;
constexpr int kDirections = 32;
// The eight neighbours of a pixel; text written at each of them forms an outline one pixel wide.
constexpr TPoint kHalo[] = {{-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}};

void DrawCircle(TCanvas* canvas, TPoint center, int radius) {
  // Growing a single pixel keeps the circle centred on it: a radius of 3 gives a box 7 pixels
  // wide.
  canvas->Ellipse(TRect::At(center, {1, 1}).Inflated(radius, radius));
}

// Markers and line share their colour, so it does not matter that the line is drawn last.
void DrawSeries(TCanvas* canvas, const TGraphPoints& series, const Mapping& mapping,
                const CurveStyle& style) {
  const TColor color = style.Color.value_or(series.Color);
  canvas->Pen = {.Color = color, .Width = series.Width};
  canvas->Brush = TBrush(color);
  TCurveReducer line;
  for (int i = 0, count = series.GetCount(); i < count; ++i) {
    if (!series.IsValid(i)) {
      // Ends the run here, so that the next valid point starts a new line instead of being joined
      // across the gap.
      line.DrawAndClear(canvas);
      continue;
    }
    const TPoint pixel = mapping.ToPixel(series.X[i], series.Y[i]) + style.Offset;
    if (style.MarkerRadius) DrawCircle(canvas, pixel, *style.MarkerRadius);
    line.Add(pixel);
  }
  line.DrawAndClear(canvas);
}

// Pixels count downwards, so the sine is subtracted to make positive angles point up.
TPoint PointAround(TPoint center, int radius, double angle) {
  return {TruncateToPixel(center.X + radius * std::cos(angle)),
          TruncateToPixel(center.Y - radius * std::sin(angle))};
}

bool IsClearOfEdges(TPoint point, const TRect& plot) {
  const int nearest =
      std::min({ClampedDifference(point.X, plot.Left), ClampedDifference(plot.Right, point.X),
                ClampedDifference(point.Y, plot.Top), ClampedDifference(plot.Bottom, point.Y)});
  // Half a leader is 17.5, so 18 pixels are enough. Outside the plot the nearest distance is
  // negative and fails as well.
  return nearest > kLeaderLength * 0.5;
}

}  // namespace

void DrawCurves(TCanvas* canvas, const TRect& plot, const Data& data, const CurveStyle& style) {
  for (int index = 0; index < data.GetSeriesCount(); ++index) {
    const TGraphPoints& series = *data.GetSeries(index);
    DrawSeries(canvas, series, data.GetMapping(series, plot), style);
  }
}

Leader PlaceLeader(TPoint point, int ringRadius, const TRect& plot) {
  std::optional<Leader> first;
  float angle = std::numbers::pi_v<float> / 4;
  for (int tried = 0; tried < kDirections; ++tried) {
    // The angle moves before the first try. Steps of 360 / 32 = 11.25 degrees make the first
    // direction 33.75, and the last one 45 again after a full turn.
    angle = static_cast<float>(angle - 2 * std::numbers::pi / kDirections);
    const Leader leader{PointAround(point, ringRadius, angle),
                        PointAround(point, kLeaderLength, angle)};
    if (IsClearOfEdges(leader.To, plot)) return leader;
    if (!first) first = leader;
  }
  // The loop runs at least once, so a first leader has been kept by now.
  return *first;
}

void DrawCallOut(TCanvas* canvas, const TRect& plot, const CallOut& callOut) {
  // Two pixels more than the marker, so that the ring shows round it.
  const int ringRadius = ClampedSum(callOut.MarkerRadius, 2);
  canvas->Pen = callOut.Pen;
  canvas->Brush.SetStyle(bsClear);
  DrawCircle(canvas, callOut.Point, ringRadius);
  const Leader leader = PlaceLeader(callOut.Point, ringRadius, plot);
  canvas->Line(leader.From, leader.To);

  const TSize size = canvas->TextExtent(callOut.Text);
  const TPoint at = leader.To - TPoint{size.Width / 2, size.Height / 2};
  // The halo has to be written before the text, or it would cover it.
  canvas->Font.Color = callOut.Halo;
  for (const TPoint offset : kHalo) canvas->TextOut(at + offset, callOut.Text);
  canvas->Font.Color = callOut.Pen.Color;
  canvas->TextOut(at, callOut.Text);
}

}  // namespace simple_graph
