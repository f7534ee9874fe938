/*
 * Draws at unscaled size in two independent ways. One adds the bottom title, label boxes and
 * visible axis buttons on top of a picture that the canvas already holds. The other lays the
 * graphs out anew for the canvas by changing the shared model for a while, draws axes and lines
 * with TPlotPainter, and then restores the model.
 */
#include "rungraph/export/Export.h"

#include "rungraph/drawing/PlotPainter.h"
#include "rungraph/drawing/Titles.h"
#include "rungraph/export/LabelRows.h"
#include "rungraph/layout/ScreenLayout.h"

void DrawFloatingParts(TCanvas* canvas, const TGraphModel& model, const TLabelBoxes& boxes) {
  DrawBottomTitle(canvas, model);

  canvas->Brush.SetStyle(bsClear);
  for (int index = 0; index < boxes.GetCount(); ++index) {
    // Rows hold positions within their box, so the box's corner is added: a name at {20, 4} in a
    // box at {100, 50} lands at {120, 54}.
    const TPoint corner = boxes[index].GetBoundsRect().TopLeft();
    for (const TLabelRow& row : VisibleRowsOf(boxes[index])) {
      if (row.Icon) canvas->Draw(corner + TPoint{0, row.Name.At.Y}, *row.Icon);
      for (const TLabelPart& part : {row.Name, row.Value}) {
        canvas->Font = part.Font;
        canvas->TextOut(corner + part.At, part.Text);
      }
    }
  }

  for (int axis = 0; axis < kNumAxes; ++axis) {
    if (model.AxisButtons[axis].GetVisible()) model.AxisButtons[axis].PaintToCanvas(canvas);
  }
}

void DrawBareGraphs(TCanvas* canvas, TGraphModel& model) {
  constexpr int kMargin = 150;
  // Copies, not references. An early return before they are written back would leave the control
  // with the sheet's layout and scales.
  const std::pair screen(model.Layout, model.Scales);
  const TRect clip = canvas->GetClipRect();
  const TRect sheet{0, 0, ClampPixel(clip.Right), ClampPixel(clip.Bottom)};
  TGraphLayout& layout = model.Layout;
  layout.FrameRect = sheet.Inflated(-kMargin, -kMargin);
  model.Ratios.DivideRect(layout.FrameRect, layout.GraphRects, layout.NumGraphs);
  // Must follow the new rectangles and precede the painters, which build their marks from the
  // scales on construction.
  CalculateAxes(model);

  canvas->Font = model.Fields.AxisLabelFont;
  // Both parts are asked for here, whatever the display fields say, and the title's centre is the
  // middle of the control rather than of the sheet.
  DrawInformation(canvas, model, sheet, canvas->TextHeight("8") / 4,
                  InformationText(model, true, true), model.Control.GetClientSize().Width / 2);
  const TGraphMedium medium = TGraphMedium::Screen(model);
  for (int graph = 0; graph < layout.NumGraphs; ++graph) {
    if (layout.GraphRects[graph].IsEmpty()) continue;
    TPlotPainter plot(canvas, model, medium, graph, layout.GraphRects[graph]);
    plot.Draw_Axes();
    plot.DrawLines();
  }

  // With the cursor on, DrawLines has added labels anchored in the sheet's coordinates, which mean
  // nothing on the screen.
  model.DataLabels.resetCrsrNums();
  std::tie(model.Layout, model.Scales) = screen;
}
