/*
 * Times single drawing operations: a raw copy of a frame, a frame drawn onto a layer, a long
 * polyline and a short label. The plain painter and the canvas get the same plot size, point count
 * and default seed, so their polyline times can be compared.
 */
#include <cstring>

#include "Yardsticks.h"
#include "platform/graphics/Bitmap.h"

namespace {

constexpr TSize kFrame{320, 320};
constexpr TSize kPlot{800, 400};
constexpr int kCurvePoints = 2000;

// The least that showing a new frame can cost.
void FrameCopy(benchmark::State& state) {
  const std::vector<std::uint32_t> from(std::size_t{kFrame.Width} * kFrame.Height, 1);
  std::vector<std::uint32_t> to(from.size());
  for ([[maybe_unused]] auto iteration : state) {
    std::memcpy(to.data(), from.data(), from.size() * sizeof(from[0]));
    // These two calls keep the compiler from dropping a copy that nothing reads.
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(FrameCopy);

void FrameOntoLayer(benchmark::State& state) {
  const TBitmap frame(kFrame);
  TBitmap layer(TBitmap::AsLayer{});
  layer.SetSize(kFrame);
  for ([[maybe_unused]] auto iteration : state) layer.GetCanvas()->Draw({}, frame);
}
BENCHMARK(FrameOntoLayer);

void PolylinePlainPainter(benchmark::State& state) {
  TimePlainPolylines(state, kPlot, {NoisyCurve(kPlot, kCurvePoints)});
}
BENCHMARK(PolylinePlainPainter);

// Goal: at most 0.35 of PolylinePlainPainter.
void PolylineCanvas(benchmark::State& state, std::optional<TRegion> clip) {
  const Curve curve = NoisyCurve(kPlot, kCurvePoints);
  TBitmap bitmap(kPlot);
  // Set before the loop, so the time covers drawing under the clip and not setting it.
  bitmap.GetCanvas()->SetClipRegion(std::move(clip));
  for ([[maybe_unused]] auto iteration : state) bitmap.GetCanvas()->Polyline(curve);
}
BENCHMARK_CAPTURE(PolylineCanvas, Unclipped, std::nullopt);
BENCHMARK_CAPTURE(PolylineCanvas, Clipped, TRegion(TRect{20, 60, 780, 340}));

void LabelText(benchmark::State& state) {
  TBitmap bitmap(kFrame);
  TCanvas* canvas = bitmap.GetCanvas();
  for ([[maybe_unused]] auto iteration : state) {
    // Measuring the width is part of the timed work, and puts the text's right edge at x 100.
    canvas->TextOut({100 - canvas->TextWidth("2500.0"), 10}, "2500.0");
  }
}
BENCHMARK(LabelText);

}  // namespace
