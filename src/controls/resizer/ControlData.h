// The design geometry of one control inside a resizer panel, and the sizes that go with it.
#pragma once

#include <functional>
#include <vector>

#include "platform/ui/Control.h"

struct CONTROLDATA {
  TWeak<TControl> Control;  // whose entry this is, wherever it now stands among its siblings
  double Top = 0;
  double Left = 0;
  double Height = 0;
  double Width = 0;
  double FontSize = 0;  // in points

  // Of a grid.
  std::vector<double> ColWidths;
  std::vector<double> RowHeights;
  double DefaultColWidth = 0;
  double DefaultRowHeight = 0;
  double GridLineWidth = 0;

  // Of a status bar.
  std::vector<double> PanelWidths;

  std::vector<CONTROLDATA> Children;
};

// One size inside a control, paired with its design value. Recording, scaling and recording anew
// all walk the same list of these.
struct TDesignMeasure {
  enum Ratio { kWidth, kSmaller };  // the panel's width ratio, or the smaller of its two

  double& Design;
  int Current;
  Ratio Follows;
  std::function<void(int)> Set;
};

// An entry with room for the control's columns, rows and status panels.
CONTROLDATA MakeControlData(TControl* control);

// In the order in which they have to be set. Columns, rows and panels that have come since the
// entry was made are left out.
std::vector<TDesignMeasure> GetDesignMeasures(TControl* control, CONTROLDATA& entry, bool withFont);
