// The strip chart behind both trend gauges. The host sets each line's value and then hands in a
// time stamp, which records one sample of every line; the chart shows the last `Seconds` of them.
#pragma once

#include "gauges/banded/KVSeriesGauge.h"
#include "gauges/trend/TrendPlot.h"

// The figures in which the two charts differ.
struct TTrendTraits {
  int MaxLines;
  int Capacity;  // samples
  TPrecision Narrow;
  double BandDarkening;
  bool ReordersNarrowPlot;  // a plot whose edges have crossed is turned the right way round
  int LineOverhang;         // pixels that the lines may cover right of the plot and below it
};

class TKVCustomTrend : public TKVSeriesGauge {
 public:
  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }

  double GetTimeIndex() const { return FTimeIndex; }
  // Records a sample. A stamp of 0 starts a new history; a full store drops its oldest sample.
  void SetTimeIndex(double time);
  double GetSeconds() const { return FTimeAxis.Seconds; }
  // Rounded up to a whole number of steps. What is not above 0 becomes 0: no time axis, no lines.
  void SetSeconds(double seconds) { Store(FTimeAxis, Scale_Line(seconds, FTraits.Narrow)); }
  // The empty time right of the newest sample.
  double GetPadding() const { return FPadding; }
  void SetPadding(double seconds) { Store(FPadding, Narrow(seconds)); }

  int GetNumLines() const { return FNumLines; }
  void SetNumLines(int count) { Store(FNumLines, std::min(count, FTraits.MaxLines)); }
  // An index without a line reads as black and is ignored on writing.
  TColor GetClrLines(int index) const { return HasSeries(index) ? FColorLines[index] : clBlack; }
  void SetClrLines(int index, TColor color);

  bool GetShowRanges() const { return FShowRanges; }
  void SetShwRanges(bool show) { Store(FShowRanges, show); }
  bool GetShowDashedGrid() const { return FShowDashedGrid; }
  void SetShwDashes(bool show) { Store(FShowDashedGrid, show); }

 protected:
  TKVCustomTrend(TComponent* owner, const TTrendTraits& traits);
  // The copy shows the same samples.
  TKVCustomTrend(TComponent* owner, const TKVCustomTrend& source);

  double Narrow(double value) const final { return FTraits.Narrow(value); }
  std::optional<double> GetOffThreshold() const final { return kTrendAxisMin; }

  void ClearSamples();
  // The width of a ring, given as a fraction of half the chart's shorter side.
  int GetRingWidth(double fraction) const;
  int GetFrameBandWidth() const;
  // Everything inside the frame.
  void DrawChart(TCanvas* canvas, TRect face);

 private:
  // Takes the rows of the primary title and of the legend off the face.
  void DrawTitles(TCanvas* canvas, TRect& face);
  // The titles of the legend, in the font of the row.
  struct LegendExtent {
    double Width = 0;
    int Titles = 0;
  };

  // Renders the read-outs to fit the row, and answers the legend titles as they fit beside them.
  std::vector<AnsiString> FitLegendRow(const TFont& font, int rowWidth);
  void RenderReadouts(int maxWidth);
  static LegendExtent MeasureLegend(const TFont& font, const std::vector<AnsiString>& titles);
  // The row of read-outs and legend titles along the bottom of the face. Answers its height.
  int DrawLegendRow(TCanvas* canvas, const TRect& face,
                    const std::vector<AnsiString>& titles) const;
  // These answer the size of what they drew.
  TSize DrawDigital(TCanvas* canvas, int line, TPoint bottomLeft) const;
  TSize DrawLegendTitle(TCanvas* canvas, int line, const AnsiString& title,
                        TPoint bottomLeft) const;
  int GetLegendGap(const TFont& font, int rowWidth, const std::vector<AnsiString>& titles) const;
  void DrawScale(TCanvas* canvas, const TRect& area);

  TTrendTraits FTraits;
  TSampleStore FSamples;
  TTimeAxis FTimeAxis;
  double FTimeIndex = 0;
  double FPadding = 0;
  int FNumLines = 1;
  std::vector<TColor> FColorLines;
  bool FShowRanges = true;
  bool FShowDashedGrid = true;
  TBitmap FBandBitmap;  // kept between drawings only for its memory
};
