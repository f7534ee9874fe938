// Measures and draws the areas under the run graph's lines, between the bounds of its bracket.
#pragma once

#include "rungraph/GraphModel.h"

// Gives AreaValues to the first channel of each axis shown. Needs both bounds.
void MeasureAreas(TGraphModel& model);

// A line across every graph at each bound that has been placed.
void DrawAreaEnds(TCanvas* canvas, const TGraphModel& model);

// Fills the areas of one graph's lines, with the graph's top-left corner at the canvas's origin.
// The highest goes first, so that every area stays in view. Needs both bounds.
void FillAreas(TCanvas* canvas, const TGraphModel& model, int graph);
