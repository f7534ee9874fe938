// The range and the major ticks of each of the seven axes. Knows lengths in pixels, but nothing of
// where an axis lies or how it is drawn.
#pragma once

#include <array>
#include <functional>
#include <limits>

#include "rundata/GphData.h"
#include "rungraph/scale/Range.h"
#include "rungraph/scale/ScaleSteps.h"

constexpr int kXAxis = 0;
constexpr bool IsAxis(int axis) { return 0 <= axis && axis < kNumAxes; }
constexpr bool IsYAxis(int axis) { return axis != kXAxis && IsAxis(axis); }
constexpr bool IsLeftAxis(int axis) { return axis % 2 == 1; }
// The other Y axis of the same graph.
constexpr int PartnerOf(int axis) { return IsLeftAxis(axis) ? axis + 1 : axis - 1; }

// The narrowest span that an axis so many pixels long shows of a range: for X one of the data's
// smallest steps, and for a Y axis a value of single precision for each pixel.
double GetSmallestSpan(int axis, TAxisRange range, int pixels, const TGphData& data);

struct TAxisScale {
  TAxisRange Shown;
  TAxisRange Full;  // what is shown next while the scaling is not automatic
  int ScaleIndex = kIndexOfStepOne;
  float TickStep = 1;
  TAxisRange Ticks;  // the first and the last major tick in the range shown
  float NumDivs = 1;
  float NumDivsInside = 0;     // between those two ticks, when the range is not snapped
  bool KeepsItsRange = false;  // a manual axis whose limits aren't whole steps is never snapped
  float PixelsPerUnit = 1;     // on the screen

  int MinorDivisions() const { return GetScaleStep(ScaleIndex).MinorTicks + 1; }
  AnsiString FormatLabel(double value) const;
};

struct TScaleOptions {
  bool AutoScaling = true;
  bool SnapToScale = true;
  bool ForceScale = true;  // a graph's two Y axes share one range
  bool ShowNegative = true;
  int Buffer = 0;  // the margin around the data, in percent
};

// What the ranges are chosen for.
struct TScaleSubject {
  const TGphData& Data;
  bool HasRuns = true;
  bool Designing = false;
  int Runs = std::numeric_limits<int>::max();  // only these, from the first on, count

  bool IsLineUsed(int line) const { return Data.IsLineUsed(line, Runs); }
};

// A Y axis with lines has a scale, and so has the left axis of a graph without any.
bool HasScale(const TScaleSubject& subject, int axis);
// The axis that a graph's grid follows: the left one, unless only the right one has a scale.
int PrimaryAxisOf(const TScaleSubject& subject, int graph);

// How long a tick label's text is along its axis, in pixels.
using TLabelLength = std::function<int(const AnsiString& text)>;

// Major ticks, counted in steps from 0.
struct TTickNumbers {
  int Top = 0;
  int Bottom = 0;
};

// Every `axis` is one from 0 to 6.
class TAxisScales {
 public:
  TAxisScale& operator[](int axis) { return FAxes[axis]; }
  const TAxisScale& operator[](int axis) const { return FAxes[axis]; }

  // Chooses the range, the step and the ticks of an axis that is so many pixels long, and whose
  // labels are so many pixels high, or long.
  void Fit(int axis, int pixels, int labelHeight, const TScaleSubject& subject);
  void Fit(int axis, int pixels, const TLabelLength& labelLength, const TScaleSubject& subject);
  // Chooses the full range of an axis that is so many pixels long.
  TAxisRange SelectScale(int axis, int pixels, const TScaleSubject& subject);
  // Chooses the full range, and a step of about three quarters of an inch.
  TTickNumbers Scale_Axis(int axis, int pixels, const TLabelLength& labelLength,
                          const TScaleSubject& subject);
  // The same with a step of about `stepPixels`.
  TTickNumbers Scale_Axis2(int axis, int stepPixels, int pixels, const TScaleSubject& subject);

  // Fits every range round the first-channel lines of the first `runs` runs, and takes back the
  // offsets of every channel.
  void ResetScale(TGphData& data, int runs);
  void manScale(int axis, TAxisRange range);
  // Sets the full range, and under ForceScale the partner's, unless either has manual limits.
  void SetLinkedRange(int axis, TAxisRange range, const TGphData& data);

  // Whether the axis's range is whole steps, and its marks are spread evenly over it.
  bool IsSnapped(int axis) const;
  // Whether one of the axes that the graph is drawn on has no span.
  bool IsFlat(int graph) const;
  int GetMin_Plt(int axis) const;
  // Whether the point is in the ranges shown, give or take ten of the data's smallest X steps.
  bool CheckPt(int axis, double x, double y, const TGphData& data) const;
  // Whether the line passes an end of one of the two ranges shown.
  bool CrossesLines(int axis, double x1, double y1, double x2, double y2) const;

  TScaleOptions Options;

 private:
  bool IsLinked(int axis, const TGphData& data) const;
  TAxisRange ChooseRange(int axis, const TScaleSubject& subject) const;
  void ChooseStep(int axis, double target, double pixelsPerUnit, const TLabelLength& labelLength,
                  const TScaleSubject& subject);
  int LeaveRoom(int index, TAxisRange range, double pixelsPerUnit, const TLabelLength& labelLength,
                bool keepsTwo) const;
  TTickNumbers TakeStep(int axis, bool hasStep, const TScaleSubject& subject);

  std::array<TAxisScale, kNumAxes> FAxes;
};
