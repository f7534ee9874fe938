// The area under a line between two X values: its measure, and its outline in pixels.
#pragma once

#include <vector>

#include "rundata/GraphInfo.h"
#include "rungraph/scale/PlotMapping.h"

// Sums the trapezoids of the steps that go to the right; a step with an invalid sample is a gap.
// The mean height counts from `axisMin`.
TAreaValues CalcArea(const TSegment& segment, TRange<double> bracket, double axisMin,
                     double pixelsPerUnit);

// Follows the channel's line until it first passes the bracket's right end, and closes along Y = 0.
// Empty when fewer than two points of the line lie in the bracket.
std::vector<TPoint> AreaOutline(const TChannel& channel, TRange<double> bracket,
                                const TPlotMapping& mapping);
