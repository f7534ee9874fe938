// Every gauge and the editor under the checks that every component has to pass.
#include <cmath>

#include "gauges/bar/KVBar.h"
#include "gauges/bar/KVMultiBar.h"
#include "gauges/dial/Gauge.h"
#include "gauges/dial/KVGauge.h"
#include "gauges/dial/KVGaugeTwo.h"
#include "gauges/editor/EditorPanel.h"
#include "gauges/ellipse/KVEllipseBar.h"
#include "gauges/trend/KVTrend.h"
#include "gauges/trend/KVTrendLite.h"
#include "support/PublishedProperties.h"
#include "support/UiTest.h"

namespace {

template <class Component>
using GaugeOrEditorTest = testing::Test;
using Components = testing::Types<TKVGauge, RGauge, TKVGaugeTwo, TKVEllipseBar, TKVBar, TKVMultiBar,
                                  TKVTrend, TKVTrendLite, TEditorPanel>;
TYPED_TEST_SUITE(GaugeOrEditorTest, Components);

void Feed(TComponent& component, int step) {
  constexpr std::array<double, 7> kValues{3, NAN, 1e300, 5, -INFINITY, 7, -1e9};
  const double value = kValues[step % kValues.size()];
  if (auto* dial = dynamic_cast<TDial*>(&component)) dial->SetValue(value);
  if (auto* ring = dynamic_cast<TKVEllipseBar*>(&component)) {
    ring->SetDisplayValue(static_cast<float>(value));
  }
  if (auto* bar = dynamic_cast<TKVBar*>(&component)) bar->SetValue(value);
  if (auto* series = dynamic_cast<TKVSeriesGauge*>(&component)) series->SetCurValue(0, value);
  if (auto* trend = dynamic_cast<TKVCustomTrend*>(&component)) trend->SetTimeIndex(step);
  if (auto* editor = dynamic_cast<TEditorPanel*>(&component)) {
    if (editor->GetControls().empty()) editor->AddGauge(editor->Create<TKVBar>(), {5, 5, 50, 40});
    editor->SelectAll();
    editor->SnapToGrid();
  }
}

TYPED_TEST(GaugeOrEditorTest, SurvivesHostileValues) {
  int step = 0;
  ExpectSurvivesHostileValues(TypeParam::Class(),
                              [&](TComponent& component) { Feed(component, ++step); });
}

TYPED_TEST(GaugeOrEditorTest, SurvivesAFormFile) { ExpectSurvivesFormFile(TypeParam::Class()); }

}  // namespace
