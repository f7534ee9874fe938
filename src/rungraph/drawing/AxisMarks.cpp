/*
 * Turns an axis's scale and the plot's rectangle into whole-pixel positions for grid lines, their
 * dashes, ticks and labels. GetRuler reduces one axis to lengths in pixels; the placing methods
 * then hand a formula per index to Marks, where the last index is known, or to MarksUntil, where a
 * pixel limit ends the run. A snapped axis spreads its divisions evenly over its whole length,
 * while a free one steps by Division from its first tick. Both grid methods work from the plot's
 * corner and PlaceGrid shifts their result onto the canvas; ticks and labels add the plot's edge
 * themselves.
 */
#include "rungraph/drawing/AxisMarks.h"

#include <cmath>

#include "common/Rounding.h"
#include "platform/graphics/Bitmap.h"

// An axis laid along its side of the plot, in pixels.
struct TAxisMarks::TRuler {
  // place(i) for each i from `first` to `last`.
  std::vector<int> Marks(int first, double last, auto place) const {
    std::vector<int> marks;
    // Negated so that a NaN `last` gives no marks either. A Length of 200 has room for 201 marks:
    // from 0, a `last` of 200 passes, while 201 yields none at all rather than a part.
    if (!(last - first < GetRoom())) return marks;
    for (int i = first; i <= last; ++i) marks.push_back(place(i));
    return marks;
  }

  // place(i) from 0 on, up to and with the first mark that `isLast`.
  std::vector<int> MarksUntil(auto isLast, auto place) const {
    std::vector<int> marks;
    for (int i = 0; i < GetRoom(); ++i) {
      marks.push_back(place(i));
      if (isLast(marks.back())) return marks;
    }
    // The room ran out before a last mark turned up, as with a spacing far below a pixel, so the
    // marks gathered so far are dropped too.
    return {};
  }

  int GetRoom() const { return std::min(Truncate(Length), TBitmap::kMaxSide) + 1; }
  // The place of mark `i` when every division is cut into `parts`.
  double Spread(double i, int parts = 1) const { return Length * i / Divisions / parts; }
  double GetDashSpacing() const { return Division / Dashes; }

  double Length;
  double Divisions;
  // The last index of a free axis's grid lines and labels, counted from FirstTick.
  double DivisionsInside;
  double FirstTick;  // from the axis's lower end
  double Division;
  int Dashes;  // of the grid, in a division
};

// With 200 pixels showing 5 to 105, ticks from 20 and a step of 20, FirstTick is 200 * 15 / 100 =
// 30 and Division is 40. Five divisions and a TickLength of 5 give 200 / 5 / 5 = 8 dashes. The
// count is at least 1 because the spacings are divided by it.
TAxisMarks::TRuler TAxisMarks::GetRuler(int axis) const {
  const TAxisScale& scale = FScales[axis];
  const double length = axis == kXAxis ? FPlot.Width() : FPlot.Height();
  // An empty range would make the divisions below divide by zero.
  const double span = scale.Shown.Span() == 0 ? 100 : scale.Shown.Span();
  return {.Length = length,
          .Divisions = scale.NumDivs,
          .DivisionsInside = scale.NumDivsInside,
          .FirstTick = length * (1.0 * scale.Ticks.Min - scale.Shown.Min) / span,
          .Division = length * scale.TickStep / span,
          .Dashes = std::max(1, Round(length / scale.NumDivs / FMedium.TickLength))};
}

double TAxisMarks::GetDashSpacing(int axis) const {
  return std::min(GetRuler(kXAxis).GetDashSpacing(), GetRuler(axis).GetDashSpacing());
}

TGridMarks TAxisMarks::PlaceGrid(int axis) const {
  // One free axis is enough to make the whole grid free.
  const bool snapped = FScales.IsSnapped(kXAxis) && FScales.IsSnapped(axis);
  TGridMarks grid = snapped ? PlaceSnappedGrid(axis) : PlaceFreeGrid(axis);
  const auto shift = [](std::vector<int>& marks, int by) {
    for (int& mark : marks) mark = ClampedSum(mark, by);
  };
  shift(grid.Rows, FPlot.Top);
  shift(grid.RowDashes, FPlot.Left);
  shift(grid.Columns, FPlot.Left);
  shift(grid.ColumnDashes, FPlot.Top);
  return grid;
}

// From the plot's top-left corner, as is the free grid.
TGridMarks TAxisMarks::PlaceSnappedGrid(int axis) const {
  const TRuler x = GetRuler(kXAxis);
  const TRuler y = GetRuler(axis);
  const TRuler down = FMedium.ColumnsFollowLeftAxis ? GetRuler(LeftAxisOf(GraphOfAxis(axis))) : y;
  const auto toRow = FMedium.TruncatesRows ? TruncateToPixel : RoundToPixel;
  const auto rowDash = [&](int i) {
    return RoundToPixel(std::min(x.Length - 2, x.Spread(i, x.Dashes)));
  };
  const auto columnDash = [&](int i) { return RoundToPixel(down.Spread(i, y.Dashes)); };
  // Rows and columns start on the top and left edges and leave out the opposite ones. The dashes
  // start at index 1, one spacing in from the edge.
  return {.Rows = y.Marks(0, y.Divisions - 1, [&](int i) { return toRow(y.Spread(i)); }),
          .RowDashes = x.Marks(1, x.Dashes * x.Divisions - 1, rowDash),
          .Columns = x.Marks(0, x.Divisions - 1, [&](int i) { return RoundToPixel(x.Spread(i)); }),
          .ColumnDashes = y.Marks(1, y.Dashes * down.Divisions, columnDash)};
}

