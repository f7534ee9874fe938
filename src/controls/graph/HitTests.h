// What lies under the mouse on a simple graph's plot.
#pragma once

#include "controls/graph/Data.h"

namespace simple_graph {

float Distance(Position from, Position to);

// The nearest point less than 10 pixels away; of two as near, the first.
PointRef FindPointAt(const Data& data, const TRect& plot, TPoint cursor);

// The last series whose line passes less than 6 pixels from a cursor inside the plot, or -1. Here a
// line runs on across points that are not valid.
int FindSeriesAt(const Data& data, const TRect& plot, TPoint cursor);

}  // namespace simple_graph
