#include "Yardsticks.h"
#include "gauges/bar/KVBar.h"
#include "gauges/trend/KVTrend.h"
#include "platform/ui/Form.h"

namespace {

constexpr TSize kTrendSize{480, 320};
constexpr int kLines = 20;
constexpr int kSamplesInView = 600;

// Only a control that shows is painted.
template <class Gauge>
Gauge& ShowOn(TForm& form) {
  Gauge* gauge = form.Create<Gauge>();
  gauge->SetParent(&form);
  form.Show();
  return *gauge;
}

// Goal: at most 16 times FrameCopy.
void BarValue(benchmark::State& state) {
  TForm form(nullptr);
  TKVBar& bar = ShowOn<TKVBar>(form);
  bar.SetMaxValue(100);
  int step = 0;
  for ([[maybe_unused]] auto iteration : state) {
    bar.SetValue(step++ * 7 % 100 + 0.5);
    bar.Update();
  }
}
BENCHMARK(BarValue);

std::vector<Curve> NoisyLines(TSize size) {
  std::vector<Curve> curves;
  for (int line = 0; line < kLines; ++line)
    curves.push_back(NoisyCurve(size, kSamplesInView, line));
  return curves;
}

// Where the chart draws its lines, so that the yardstick draws the same points.
TSize GetPlotSize() {
  const TKVTrend trend(nullptr);
  const TRect aboveReadouts{14, 14, 466, 274};
  return PlaceTrendPlot(aboveReadouts, trend.GetLabelValueFont(), {.LastLabel = 100}).Size();
}

void TrendPlainPainter(benchmark::State& state) {
  TimePlainPolylines(state, kTrendSize, NoisyLines(GetPlotSize()));
}
BENCHMARK(TrendPlainPainter);

// Goal: at most 0.5 of TrendPlainPainter.
void TrendStep(benchmark::State& state) {
  const TSize plot = GetPlotSize();
  const std::vector<Curve> curves = NoisyLines(plot);
  TForm form(nullptr);
  TKVTrend& trend = ShowOn<TKVTrend>(form);
  trend.SetNumLines(kLines);

  int sample = 0;
  const auto feed = [&] {
    for (int line = 0; line < kLines; ++line) {
      const int row = curves[line][sample % kSamplesInView].Y;
      trend.SetCurValue(line, kTrendAxisMax * (1 - (row + 0.5) / plot.Height));
    }
    trend.SetTimeIndex(sample++ * trend.GetSeconds() / kSamplesInView);
  };
  // Each step draws a full window, whatever the store holds.
  trend.BeginUpdate();
  while (sample < kSamplesInView) feed();
  trend.EndUpdate();
  for ([[maybe_unused]] auto iteration : state) {
    trend.BeginUpdate();
    feed();
    trend.EndUpdate();
    trend.Update();
  }
}
BENCHMARK(TrendStep);

}  // namespace
