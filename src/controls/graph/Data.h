// What a simple graph shows: its series, the Y axes that they hang on, and their common X range.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "common/Numbers.h"
#include "controls/graph/Scale.h"
#include "platform/graphics/Color.h"
#include "platform/ui/model/Object.h"

// One series. A point whose X or Y is NaN or infinite is skipped, and breaks the line.
class TGraphPoints : public TPersistent {
 public:
  static constexpr float kInvalid = std::numeric_limits<float>::infinity();

  explicit TGraphPoints(int count) : X(std::max(count, 0)), Y(X.size()) {}

  const TClassInfo& GetClass() const override;

  int GetCount() const { return static_cast<int>(std::min(X.size(), Y.size())); }
  bool IsValid(int index) const { return ValidFloat(X[index]) && ValidFloat(Y[index]); }
  bool Has(int index) const { return index >= 0 && index < GetCount(); }
  // Between the two points round x, for ascending X values; else kInvalid.
  float GetValueAtX(float x) const;

  void* Tag = nullptr;
  std::vector<float> X;
  std::vector<float> Y;
  float YMax = kInvalid;  // the two bounds count only when both are valid
  float YMin = -kInvalid;
  TColor Color = clRed;
  int Width = 1;
  std::uint16_t AxisIndex = 0;
  std::int16_t SeriesId = 0;  // how many series there were when this one came
};

struct YAXIS {
  float Min = 0;
  float Max = 0;
  float DisplayMin = 0;
  float DisplayMax = 0;
  TRect AxisRect;  // its labels and its name, as last drawn
  TColor Color = clBlack;
  int Order = 0;  // the lowest is the primary axis, on the left
  int UseCount = 0;
  AnsiString Name;

  simple_graph::Range GetDisplayRange() const { return {DisplayMin, DisplayMax}; }
};

namespace simple_graph {

struct PointRef {
  int Series = -1;
  int Point = -1;

  bool operator==(const PointRef&) const = default;
};

// An index outside a list reads as null, and changes nothing.
class Data {
 public:
  int GetSeriesCount() const { return static_cast<int>(FSeries.size()); }
  TGraphPoints* GetSeries(int index) const;
  // Answers the series' index.
  int Add(std::unique_ptr<TGraphPoints> series, const AnsiString& axisName);
  // These leave the X range as it is. An axis outlives its last series, undrawn.
  void Delete(int index);
  void DeleteIf(const std::function<bool(const TGraphPoints&)>& matches);
  void Clear();

  const std::vector<YAXIS>& GetAxes() const { return FAxes; }
  const YAXIS& GetAxisOf(const TGraphPoints& series) const { return FAxes.at(series.AxisIndex); }
  // Finds or makes the axis of that name, and counts one more user of it.
  int UseAxis(const AnsiString& name, TColor color);
  void SetAxisBounds(int index);
  void SetAxisRect(int index, const TRect& rect) { FAxes.at(index).AxisRect = rect; }

  // The indexes of the axes in use, the primary one first.
  const std::vector<int>& GetDrawnAxes() const { return FDrawnAxes; }
  void UpdateDrawnAxes();
  // Has the right-hand axis at that point change places with the primary one. False without one.
  bool PromoteAxisAt(TPoint point);

  Range GetXRange() const { return FXRange; }
  void UpdateXRange();
  float GetXMargin() const { return FXMargin; }
  void SetXMargin(float share);

  Mapping GetMapping(const TGraphPoints& series, const TRect& plot) const {
    return {plot, FXRange, GetAxisOf(series).GetDisplayRange()};
  }

 private:
  static constexpr Range kXRangeWithoutData{0, 100};

  std::vector<std::unique_ptr<TGraphPoints>> FSeries;
  std::vector<YAXIS> FAxes;
  std::vector<int> FDrawnAxes;
  Range FXRange = kXRangeWithoutData;
  float FXMargin = 0;  // on each side, as a share of the data's span
};

}  // namespace simple_graph
