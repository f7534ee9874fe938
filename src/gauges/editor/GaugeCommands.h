// What the editor's menu does to gauges. None of it needs the panel.
#pragma once

#include <memory>

#include "gauges/editor/GaugeLayout.h"

// The values are the tags of the menu's items.
enum class TGaugeAlignment { Top = 1, Left, Height, Width };

// Moves each gauge's top-left corner to the nearest grid point.
void SnapGauges(const TGaugeList& gauges, int spacing);

// To the smallest top or left, though never beyond the panel, or to the largest height or width.
void AlignGaugesTo(const TGaugeList& gauges, TGaugeAlignment alignment, TSize panel);

// A copy on the source's parent, with every value that the source publishes but the tag and the
// selection, and what its copy constructor takes besides. Null unless the source is of exactly one
// of the classes that have a copy constructor.
std::unique_ptr<TKVMainGauge> CopyGauge(TComponent* owner, const TKVMainGauge& source);
