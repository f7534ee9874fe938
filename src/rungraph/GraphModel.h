// All that a picture of the run graph is made from. The control owns one, and its collaborators
// meet in it.
#pragma once

#include <algorithm>
#include <memory>

#include "rundata/GphData.h"
#include "rungraph/GraphFields.h"
#include "rungraph/GraphTexts.h"
#include "rungraph/channels/AxisButtons.h"
#include "rungraph/drawing/CursorLabels.h"
#include "rungraph/interaction/AreaBracket.h"
#include "rungraph/layout/GraphLayout.h"
#include "rungraph/runs/ColorSlots.h"
#include "rungraph/scale/AxisScales.h"
#include "rungraph/scale/PlotMapping.h"

struct TGraphCursor {
  bool On = false;  // it has been placed
  double X = 0;
};

struct TGraphModel {
  TGraphModel(TWinControl& control, const TGraphFields& fields);

  TScaleSubject GetScaleSubject() const;
  // Whether the X axis and some Y axis have a channel.
  bool ValidAxes() const;
  // A line's XOffset counts along one kind of X channel only.
  bool CanShiftLines() const { return Data->XChannelID == 1; }

  // The ranges shown on the X axis and on `axis`, over that axis's graph on the screen or over any
  // other rectangle.
  TPlotMapping GetMapping(int axis) const;
  TPlotMapping GetMapping(int axis, const TRect& area) const;

  // The runs, from the first on, that hold their colour slot: only these are drawn.
  int GetDrawnRuns() const { return std::min(SeatedRuns, Data->GetNumRuns()); }
  // Whether a run that is drawn has a channel on that line; for 0, on any line.
  bool IsLineUsed(int line) const { return Data->IsLineUsed(line, GetDrawnRuns()); }
  // The container's ranges of the runs that are drawn.
  void CalcAxisRanges() { Data->CalcAxisRanges(GetDrawnRuns()); }
  // The pen that a run's line slot is drawn with, in its colour and no longer in its slot number.
  TPen GetLinePen(int run, int slot) const;

  const TWinControl& Control;
  const TGraphFields& Fields;
  TGraphLook Look;
  TGraphTexts Texts;

  std::unique_ptr<TGphData> Data;  // never null
  int RunCount = 0;                // the runs that the graph has taken in
  int SeatedRuns = 0;              // of those, the first that have their slot and their list item
  TColorSlots Slots;

  TAxisButtons AxisButtons;
  TAxisScales Scales;
  TGraphRatios Ratios;
  TGraphLayout Layout;

  TGraphCursor Cursor;
  TDataLabels DataLabels;
  TAreaBracket Area;
};
