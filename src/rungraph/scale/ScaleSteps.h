// The steps that an axis can be divided in, and the rounding that finds a value's step.
#pragma once

#include <array>
#include <iterator>

#include "platform/core/AnsiString.h"

struct TScaleStep {
  float Size;
  int MinorTicks;  // between two major ones
  const char* AxisLabelFormat;
  const char* CursorFormat;
};

inline constexpr std::array<TScaleStep, 26> ScaleSteps{{
    {1e-7F, 4, "%.7f", "%.8f"}, {1e-6F, 4, "%.6f", "%.7f"},  {1e-5F, 4, "%.5f", "%.6f"},
    {1e-4F, 4, "%.4f", "%.5f"}, {0.001F, 4, "%.3f", "%.4f"}, {0.002F, 4, "%.3f", "%.3f"},
    {0.01F, 4, "%.2f", "%.3f"}, {0.025F, 4, "%.3f", "%.4f"}, {0.05F, 4, "%.2f", "%.3f"},
    {0.1F, 4, "%.1f", "%.2f"},  {0.25F, 4, "%.2f", "%.3f"},  {0.5F, 4, "%.1f", "%.3f"},
    {1, 4, "%.0f", "%.1f"},     {2, 3, "%.0f", "%.2f"},      {5, 4, "%.0f", "%.1f"},
    {10, 4, "%.0f", "%.1f"},    {20, 3, "%.0f", "%.1f"},     {25, 4, "%.0f", "%.0f"},
    {50, 4, "%.0f", "%.0f"},    {100, 4, "%.0f", "%.0f"},    {250, 4, "%.0f", "%.0f"},
    {500, 4, "%.0f", "%.0f"},   {1000, 4, "%.0f", "%.0f"},   {2500, 4, "%.0f", "%.0f"},
    {5000, 4, "%.0f", "%.0f"},  {10000, 4, "%.0f", "%.0f"},
}};
constexpr int kIndexOfStepOne = 12;

// Every index from 0 on has a step. Past the table they go on as 2, 2.5, 5 and 10 times a power of
// ten, labelled as its coarsest, up to the largest that single precision holds; a larger index
// has that one.
TScaleStep GetScaleStep(int index);
int GetLastScaleIndex();
// A tick label in the step's format. Past the table it is a whole number without the digits that
// single precision makes up.
AnsiString FormatAxisLabel(int index, double value);
// The first step at least as wide as the span.
int GetSpanningStepIndex(double span);
// Whether the index lies past the table.
constexpr bool IsWidened(int index) { return index >= std::ssize(ScaleSteps); }

// The nearer neighbour of the target, with distances cut to whole numbers. A tie goes to the larger
// step, so a target below 1 always rounds up.
int NearestStepIndex(double target);

// A multiple of `unit`: the one below when value / unit has a fraction of at most unit / 2, and
// otherwise the one above.
double RoundNumber(double value, double unit);

// How many steps the value is from 0, to a ten-thousandth. A value that is on a step as closely as
// single precision allows gives a whole number.
double CountSteps(double value, double step);

// Equal as far as single precision tells.
bool CompareFloat(double a, double b);

// The value with as many decimals as it takes to reach the step's first digit.
AnsiString Lbl2Str(double value, float step);
