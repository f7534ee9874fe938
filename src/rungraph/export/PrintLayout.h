// Where the stacked graphs lie on a page.
#pragma once

#include "rungraph/GraphModel.h"
#include "rungraph/drawing/Medium.h"

// The heights of the texts above and below the graphs, as printed; 0 for a title that is empty.
struct TPrintedTextHeights {
  int MainTitle = 0;
  int SubTitle = 0;
  int AxisTitle = 0;
  int TickLabel = 0;
  int BottomTitle = 0;
};

struct TPrintLayout {
  std::vector<TRect> Bands;  // each graph's share of the page, from edge to edge
  std::vector<TRect> Plots;  // the same inside the Y axes' titles and labels
};

// The control's longer side is scaled to the same side of the page.
TPrintScale ChoosePrintScale(TSize control, const TRect& page, int canvasWidth, int penWidth);

// No graphs when the ratios leave them no height.
std::vector<TRect> CalcGraphRectsVert(const TRect& page, const TPrintedTextHeights& texts, int gap,
                                      TGraphRatios& ratios, int count);

TPrintLayout LayOutPage(TGraphModel& model, const TGraphMedium& medium, const TRect& page);

// Empty for an axis without a channel.
AnsiString PrintedAxisTitle(const TGraphModel& model, int axis, const TFont& font, int height);
