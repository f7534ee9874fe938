// Draws the pieces of one of the stacked graphs into a rectangle of any canvas.
#pragma once

#include "rungraph/GraphModel.h"
#include "rungraph/drawing/AxisMarks.h"
#include "rungraph/drawing/Curve.h"

// One short of pure red, so that no click takes the baseline for a run's line.
constexpr TColor kAFRBaselineColor = RGB(254, 0, 0);

// Whether an unsnapped grid would be too dense to draw: its dashes less than a pixel apart in some
// graph, or its X range narrower than the data's smallest X step. The graph then goes back to
// automatic scaling.
bool IsGridTooDense(const TGraphModel& model, std::span<const TRect> plots,
                    const TGraphMedium& medium);

class TPlotPainter {
 public:
  TPlotPainter(TCanvas* canvas, TGraphModel& model, const TGraphMedium& medium, int graph,
               const TRect& plot);

  void DrawShadow();
  // The filled and outlined body, with its grid.
  void DrawBody();
  // The ticks and labels of the graph's Y axes, and under the lowest graph those of the X axis.
  void Draw_Axes();
  // Every run's lines. Adds a data label for each place where one passes the cursor.
  void DrawLines();

 private:
  void DrawTicks(int axis);
  void DrawLabel(int axis, const TTickLabel& label);
  void Graph_Data(int slot, int run);
  void Graph_Gear(const TChannel& channel, int run);
  void CollectDataLabels(const TCurve& curve, int axis, int run);
  void DrawBaseline(int row);

  TCanvas* FCanvas;
  TGraphModel& FModel;
  const TGraphMedium& FMedium;
  int FGraph;
  TRect FPlot;
  TAxisMarks FMarks;
};
