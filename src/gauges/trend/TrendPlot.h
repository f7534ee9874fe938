// One drawing of a trend chart's plot: the axes with their grid, and what lies over them.
#pragma once

#include "gauges/banded/BandedLook.h"
#include "gauges/banded/ValueStrip.h"
#include "gauges/trend/SampleStore.h"
#include "gauges/trend/TimeAxis.h"
#include "platform/graphics/Bitmap.h"

// The value axis is fixed, whatever the chart's range.
constexpr double kTrendAxisMin = 0;
constexpr double kTrendAxisMax = 8;

// Where the plot lies inside the area that it shares with its labels. In an area too narrow for
// them, the left edge comes out right of the right one.
TRect PlaceTrendPlot(const TRect& area, const TFont& labelFont, const TTimeWindow& window);

// Multiplies each channel and drops the fraction.
TColor Darken(TColor color, double factor);

class TTrendPlot {
 public:
  TTrendPlot(TCanvas* canvas, const TRect& plot, const TTimeWindow& window,
             const TBandedLook& look);

  void DrawAxes(bool dottedGrid) const;
  // Tints what has been drawn: on a black face, only the grid shows the bands.
  void DrawRanges(TBitmap& work, double darkening) const;
  // One line for each colour, from the last sample before the window on. A NaN leaves a gap.
  void DrawLines(const TSampleStore& samples, std::span<const TColor> colors) const;
  void DrawNeedle(double value, double depth, TColor color) const;

 private:
  // Answers where the lowest label went.
  TRect DrawValueAxis() const;
  void DrawDottedRows() const;
  void DrawTimeAxis(bool dottedGrid, const TRect& lowestValueLabel) const;
  void DrawDottedColumn(int division) const;
  void DrawLine(std::span<TPoint> points, const TSampleStore& samples, int line,
                std::size_t first) const;
  int RowOf(int division) const;
  int ColumnOf(int division) const;

  TCanvas* FCanvas;
  const TBandedLook& FLook;
  TValueStrip FStrip;
  TTimeWindow FWindow;
  double FRowPitch;
  double FColumnPitch = 0;
  int FScroll = 0;  // from the left edge to the first time label, in pixels
};
