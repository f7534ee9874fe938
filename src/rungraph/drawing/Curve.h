// The one walk along a gear segment's samples, which draws every line: on the screen, in print, in
// the quick-move box and in the magnifier.
#pragma once

#include <span>
#include <vector>

#include "platform/graphics/Canvas.h"
#include "rundata/GraphInfo.h"
#include "rungraph/scale/PlotMapping.h"

// The line starts at the segment's second sample, and breaks at each sample that isn't finite.
struct TCurve {
  TSegment Segment;
  double XOffset = 0;
  bool BreaksOutside = false;  // also at each sample outside the mapping's ranges
};

// In the canvas's pen, limited by its clip region alone.
void DrawCurve(TCanvas* canvas, const TCurve& curve, const TPlotMapping& mapping);

// A square outline round each of these samples that the line shows, `reach` pixels to each side.
void DrawMarkers(TCanvas* canvas, const TCurve& curve, const TPlotMapping& mapping,
                 std::span<const int> samples, int reach);

// The Y values, inside the mapping's range, at which the line passes `x` in either direction.
std::vector<double> CrossingsAt(double x, const TCurve& curve, const TPlotMapping& mapping);
