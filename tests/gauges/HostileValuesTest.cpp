// The bars, the trend charts and the editor under the checks that every component has to pass.
#include <cmath>

#include "gauges/bar/KVBar.h"
#include "gauges/bar/KVMultiBar.h"
#include "gauges/editor/EditorPanel.h"
#include "gauges/trend/KVTrend.h"
#include "gauges/trend/KVTrendLite.h"
#include "support/PublishedProperties.h"
#include "support/UiTest.h"

namespace {

template <class Component>
using BandedGaugeOrEditorTest = testing::Test;
using Components = testing::Types<TKVBar, TKVMultiBar, TKVTrend, TKVTrendLite, TEditorPanel>;
TYPED_TEST_SUITE(BandedGaugeOrEditorTest, Components);

void Feed(TComponent& component, int step) {
  constexpr std::array<double, 7> kValues{3, NAN, 1e300, 5, -INFINITY, 7, -1e9};
  const double value = kValues[step % kValues.size()];
  if (auto* bar = dynamic_cast<TKVBar*>(&component)) bar->SetValue(value);
  if (auto* series = dynamic_cast<TKVSeriesGauge*>(&component)) series->SetCurValue(0, value);
  if (auto* trend = dynamic_cast<TKVCustomTrend*>(&component)) trend->SetTimeIndex(step);
  if (auto* editor = dynamic_cast<TEditorPanel*>(&component)) {
    if (editor->GetControls().empty()) editor->AddGauge(editor->Create<TKVBar>(), {5, 5, 50, 40});
    editor->SelectAll();
    editor->SnapToGrid();
  }
}

TYPED_TEST(BandedGaugeOrEditorTest, SurvivesHostileValues) {
  int step = 0;
  ExpectSurvivesHostileValues(TypeParam::Class(),
                              [&](TComponent& component) { Feed(component, ++step); });
}

TYPED_TEST(BandedGaugeOrEditorTest, SurvivesAFormFile) {
  ExpectSurvivesFormFile(TypeParam::Class());
}

}  // namespace
