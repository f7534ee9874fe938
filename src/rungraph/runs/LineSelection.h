// Selecting lines. A line is selected while its run's pen is wider than one pixel.
#pragma once

#include <vector>

#include "rungraph/GraphModel.h"

enum class TOtherLines { Deselect, Keep };

// Toggles the lines that have that colour in that graph. False for the baseline's colour.
bool ToggleLines(TGraphModel& model, TColor color, int graph, TOtherLines others);
void SelectRun(TRunData& run, bool selected);
void UnselectAllLines(TGphData& data);

// The first-channel lines of the graphs shown that are selected.
std::vector<TChannel*> SelectedLines(const TGraphModel& model);

// The only colour but black and white within three pixels of the point, if there is just one.
std::optional<TColor> PickLineColor(const TBitmap& picture, TPoint point);
