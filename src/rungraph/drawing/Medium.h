// Every way in which the graphs are drawn differently on the screen and in print. The painters are
// the same for both, and ask this.
#pragma once

#include <optional>

#include "platform/graphics/Geometry.h"
#include "platform/graphics/Tools.h"

struct TGraphModel;

// How a page compares with the control.
struct TPrintScale {
  float Factor = 1;     // page pixels for one of the control's, along its longer side
  double Vertical = 1;  // the same for the heights
  double Leaders = 1;   // the same for the widths of the whole canvas and the control
  int PenWidth = 1;
};

struct TGraphMedium {
  static TGraphMedium Screen(const TGraphModel& model);
  static TGraphMedium Print(const TGraphModel& model, const TPrintScale& scale);

  TFont Scaled(TFont font) const;

  float FontScale = 1;

  // The body of a graph.
  TColor BodyColor = clWhite;
  TPen GridPen;  // also outlines the body
  int Corner = 0;
  TRect ShadowOffsets{4, 4, 5, 5};  // of each edge

  // The grid and the scales.
  TPen TickPen;
  int TickLength = 5;  // also about the distance between the grid's dashes
  int TickMargin = 0;  // keeps ticks off the rounded corners
  int LeftLabelGap = 5;
  int RightLabelGap = 2;
  int BottomLabelGap = 0;
  bool TruncatesRows = false;
  bool ColumnsFollowLeftAxis = false;  // their dashes do, also when the grid follows the right one
  bool GridStartsAtOrigin = false;     // an unsnapped grid's dashes count from the canvas's corner
  bool TruncatesXTickOffset = false;

  // The lines.
  std::optional<int> LineWidth;  // none: as wide as each run's pen
  int MarkerReach = 3;
  bool LinesBreakOutside = false;  // instead of being clipped
  bool MeasuresBaselineDashes = false;

  // The cursor.
  TPen CursorLinePen;
  TPen LeaderPen;
  int LeaderLength = 20;
};
