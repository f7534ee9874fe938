/*
 * Measures and draws what surrounds the plot. LeaveRoom cuts an area down to the plot, and
 * DrawGrid then draws the axes into the room that was cut off; both rely on Measure and
 * MeasureBounds, so a change to either method moves the layout and the drawing together. The first
 * drawn axis is the primary one: it stands on the left and sets the horizontal grid lines, while
 * the others line up to the right of the plot.
 */
#include "controls/graph/Axes.h"

#include "common/ColorBlend.h"

namespace simple_graph {
namespace {

constexpr int kAxisIndent = 3;  // between the plot and a Y axis
constexpr int kAxisSpacing = 2;
// Font orientations count tenths of a degree counter-clockwise, so the first reads from bottom to
// top and the second from top to bottom.
constexpr int kUpwards = 900;
constexpr int kDownwards = 2700;

// A text gets a tenth more room than it needs.
int Spaced(int length) { return RoundToPixel(length * 1.1); }
int Half(int length) { return Round(length * 0.5); }

}  // namespace

AxesPainter::AxesPainter(TCanvas* canvas, AxesStyle style, int shadow)
    : FCanvas(canvas), FStyle(std::move(style)), FShadow(ClampPixel(shadow)) {
  // Write changes just the font's colour and orientation, so the rest of it has to be on the
  // canvas beforehand.
  FCanvas->Font = FStyle.Font;
}

// Measures with the style's font rather than the canvas's, which Write may have left turned.
TSize AxesPainter::Measure(std::string_view text) const {
  const TSize extent = MeasureText(FStyle.Font, text);
  return {ClampPixel(extent.Width) + FShadow, ClampPixel(extent.Height) + FShadow};
}

// The two ends of the range stand in for the labels between them. Width and height are taken
// separately, so they may come from different ends.
TSize AxesPainter::MeasureBounds(Range range, int pixels) const {
  const int scaleIndex = CalcScaleIndex(range, static_cast<float>(pixels));
  const TSize low = Measure(FormatLabel(scaleIndex, range.Min));
  const TSize high = Measure(FormatLabel(scaleIndex, range.Max));
  return {std::max(low.Width, high.Width), std::max(low.Height, high.Height)};
}

// The name is written on its side, so its height takes up width here, beside the labels' own
// width.
int AxesPainter::GetRoomFor(const YAXIS& axis, int plotHeight) const {
  return Spaced(Measure(axis.Name).Height) +
         Spaced(MeasureBounds(axis.GetDisplayRange(), plotHeight).Width);
}

TRect AxesPainter::LeaveRoom(TRect area, const Data& data) const {
  const int title = FStyle.Title.empty() ? 0 : Spaced(Measure(FStyle.Title).Height);
  // The topmost label may sit centred on the plot's top edge, so half a label's height stays free
  // above it even without a title.
  area.Top = ClampedSum(area.Top, title + Measure("0.0").Height / 2);
  // The sides are cut before the bottom. The X labels are therefore measured for the final width,
  // the Y labels for the height before the X axis takes its share.
  for (const int index : data.GetDrawnAxes()) {
    const int room = GetRoomFor(data.GetAxes()[index], area.Height());
    if (index == data.GetDrawnAxes().front()) {
      area.Left = ClampedSum(area.Left, room);
    } else {
      area.Right = ClampedDifference(area.Right, room);
    }
  }
  if (data.GetSeriesCount() > 0) {
    const int room = Spaced(Measure(FStyle.XAxisName).Height) +
                     Spaced(MeasureBounds(data.GetXRange(), area.Width()).Height);
    area.Bottom = ClampedDifference(area.Bottom, room);
  }
  return area;
}

void AxesPainter::DrawTitle(const TRect& client) const {
  const TSize size = Measure(FStyle.Title);
  const TPoint at{Half(ClampedDifference(client.Width(), size.Width)),
                  ClampedSum(client.Top, Round(size.Height * 0.05))};
  Write(at, FStyle.Title, {FStyle.Font.Color});
}

int AxesPainter::DrawGrid(const TRect& plot, Data& data) const {
  // Stays 0 when no axis is drawn.
  int primaryScale = 0;
  int left = plot.Right + kAxisIndent;
  for (const int index : data.GetDrawnAxes()) {
    const YAXIS& axis = data.GetAxes()[index];
    if (index == data.GetDrawnAxes().front()) {
      primaryScale = CalcScaleIndex(axis.GetDisplayRange(), static_cast<float>(plot.Height()));
      data.SetAxisRect(index, DrawLeftAxis(axis, plot));
    } else {
      data.SetAxisRect(index, DrawRightAxis(axis, plot, left));
      // The axis is a reference into the data, so it already shows the rectangle just noted, and
      // the next axis starts beyond it.
      left = ClampPixel(axis.AxisRect.Right + kAxisSpacing);
    }
  }
  DrawXAxis(data.GetXRange(), plot);
  return primaryScale;
}

// The values on the plot's top and bottom edges are labelled too.
AxesPainter::YScale AxesPainter::LayOutYScale(const YAXIS& axis, const TRect& plot) const {
  const Range range = axis.GetDisplayRange();
  const TSize bounds = MeasureBounds(range, plot.Height());
  // The gap is a fortieth of the label width, rounded up: a width of 30 gives 0.75 and so 1 pixel,
  // a width of 50 gives 1.25 and so 2.
  YScale scale{.Width = bounds.Width, .Gap = Truncate(std::ceil(bounds.Width * 0.025))};
  const int scaleIndex = CalcScaleIndex(range, static_cast<float>(plot.Height()));
  for (const double value : GetLabelledValues(range, scaleIndex, plot.Height(), bounds.Height)) {
    // Pixels count downwards, so a share of 0 lands on the bottom edge and 1 on the top. In a plot
    // from 10 to 210, a share of 0.25 gives 210 - 200 * 0.25 = 160.
    const int y = Round(plot.Bottom - plot.Height() * range.GetShareOf(value));
    if (y < plot.Top || y > plot.Bottom) continue;
    scale.Labels.push_back({value, y, FormatLabel(scaleIndex, value)});
  }
  return scale;
}

TRect AxesPainter::DrawLeftAxis(const YAXIS& axis, const TRect& plot) const {
  const Ink ink{.Text = BlendColor(axis.Color, FStyle.Font.Color, 0.75),
                .Shadow = BlendColor(axis.Color, clBlack, 0.5)};
  const YScale scale = LayOutYScale(axis, plot);
  const int right = plot.Left - kAxisIndent;
  const int labelsRight = right - scale.Gap;
  for (const Label& label : scale.Labels) {
    // The horizontal grid lines belong to this axis alone; the labels of the right axes need not
    // fall on them.
    DrawGridLine(label.Value, {plot.Left, label.Pixel}, {plot.Right, label.Pixel});
    const TSize size = Measure(label.Text);
    // Labels end at a common right edge, each centred vertically on its grid line.
    Write({labelsRight - size.Width, label.Pixel - Half(size.Height)}, label.Text, ink);
  }

  const TSize name = Measure(axis.Name);
  // Text turned upwards runs from its starting point towards the top, so that point is the lower
  // end of the name. With the plot's top at 10, a height of 200 and a name 60 long, it starts at
  // 140 and ends at 80, round the middle at 110.
  const TPoint at{labelsRight - scale.Width - name.Height,
                  Truncate(plot.Top + (plot.Height() + name.Width) * 0.5)};
  Write(at, axis.Name, ink, kUpwards);
  return {at.X + scale.Gap, plot.Top + 1, right, plot.Bottom - 1};
}

TRect AxesPainter::DrawRightAxis(const YAXIS& axis, const TRect& plot, int left) const {
  const YScale scale = LayOutYScale(axis, plot);
  const int labelsLeft = left + scale.Gap;
  for (const Label& label : scale.Labels) {
    const int top = label.Pixel - Half(Measure(label.Text).Height);
    Write({labelsLeft, top}, label.Text, {FStyle.Font.Color});
  }

  const TSize name = Measure(axis.Name);
  // Turned downwards, the name starts at its upper end, hence the minus: the same numbers give 80
  // to 140. Its height now extends to the left of the starting point, so it is added to X.
  const TPoint at{labelsLeft + scale.Width + name.Height,
                  Truncate(plot.Top + (plot.Height() - name.Width) * 0.5)};
  Write(at, axis.Name, {BlendColor(axis.Color, FStyle.Font.Color, 0.5)}, kDownwards);
  // DrawGrid notes this rectangle in the data, where PromoteAxisAt later looks for the point it is
  // given.
  return {left, plot.Top + 1, at.X + scale.Gap, plot.Bottom - 1};
}

// The values on the plot's left and right edges are left out.
void AxesPainter::DrawXAxis(Range range, const TRect& plot) const {
  const int scaleIndex = CalcScaleIndex(range, static_cast<float>(plot.Width()));
  // A label takes its width, and a digit's more to keep it apart from the next.
  const int room = ClampedSum(MeasureBounds(range, plot.Width()).Width, Measure("0").Width);
  // Grows to the tallest label drawn, with the small gap above it, so that the axis name goes
  // underneath.
  int labelsHeight = 0;
  for (const double value : GetLabelledValues(range, scaleIndex, plot.Width(), room)) {
    const int x = Round(plot.Width() * range.GetShareOf(value) + plot.Left);
    if (x <= plot.Left || x >= plot.Right) continue;
    DrawGridLine(value, {x, plot.Top}, {x, plot.Bottom});
    const AnsiString text = FormatLabel(scaleIndex, value);
    const TSize size = Measure(text);
    Write({x - Half(size.Width), plot.Bottom + Round(size.Height * 0.05)}, text,
          {FStyle.Font.Color});
    labelsHeight = std::max(labelsHeight, Round(size.Height * 1.05));
  }

  // Write leaves its colour and orientation behind. If no label was drawn above, the font could
  // still be turned from a Y axis's name.
  FCanvas->Font = FStyle.Font;
  FCanvas->Brush.SetStyle(bsClear);
  const int indent = (plot.Width() - ClampPixel(FCanvas->TextWidth(FStyle.XAxisName))) / 2;
  FCanvas->TextOut({plot.Left + indent, plot.Bottom + labelsHeight}, FStyle.XAxisName);
}

void AxesPainter::DrawGridLine(double value, TPoint from, TPoint to) const {
  // The line at exactly zero is solid, to stand out from the dotted ones.
  FCanvas->Pen = {.Color = FStyle.GridColor, .Style = value == 0 ? psSolid : psDot};
  FCanvas->Brush.SetStyle(bsClear);
  FCanvas->Line(from, to);
}

void AxesPainter::Write(TPoint at, std::string_view text, Ink ink, int orientation) const {
  FCanvas->Brush.SetStyle(bsClear);
  FCanvas->Font.Orientation = orientation;
  // The shadow goes first, so that the text covers it where they overlap; with a shadow of 0 it is
  // hidden entirely.
  FCanvas->Font.Color = ink.Shadow;
  FCanvas->TextOut(at + TPoint{FShadow, FShadow}, text);
  FCanvas->Font.Color = ink.Text;
  FCanvas->TextOut(at, text);
}

}  // namespace simple_graph
