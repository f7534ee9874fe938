// Pictures of the run graph that are not scaled.
#pragma once

#include "rungraph/GraphModel.h"
#include "rungraph/labels/LabelBoxes.h"

// What lies over the control's picture on the screen: the bottom title, the label boxes and the
// axis buttons.
void DrawFloatingParts(TCanvas* canvas, const TGraphModel& model, const TLabelBoxes& boxes);

// The scales and the lines alone, inside a wide margin of the canvas. The screen's layout and
// scales are as before afterwards.
void DrawBareGraphs(TCanvas* canvas, TGraphModel& model);
