/*
 * Draws one graph into its plot rectangle, in steps that the caller orders: shadow, body with
 * grid, axes and lines. The constructor builds the tick and grid marks from the model's scales, so
 * the scales must be settled before a painter is made. Lines go from DrawLines through Graph_Data,
 * which picks the channel and sets the pen, to Graph_Gear, which draws with that pen. With the
 * cursor on, this path also adds to the model's shared data labels, which callers reset before the
 * first graph's lines.
 */
#include "rungraph/drawing/PlotPainter.h"

bool IsGridTooDense(const TGraphModel& model, std::span<const TRect> plots,
                    const TGraphMedium& medium) {
  constexpr double kSmallestDashSpacing = 1;  // pixel
  // A snapped scale passes at once, even when its X range is narrower than the data's step.
  if (model.Scales.Options.SnapToScale) return false;
  if (model.Scales[kXAxis].Shown.Span() < model.Data->MinXStep) return true;
  const TScaleSubject subject = model.GetScaleSubject();
  for (int graph = 0; graph < std::ssize(plots); ++graph) {
    if (plots[graph].IsEmpty()) continue;
    const TAxisMarks marks(model.Scales, plots[graph], medium);
    // Measured on the graph's primary axis because DrawBody places the grid by that same axis.
    if (marks.GetDashSpacing(PrimaryAxisOf(subject, graph)) < kSmallestDashSpacing) return true;
  }
  return false;
}

// The model and the medium are held by reference and must outlive the painter, while the plot
// rectangle is copied.
TPlotPainter::TPlotPainter(TCanvas* canvas, TGraphModel& model, const TGraphMedium& medium,
                           int graph, const TRect& plot)
    : FCanvas(canvas),
      FModel(model),
      FMedium(medium),
      FGraph(graph),
      FPlot(plot),
      FMarks(model.Scales, plot, medium) {}

void TPlotPainter::DrawShadow() {
  if (!FModel.Look.ShowShadow) return;
  // Four separate offsets rather than a rectangle: each is added to the plot's edge of the same
  // name. Offsets {4, 4, 6, 6} turn a plot of {50, 20, 450, 220} into {54, 24, 456, 226}.
  const TRect& by = FMedium.ShadowOffsets;
  FCanvas->Pen = FMedium.GridPen;
  FCanvas->Pen.Color = FModel.Look.ColorShadow;
  FCanvas->Brush = TBrush(FModel.Look.ColorShadow);
  FCanvas->RoundRect(
      {FPlot.Left + by.Left, FPlot.Top + by.Top, FPlot.Right + by.Right, FPlot.Bottom + by.Bottom},
      {FMedium.Corner, FMedium.Corner});
}

void TPlotPainter::DrawBody() {
  FCanvas->Pen = FMedium.GridPen;
  FCanvas->Brush = TBrush(FMedium.BodyColor);
  FCanvas->RoundRect(FPlot, {FMedium.Corner, FMedium.Corner});

  const TGridMarks grid = FMarks.PlaceGrid(PrimaryAxisOf(FModel.GetScaleSubject(), FGraph));
  for (int y : grid.Rows) {
    // The dash runs from one pixel right of the crossing to two left of it. For x = 10 that is 11
    // to 8, which covers 11, 10 and 9 when the end point is left out, and so is centred on the
    // crossing.
    for (int x : grid.RowDashes) FCanvas->Line({x + 1, y}, {x - 2, y});
  }
  for (int x : grid.Columns) {
    for (int y : grid.ColumnDashes) FCanvas->Line({x, y + 1}, {x, y - 2});
  }
}

// Sets the pen, font and clear brush once for the DrawTicks and DrawLabel calls below, which rely
// on them.
void TPlotPainter::Draw_Axes() {
  FCanvas->Pen = FMedium.TickPen;
  FCanvas->Font = FMedium.Scaled(FModel.Fields.AxisLabelFont);
  FCanvas->Brush.SetStyle(bsClear);
  const bool isLowest = FGraph + 1 == FModel.Layout.NumGraphs;
  const TScaleSubject subject = FModel.GetScaleSubject();
  for (int axis : {LeftAxisOf(FGraph), RightAxisOf(FGraph), kXAxis}) {
    // Two tests in one: the X axis is skipped except under the lowest graph, and a Y axis is
    // skipped when it has no scale.
    if (axis == kXAxis ? !isLowest : !HasScale(subject, axis)) continue;
    if (FModel.Look.ShowTickarks) DrawTicks(axis);
    for (const TTickLabel& label : FMarks.PlaceLabels(axis)) DrawLabel(axis, label);
  }
}

void TPlotPainter::DrawTicks(int axis) {
  // Half a tick, as the tick straddles the plot's edge. The extra 1 makes an odd length round up
  // on the left: a length of 5 reaches 3 pixels there and 2 on the right, while 6 reaches 3 on
  // both sides.
  const int reach = (FMedium.TickLength + (IsLeftAxis(axis) ? 1 : 0)) / 2;
  const int edge = axis == kXAxis ? FPlot.Bottom : IsLeftAxis(axis) ? FPlot.Left : FPlot.Right;
  for (int tick : FMarks.PlaceTicks(axis)) {
    if (axis == kXAxis) {
      FCanvas->Line({tick, edge - reach}, {tick, edge + reach + 1});
    } else {
      FCanvas->Line({edge - reach, tick}, {edge + reach + 1, tick});
    }
  }
}

