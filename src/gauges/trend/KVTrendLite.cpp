/*
 * Sets up the smaller chart, whose values may be averaged as they arrive and which is drawn inside
 * grips; SetCurValue changes the value alone, and the next time stamp records it.
 */
#include "gauges/trend/KVTrendLite.h"

#include "platform/ui/model/Publish.h"

namespace {

constexpr TTrendTraits kTraits{.MaxLines = 10,
                               .Capacity = 2000,
                               .Narrow = SinglePrecision,
                               .BandDarkening = 0.67,
                               .ReordersNarrowPlot = false,
                               .LineOverhang = 1};

}  // namespace

TKVTrendLite::TKVTrendLite(TComponent* owner) : TKVCustomTrend(owner, kTraits) {}

TKVTrendLite::TKVTrendLite(TComponent* owner, const TKVTrendLite& source)
    : TKVCustomTrend(owner, source) {
  // Of the fonts, a copy takes only the name, the colour and the height.
  FLook.LabelValueFont.Style = {};
  FLook.TitleFont.Style = {};
  SetParent(source.GetParent());
}

const TClassInfo& TKVTrendLite::Class() {
  static const TClassInfo info =
      Publish<TKVTrendLite>("TKVTrendLite", TKVCustomTrend::Class()).Default("Seconds", 60.0);
  return info;
}

void TKVTrendLite::SetCurValue(int index, double value) {
  if (!HasSeries(index)) return;
  Series& series = FSeries[index];
  value = Narrow(value);
  // Averaging can give a value that single precision does not hold, so the mean is rounded again
  // although the input already was.
  series.Value =
      UseAveraging ? Narrow(series.History.Average(value, TValueHistory::kLength)) : value;
}

void TKVTrendLite::ReInit() {
  // The history has to go before the drawing, which then shows an empty chart.
  ClearSamples();
  DrawMainGauge();
}

void TKVTrendLite::DrawPicture() {
  TCanvas* canvas = StartDrawing();
  DrawChart(canvas, DrawGripsAndFrame(GetFrameBandWidth(), GetRingWidth(FSizeAlarm)));
  ShowInsideGrips();
}
