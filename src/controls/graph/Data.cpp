/*
 * Keeps the series of a graph, the Y axes they share by name, and the ranges to be drawn. Adding a
 * series finds or makes its axis, counts the use, and refreshes the drawn axes and both ranges.
 * Deleting one lowers the count but leaves the axis in FAxes, because series refer to axes by
 * index. FDrawnAxes is worked out from the use counts and orders, and its first entry is the
 * primary axis.
 */
#include "controls/graph/Data.h"

#include <algorithm>

#include "platform/core/Indexes.h"
#include "platform/ui/model/ClassInfo.h"

const TClassInfo& TGraphPoints::GetClass() const {
  static const TClassInfo info{.Name = "TGraphPoints"};
  return info;
}

// Expects X in ascending order. The answer is kInvalid with fewer than two points, outside the
// series, or next to an invalid point.
float TGraphPoints::GetValueAtX(float x) const {
  if (GetCount() < 2 || X[0] > x) return kInvalid;
  // Looks for the first point at or beyond x: with X at 0, 10 and 20, an x of 15 stops at 20 and
  // interpolates from 10. The negated comparison also steps over NaN, which a plain less-than
  // would stop at.
  int next = 1;
  while (next < GetCount() && !(X[next] >= x)) ++next;
  if (next == GetCount() || !IsValid(next - 1) || !IsValid(next)) return kInvalid;
  return static_cast<float>(Interpolate(x, X[next - 1], X[next], Y[next - 1], Y[next]));
}

namespace simple_graph {
namespace {

// Upside down, so that the first valid value becomes both the minimum and the maximum.
constexpr Range kNoValues{TGraphPoints::kInvalid, -TGraphPoints::kInvalid};

void Widen(Range& range, const std::vector<float>& values) {
  for (const float value : values) {
    if (ValidFloat(value)) range = {std::min(range.Min, value), std::max(range.Max, value)};
  }
}

bool IsFlat(Range range) {
  const double magnitude = std::min(std::abs(range.Min), std::abs(range.Max));
  // The limit grows with the values but does not fall below 0.0001. From 1000 to 1000.05 it is
  // 0.1, so that range counts as flat.
  return std::abs(range.GetSpan()) <= std::max(magnitude * 0.0001, 0.0001);
}

}  // namespace

TGraphPoints* Data::GetSeries(int index) const {
  return HasIndex(FSeries, index) ? FSeries[index].get() : nullptr;
}

int Data::Add(std::unique_ptr<TGraphPoints> series, const AnsiString& axisName) {
  const int index = GetSeriesCount();
  const int axis = UseAxis(axisName, series->Color);
  series->SeriesId = static_cast<std::int16_t>(index);
  series->AxisIndex = static_cast<std::uint16_t>(axis);
  FSeries.push_back(std::move(series));
  UpdateDrawnAxes();
  // UseAxis worked out the bounds before the series was in the list, so they are taken again now
  // that it counts.
  SetAxisBounds(axis);
  UpdateXRange();
  return index;
}

void Data::Delete(int index) {
  if (!GetSeries(index)) return;
  // Read before the erase, which destroys the series.
  const int axis = FSeries[index]->AxisIndex;
  --FAxes.at(axis).UseCount;
  FSeries.erase(FSeries.begin() + index);
  UpdateDrawnAxes();
  SetAxisBounds(axis);
}

void Data::DeleteIf(const std::function<bool(const TGraphPoints&)>& matches) {
  // Goes backwards because Delete moves the later series down one place; going forwards would skip
  // the one after each deletion.
  for (int i = GetSeriesCount() - 1; i >= 0; --i) {
    if (matches(*FSeries[i])) Delete(i);
  }
}

void Data::Clear() {
  FSeries.clear();
  FAxes.clear();
  FDrawnAxes.clear();
}

int Data::UseAxis(const AnsiString& name, TColor color) {
  const auto found = std::ranges::find(FAxes, name, &YAXIS::Name);
  const auto index = static_cast<int>(found - FAxes.begin());
  // The colour matters for a new axis alone. From here on the index is used, since push_back may
  // invalidate the iterator.
  if (found == FAxes.end()) FAxes.push_back({.Color = color, .Order = index, .Name = name});
  ++FAxes[index].UseCount;
  SetAxisBounds(index);
  return index;
}

void Data::SetAxisBounds(int index) {
  if (!HasIndex(FAxes, index)) return;
  Range bounds = kNoValues;
  for (const auto& series : FSeries) {
    if (series->AxisIndex != index) continue;
    if (ValidFloat(series->YMin) && ValidFloat(series->YMax)) {
      bounds = {series->YMin, series->YMax};  // in place of whatever the earlier series gave
    } else {
      Widen(bounds, series->Y);
    }
  }
  // Gives a flat range some height to spread over the plot: 5 to 5 becomes 4 to 6.
  if (IsFlat(bounds)) bounds = {bounds.Min - 1, bounds.Max + 1};
  YAXIS& axis = FAxes[index];
  axis.Min = axis.DisplayMin = bounds.Min;
  axis.Max = axis.DisplayMax = bounds.Max;
}

void Data::UpdateDrawnAxes() {
  FDrawnAxes.clear();
  for (int i = 0; i < std::ssize(FAxes); ++i) {
    if (FAxes[i].UseCount > 0) FDrawnAxes.push_back(i);
  }
  // Axes of equal order are sorted by index, which keeps the result definite.
  std::ranges::sort(FDrawnAxes, {}, [&](int i) { return std::pair(FAxes[i].Order, i); });
}

bool Data::PromoteAxisAt(TPoint point) {
  // Starts at 1, as the first drawn axis is primary already.
  for (std::size_t i = 1; i < FDrawnAxes.size(); ++i) {
    YAXIS& axis = FAxes[FDrawnAxes[i]];
    if (!axis.AxisRect.Contains(point)) continue;
    // The axes trade orders and keep their indexes, so the series still refer to the right ones.
    // With orders 0, 1 and 2, promoting the third axis gives 2, 1 and 0.
    std::swap(axis.Order, FAxes[FDrawnAxes.front()].Order);
    UpdateDrawnAxes();
    return true;
  }
  return false;
}

void Data::UpdateXRange() {
  Range range = kNoValues;
  for (const auto& series : FSeries) Widen(range, series->X);
  // The margin is a share of the span: values from 0 to 10 with a share of 0.05 give -0.5 to 10.5.
  const double margin = range.GetSpan() * FXMargin;
  FXRange = {static_cast<float>(range.Min - margin), static_cast<float>(range.Max + margin)};
  // Each end is checked by itself, and falls back to a fixed value when, for instance, there is no
  // series.
  if (!ValidFloat(FXRange.Min)) FXRange.Min = kXRangeWithoutData.Min;
  if (!ValidFloat(FXRange.Max)) FXRange.Max = kXRangeWithoutData.Max;
}

void Data::SetXMargin(float share) {
  FXMargin = share;
  UpdateXRange();
}

}  // namespace simple_graph
