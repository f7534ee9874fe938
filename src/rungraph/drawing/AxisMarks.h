// Where a graph's grid, ticks and labels fall, in the canvas's coordinates. Marks that would lie
// closer together than the pixels are left out, so no range makes more of them than there is room.
#pragma once

#include <vector>

#include "rungraph/drawing/Medium.h"
#include "rungraph/scale/AxisScales.h"

// Each grid line is a row or a column of short dashes.
struct TGridMarks {
  std::vector<int> Rows;
  std::vector<int> RowDashes;  // the x of each dash of a row
  std::vector<int> Columns;
  std::vector<int> ColumnDashes;
};

struct TTickLabel {
  int Pixel = 0;  // along the axis
  double Value = 0;

  bool operator==(const TTickLabel&) const = default;
};

class TAxisMarks {
 public:
  TAxisMarks(const TAxisScales& scales, const TRect& plot, const TGraphMedium& medium)
      : FScales(scales), FPlot(plot), FMedium(medium) {}

  // The grid follows the X axis and the given Y axis.
  TGridMarks PlaceGrid(int axis) const;
  // The distance in pixels between the dashes of an unsnapped grid, in the direction in which it is
  // smaller.
  double GetDashSpacing(int axis) const;

  std::vector<int> PlaceTicks(int axis) const;
  std::vector<TTickLabel> PlaceLabels(int axis) const;

 private:
  struct TRuler;

  TRuler GetRuler(int axis) const;
  TGridMarks PlaceSnappedGrid(int axis) const;
  TGridMarks PlaceFreeGrid(int axis) const;
  std::vector<int> PlaceSpreadTicks(int axis) const;
  std::vector<int> PlaceFreeXTicks() const;
  std::vector<int> PlaceFreeYTicks(int axis) const;

  const TAxisScales& FScales;
  TRect FPlot;
  const TGraphMedium& FMedium;
};
