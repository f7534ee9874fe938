// The values of the lines at the cursor, and where their read-outs go.
#pragma once

#include <span>
#include <vector>

#include "platform/core/AnsiString.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Geometry.h"

struct TDataLabel {
  TPoint Anchor;  // where the line passes the cursor
  TColor Color = clBlack;
  float Value = 0;
  AnsiString Run;
  AnsiString Channel;
};

// Filled while the lines are drawn, and emptied by drawing the cursor.
class TDataLabels {
 public:
  // The first hundred are kept.
  void Add(TDataLabel label);
  const std::vector<TDataLabel>& GetAll() const { return FLabels; }
  void resetCrsrNums() { FLabels.clear(); }

 private:
  std::vector<TDataLabel> FLabels;
};

// A text beside the cursor, at the end of a leader line.
struct TReadout {
  TPoint Anchor;
  TPoint LeaderEnd;
  int TextLeft = 0;
  bool OnLeft = true;
};

// Puts read-outs left and right of the cursor by turns, as far as the plot has room.
class TReadoutPlacer {
 public:
  TReadoutPlacer(const TRect& plot, int leaderLength, int textHeight)
      : FPlot(plot), FLeaderLength(leaderLength), FTextHeight(textHeight) {}

  TReadout Place(double anchorX, int anchorY, int textWidth);
  // Between the end of a leader and its text.
  double GetPadding() const { return 0.33 * FTextHeight; }

 private:
  TRect FPlot;
  int FLeaderLength;
  int FTextHeight;
  bool FNextOnLeft = true;
};

// Pushes the read-outs on each side apart until none covers another.
void SeparateReadouts(std::span<TReadout> readouts, int textHeight);
