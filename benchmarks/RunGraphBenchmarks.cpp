/*
 * Builds a full run graph and times its redraws, with and without the extra boxes, against the
 * same lines drawn by a plain painter. The first argument is the number of samples in a run. The
 * plain painter gets its points from the graph's own mapping to the screen, worked out before the
 * timing starts.
 */
#include <cmath>
#include <random>

#include "Yardsticks.h"
#include "rungraph/OVGraph.h"

namespace {

constexpr TSize kSize{1280, 800};

// A slow sine over 80 % of an axis from 0 to 100, with 1 % noise.
std::unique_ptr<TChannel> MakeLine(const TSamples& x, int seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<float> noise(-0.5F, 0.5F);
  auto line = std::make_unique<TChannel>();
  // Every line of a run holds the same shared x samples.
  line->XData = x;
  line->YData = std::make_shared<std::vector<float>>();
  for (float each : *x)
    line->YData->push_back(50 + 40 * std::sin(0.07F * each + seed) + noise(random));
  line->Gears = std::make_shared<TGears>();
  // A single segment covers the whole line, and its end is one past the last sample.
  line->Gears->SegStart = {0};
  line->Gears->SegEnd = {static_cast<int>(x->size())};
  line->ManualMin = 0;
  line->ManualMax = 100;
  return line;
}

// Three graphs with twelve runs of six lines.
std::unique_ptr<TOVGraph> MakeFullGraph(int samples) {
  auto graph = std::make_unique<TOVGraph>(nullptr);
  graph->SetSize(kSize);
  graph->SetNumGraphs(kMaxGraphs);
  graph->Loaded();
  TGphData& data = *graph->GetData();
  data.CatalogIDs = {0, 1, 2, 3, 4, 5, 6, 7};
  data.CatalogTitles = {"None", "Time", "Power", "Torque", "Boost", "Speed", "Load", "Heat"};
  // Skips the entry None, so the axis channels start with id 1.
  graph->SetAxisChannels(std::span(data.CatalogIDs).subspan(1));

  for (int index = 0; index < kMaxRuns; ++index) {
    const auto x = std::make_shared<std::vector<float>>();
    // Stops short of 100: with 2000 samples the step is 0.05 and the last value is 99.95.
    for (int i = 0; i < samples; ++i) x->push_back(100.0F * i / samples);
    TRunData& run = *data.Runs.emplace_back(std::make_unique<TRunData>());
    for (int slot = 0; slot < kNumYAxes; ++slot) {
      // Channels owns the line and Lines only points to it. Each line has its own seed: with six
      // slots, run 2 and slot 3 give 15.
      run.Lines[slot] = run.Channels.emplace_back(MakeLine(x, index * kNumYAxes + slot)).get();
      run.Lines[slot]->PlotLine = slot + 1;
    }
    // Comes after the slots are filled, so that the extents are worked out from the run's lines.
    data.CalcRunExtents(index);
    data.OnAddRun(&data);
  }
  graph->DrawGraph();
  return graph;
}

void RunGraphPlainPainter(benchmark::State& state) {
  const auto graph = MakeFullGraph(static_cast<int>(state.range(0)));
  std::vector<Curve> curves;
  for (const auto& run : graph->GetData()->Runs) {
    for (const auto& line : run->Channels) {
      Curve& curve = curves.emplace_back();
      for (std::size_t i = 0; i < line->XData->size(); ++i) {
        curve.push_back(graph->Graph2Screen(line->PlotLine, (*line->XData)[i], (*line->YData)[i]));
      }
    }
  }
  TimePlainPolylines(state, kSize, curves);
}
BENCHMARK(RunGraphPlainPainter)->Arg(2000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Goals: at most 0.5 and 0.04 of RunGraphPlainPainter.
void RunGraphRedraw(benchmark::State& state) {
  const auto graph = MakeFullGraph(static_cast<int>(state.range(0)));
  for ([[maybe_unused]] auto iteration : state) graph->DrawGraph();
}
BENCHMARK(RunGraphRedraw)->Arg(2000)->Arg(100000)->Unit(benchmark::kMillisecond);

// With the quick-move box and the magnifier showing. A pan also rebuilds the miniature.
void RunGraphRedrawWithBoxes(benchmark::State& state) {
  const auto graph = MakeFullGraph(static_cast<int>(state.range(0)));
  graph->QuickMove = graph->Magnifyer = graph->DisplayCursor = true;
  graph->GetModel().Cursor = {.On = true, .X = 50};
  graph->SetAutoScale(false);
  graph->DrawGraph();
  for ([[maybe_unused]] auto iteration : state) {
    // The second argument is 1 for a pan, and the quick-move drawing then counts in the measured
    // time.
    if (state.range(1) != 0) graph->DrawQuickMove();
    graph->DrawGraph();
  }
}
BENCHMARK(RunGraphRedrawWithBoxes)
    ->ArgNames({"", "panning"})
    ->ArgsProduct({{2000, 100000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
