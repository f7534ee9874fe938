/*
 * Times a whole paint of a graph with one long noisy line, beside the same curve drawn by a plain
 * painter. The data goes in once before the timing, and each iteration only dispatches a paint
 * notice.
 */
#include "Yardsticks.h"
#include "controls/graph/SimpleGraph.h"
#include "platform/ui/Form.h"

namespace {

constexpr TSize kSize{800, 600};
constexpr int kPoints = 100'000;

void SimpleGraphPlainPainter(benchmark::State& state) {
  TimePlainPolylines(state, kSize, {NoisyCurve(kSize, kPoints)});
}
BENCHMARK(SimpleGraphPlainPainter)->Unit(benchmark::kMillisecond);

// A whole paint, with the axes and the line's shadow. Goal: at most 0.5 of SimpleGraphPlainPainter.
void SimpleGraphPaint(benchmark::State& state) {
  std::vector<float> x;
  std::vector<float> y;
  for (const TPoint point : NoisyCurve(kSize, kPoints)) {
    x.push_back(static_cast<float>(point.X));
    // Picture rows count downwards and graph values upwards, so row 150 becomes the value 450.
    y.push_back(static_cast<float>(kSize.Height - point.Y));
  }
  TForm form(nullptr);
  TSimpleGraph graph(nullptr);
  graph.SetParent(&form);
  graph.SetSize(kSize);
  graph.AddData(x.data(), y.data(), kPoints, clRed, 1, "Value", nullptr, kSize.Height, 0);
  for ([[maybe_unused]] auto iteration : state) graph.Dispatch(TNotice::Paint);
}
BENCHMARK(SimpleGraphPaint)->Unit(benchmark::kMillisecond);

}  // namespace
