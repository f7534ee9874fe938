// Lays the control out from its edges inwards: titles, banner, axis buttons, scales, graphs. The
// result depends on the model and the size alone, not on the layout before.
#pragma once

#include "rungraph/GraphModel.h"

void LayOutScreen(TGraphModel& model, TSize size);

// Chooses the scale of every axis shown, and from the widths of their labels the graphs' left and
// right edges inside the layout's FrameRect.
void CalculateAxes(TGraphModel& model);

// Where a banner of that size goes at the top of the graphs' area.
TRect PlaceBanner(TSize banner, const TRect& area);