TGridMarks TAxisMarks::PlaceFreeGrid(int axis) const {
  const TRuler x = GetRuler(kXAxis);
  const TRuler y = GetRuler(axis);
  const TPoint origin = FMedium.GridStartsAtOrigin ? FPlot.TopLeft() : TPoint();
  const double across = x.GetDashSpacing();
  const double up = y.GetDashSpacing();
  // The remainder takes the dashes back from the first tick to the start of the axis in whole
  // spacings: with a FirstTick of 30 and dashes 8 apart they start at 6, and the fourth falls on
  // 30.
  const double xPhase = std::fmod(x.FirstTick + origin.X, across);
  const double yPhase = std::fmod(y.FirstTick + origin.Y, up);

  TGridMarks grid;
  // Values grow upwards but pixels downwards, hence the subtraction: Length 200, FirstTick 30 and
  // Division 40 give rows 170, 130, 90 and so on.
  grid.Rows = y.Marks(0, y.DivisionsInside,
                      [&](int i) { return RoundToPixel(y.Length - i * y.Division - y.FirstTick); });
  std::erase_if(grid.Rows, [&](int row) { return row <= -1.0 * origin.Y || row >= y.Length; });
  grid.RowDashes = x.MarksUntil([&](int dash) { return dash > x.Length - across; },
                                [&](int i) { return RoundToPixel(i * across + xPhase); });

  grid.Columns = x.Marks(0, x.DivisionsInside,
                         [&](int i) { return RoundToPixel(i * x.Division + x.FirstTick); });
  std::erase_if(grid.Columns, [&](int column) { return column >= x.Length; });
  grid.ColumnDashes =
      y.MarksUntil([&](int dash) { return dash < up; },
                   [&](int i) { return TruncateToPixel(y.Length - i * up - yPhase); });
  return grid;
}

std::vector<int> TAxisMarks::PlaceTicks(int axis) const {
  // Ticks depend on their own axis alone, so they can be spread evenly even where the grid is free
  // because of the other axis.
  if (FScales.IsSnapped(axis)) return PlaceSpreadTicks(axis);
  return axis == kXAxis ? PlaceFreeXTicks() : PlaceFreeYTicks(axis);
}

std::vector<int> TAxisMarks::PlaceSpreadTicks(int axis) const {
  const TRuler ruler = GetRuler(axis);
  const int parts = FScales[axis].MinorDivisions();
  const double start = axis == kXAxis ? FPlot.Left : FPlot.Top;
  const TRange<double> clear{start + FMedium.TickMargin, start + ruler.Length - FMedium.TickMargin};
  std::vector<int> ticks = ruler.Marks(0, parts * ruler.Divisions - 1, [&](int i) {
    return RoundToPixel(ruler.Spread(i, parts) + start);
  });
  std::erase_if(ticks, [&](int tick) { return !clear.Surrounds(tick); });
  return ticks;
}

std::vector<int> TAxisMarks::PlaceFreeXTicks() const {
  const TRuler x = GetRuler(kXAxis);
  const double minor = x.Division / FScales[kXAxis].MinorDivisions();
  const double offset = FMedium.TruncatesXTickOffset ? std::trunc(x.FirstTick) : x.FirstTick;
  // Minor ticks also fill the stretch before the first labelled one: FirstTick 30 and a minor step
  // of 20 give a phase of 10, so ticks stand 10, 30 and 50 from the left. The phase is rounded
  // once, which moves them all by the same whole number.
  const int phase = RoundToPixel(std::fmod(offset, minor));
  std::vector<int> ticks =
      x.MarksUntil([&](int tick) { return tick > FPlot.Right - minor - FMedium.TickMargin; },
                   [&](int i) { return RoundToPixel(i * minor + FPlot.Left) + phase; });
  std::erase_if(ticks, [&](int tick) { return tick - FMedium.TickMargin <= FPlot.Left; });
  return ticks;
}

std::vector<int> TAxisMarks::PlaceFreeYTicks(int axis) const {
  const TRuler y = GetRuler(axis);
  const double minor = y.Division / FScales[axis].MinorDivisions();
  const double exactPhase = std::fmod(std::trunc(y.FirstTick), minor);
  const double phase = IsLeftAxis(axis) ? exactPhase : std::round(exactPhase);
  // Runs upwards from the bottom, so the pixels fall, and stops once another step would enter the
  // top margin. Ticks too near the bottom are removed afterwards.
  std::vector<int> ticks =
      y.MarksUntil([&](int tick) { return tick < FPlot.Top + minor + FMedium.TickMargin; },
                   [&](int i) { return RoundToPixel(FPlot.Bottom - i * minor - phase); });
  std::erase_if(ticks, [&](int tick) { return tick + FMedium.TickMargin >= FPlot.Bottom; });
  return ticks;
}

std::vector<TTickLabel> TAxisMarks::PlaceLabels(int axis) const {
  const TRuler ruler = GetRuler(axis);
  const bool snapped = FScales.IsSnapped(axis);
  const auto place = [&](int i) {
    const double along =
        snapped ? ruler.Spread(i) : i * ruler.Division + std::trunc(ruler.FirstTick);
    return RoundToPixel(axis == kXAxis ? FPlot.Left + along : FPlot.Bottom - along);
  };

  std::vector<TTickLabel> labels;
  // The value is summed in step with the pixels, so the marks must stay complete and in order up
  // to here. A snapped axis of 5 divisions gets 6 labels, one at each end included.
  double value = snapped ? FScales[axis].Shown.Min : FScales[axis].Ticks.Min;
  for (int pixel : ruler.Marks(0, snapped ? ruler.Divisions : ruler.DivisionsInside, place)) {
    labels.push_back({pixel, value});
    value += FScales[axis].TickStep;
  }
  return labels;
}
