// What each kind of label says about a run.
#pragma once

#include <optional>

#include "rungraph/GraphModel.h"

struct TLabelText {
  AnsiString Text;
  std::optional<TColor> Color;  // none for the font's own
};

struct TRunLabel {
  TLabelText Name;
  TLabelText Value;
};

// The maxima of the data of the run's two lines in a graph, or N/A for a line without samples. An
// air/fuel ratio has no maximum worth showing.
TRunLabel MaximaLabel(const TGraphModel& model, int run, int graph);
// Whether one of the graph's axes has lines, none of which is an air/fuel ratio.
bool HasMaxima(const TGraphModel& model, int graph);

// The areas under the run's two lines in a graph, each in its line's colour.
TRunLabel AreasLabel(const TGraphModel& model, int run, int graph);

// Empty when there is no such run.
AnsiString ConditionsText(const TGraphModel& model, int run);
AnsiString RunNameText(const TGraphModel& model, int run);
