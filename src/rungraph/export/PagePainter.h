// Draws the run graph into a rectangle of any size, with its lengths and fonts scaled. The graphs
// and the cursor come from the screen's own painters, given the print medium; what is here stands
// in for the control's buttons and boxes.
#pragma once

#include "rungraph/export/LabelRows.h"
#include "rungraph/export/PrintLayout.h"
#include "rungraph/labels/LabelBoxes.h"

class TPagePainter {
 public:
  // Lays the page out. Neither the page nor the control's last picture may be empty.
  TPagePainter(TCanvas* canvas, TGraphModel& model, const TRect& page, int penWidth);

  bool IsGridTooDense() const;
  void Draw(const TLabelBoxes& boxes);

 private:
  void DrawAxisLabels2();
  void DrawTickLabels();
  void DrawXAxisTitle();
  void DrawTitles2();
  void DrawGraphRects();
  void DrawCrsr2();
  void DrawMultiLabels2(const TLabelBoxes& boxes);
  void DrawLabelBox(const TMultiLabel& box);

  struct TPrintedRow {
    int Height = 0;
    int Icon = 0;  // wide and high
    int NameWidth = 0;
    int Width = 0;
  };
  TPrintedRow MeasureRow(const TLabelRow& row);
  TSize MeasureLabelBox(const std::vector<TLabelRow>& rows);

  void ForEachPlot(auto draw);

  TCanvas* FCanvas;
  TGraphModel& FModel;
  TRect FPage;
  TGraphMedium FMedium;
  TPrintLayout FLayout;
};