void TPlotPainter::DrawLabel(int axis, const TTickLabel& label) {
  const TAxisScale& scale = FModel.Scales[axis];
  const AnsiString text = scale.FormatLabel(label.Value);
  if (axis == kXAxis) {
    const int width = FCanvas->TextWidth(Lbl2Str(label.Value, scale.TickStep));
    return FCanvas->TextOut({label.Pixel - width / 2, FPlot.Bottom + FMedium.BottomLabelGap}, text);
  }
  const TSize size = FCanvas->TextExtent(text);
  // Left labels are right-aligned towards the plot: with the edge at 50, a width of 20 and a gap
  // of 6, the text starts at 24. Right labels all start at the same distance from their edge.
  const int left = IsLeftAxis(axis) ? FPlot.Left - size.Width - FMedium.LeftLabelGap
                                    : FPlot.Right + FMedium.RightLabelGap;
  FCanvas->TextOut({left, label.Pixel - size.Height / 2}, text);
}

void TPlotPainter::DrawLines() {
  if (!FModel.ValidAxes()) return;
  // The optional keeps the clip in force until the function returns. A medium whose lines break
  // outside gets no clip, since the curve is told through BreaksOutside to stop there itself.
  std::optional<TClipScope> clip;
  if (!FMedium.LinesBreakOutside) clip.emplace(FCanvas, FPlot);

  for (int run = 0; run < FModel.GetDrawnRuns(); ++run) {
    // A graph owns two neighbouring slots and the two that lie kNumYAxes higher. Graph 1 has 2, 3,
    // 2 + kNumYAxes and 3 + kNumYAxes. Later runs are painted over earlier ones.
    for (int slot : {2 * FGraph, 2 * FGraph + 1}) {
      Graph_Data(slot, run);
      Graph_Data(slot + kNumYAxes, run);
    }
  }
}

void TPlotPainter::Graph_Data(int slot, int run) {
  const TChannel* channel = FModel.Data->GetLine(run, slot);
  if (!channel || channel->PlotLine <= 0 || !channel->HasCurrentSegment()) return;
  FCanvas->Pen = FModel.GetLinePen(run, slot);
  // A width given by the medium replaces the pen's own; without one the pen keeps what GetLinePen
  // chose.
  FCanvas->Pen.Width = FMedium.LineWidth.value_or(FCanvas->Pen.Width);
  Graph_Gear(*channel, run);
}

void TPlotPainter::Graph_Gear(const TChannel& channel, int run) {
  const int axis = channel.GetAxis();
  const TPlotMapping mapping = FModel.GetMapping(axis, FPlot);
  // An offset that is not a valid number counts as no shift, so it cannot spoil the curve's
  // coordinates.
  const bool shifted = FModel.CanShiftLines() && ValidFloat(channel.XOffset);
  const TCurve curve{.Segment = channel.GetCurrentSegment(),
                     .XOffset = shifted ? channel.XOffset : 0,
                     .BreaksOutside = FMedium.LinesBreakOutside};

  DrawCurve(FCanvas, curve, mapping);
  DrawMarkers(FCanvas, curve, mapping, FModel.Data->GetRun(run)->Markers, FMedium.MarkerReach);
  if (FModel.Cursor.On) CollectDataLabels(curve, axis, run);
  // Comes after the curve and its markers because DrawBaseline changes the canvas's pen.
  if (FModel.Look.ShowAFRBaseline && channel.ChannelSubID == TChannel::kAirFuelRatio) {
    DrawBaseline(TruncateToPixel(mapping.RowOf(FModel.Look.AFRBaseline)));
  }
}

// A curve can pass the cursor's X more than once, and each crossing gets its own label. Axes count
// from 1 and pen slots from 0, hence `axis - 1`: axis 3 takes the pen of slot 2.
void TPlotPainter::CollectDataLabels(const TCurve& curve, int axis, int run) {
  const TPlotMapping mapping = FModel.GetMapping(axis, FPlot);
  for (double y : CrossingsAt(FModel.Cursor.X, curve, mapping)) {
    FModel.DataLabels.Add(
        {.Anchor = mapping.PixelOf(FModel.Cursor.X, y),
         .Color = FModel.GetLinePen(run, axis - 1).Color,
         .Value = static_cast<float>(y),
         .Run = FModel.Data->GetRun(run)->Caption,
         .Channel = ItemOr(FModel.Data->CatalogLabels, FModel.AxisButtons.GetEntry(axis))});
  }
}

void TPlotPainter::DrawBaseline(int row) {
  // Needed even though DrawLines may clip, because a medium whose lines break outside sets no
  // clip.
  if (row < FPlot.Top || row > FPlot.Bottom) return;
  const int start = FPlot.Left + 1;
  const int end = FPlot.Right - 1;
  if (!FMedium.MeasuresBaselineDashes) {
    // Replaces the whole pen, so the curve's line width is not carried over to the baseline.
    FCanvas->Pen = {.Color = kAFRBaselineColor, .Style = psDashDot};
    return FCanvas->Line({start, row}, {end, row});
  }

  FCanvas->Pen.Color = kAFRBaselineColor;
  // A dash is a 40th of the length and a gap half a dash: a length of 800 gives dashes of 20 and
  // gaps of 10. The minimum of 1 keeps the loop moving, since a dash of 0 would never advance x.
  const int dash = std::max(Round((end - start) * 0.025), 1);
  for (int x = start; x + dash < end; x += dash + Round(dash * 0.5)) {
    FCanvas->Line({x, row}, {x + dash, row});
  }
  // The last dash is laid back from the right end so that the line reaches it. With start 1 and
  // end 801, the loop's last dash covers 751 to 771 and this one 781 to 801.
  FCanvas->Line({end, row}, {end - dash, row});
}
