// A dial's numbered scale: the choice of its step, its ticks, and the mapping between values and
// angles. Arithmetic only.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

struct TDialStep {
  double Size;
  int MinorDivisions;
  std::string_view LabelFormat;
  std::string_view ReadoutFormat;

  constexpr double MinorSize() const { return Size / MinorDivisions; }
};

inline constexpr std::array<TDialStep, 16> kFineDialSteps{{
    {0.01, 4, "#0.00", "#0.000"},
    {0.02, 4, "#0.00", "#0.000"},
    {0.05, 5, "#0.00", "#0.000"},
    {0.1, 4, "#0.0", "#0.00"},
    {0.2, 4, "#0.0", "#0.00"},
    {0.5, 5, "#0.0", "#0.00"},
    {1, 4, "0", "#0.0"},
    {2, 4, "0", "#0.0"},
    {5, 5, "0", "#0.0"},
    {10, 4, "0", "0"},
    {25, 5, "0", "0"},
    {50, 5, "0", "0"},
    {100, 4, "0", "0"},
    {250, 5, "0", "0"},
    {500, 5, "0", "0"},
    {1000, 4, "0", "0"},
}};

inline constexpr std::array<TDialStep, 8> kCoarseDialSteps{{
    {0.01, 10, "#0.00", "#0.000"},
    {0.1, 10, "#0.0", "#0.00"},
    {1, 10, "0", "#0.0"},
    {20, 10, "0", "0"},
    {100, 10, "0", "0"},
    {250, 5, "0", "0"},
    {500, 10, "0", "0"},
    {1000, 10, "0", "0"},
}};

// The angles of the scale's low and high ends.
struct TDialSweep {
  double Start;
  double End;
};

inline constexpr TDialSweep kFullSweep{40, 320};
inline constexpr TDialSweep kHalfSweep{90, 270};

struct TDialTick {
  double Value;
  double Angle;
  std::vector<double> MinorAngles;  // on the way to the next one
};

struct TDialScale {
  TDialSweep Sweep = kFullSweep;
  TDialStep Step = kFineDialSteps.front();
  double LoEndVal = 0;
  double HiDangerEndVal = 9;
  double HiCautionBegin = 0;
  double MaximumValue = 8;  // where the caution arc gives way to the danger arc
  int LabelExtent = 0;      // the diagonal of the larger end label, plus 2
  int LabelRadius = 0;

  double Value2Angle(double value) const;
  double Angle2Value(double angle) const;
  double Confine(double value) const;
  // Half way between two minor ticks counts as the lower one.
  double NearestMinorTick(double value) const;
  // The major ticks. When there would be more than `limit`, a handful stands for them.
  std::vector<TDialTick> GetTicks(int limit) const;
};

struct TDialScaleRequest {
  std::span<const TDialStep> Steps;
  TDialSweep Sweep;
  double MinimumValue;
  double MaximumValue;
  bool WithDangerZone;
  int MidRadius;  // the labels lie just inside it
  std::function<double(std::string_view label)> LabelSize;
};

// The scale of the smallest step whose labels fit along the arc.
TDialScale CalcStep(const TDialScaleRequest& request);
