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
#include "platform/ui/model/FormFile.h"
#include "support/PublishedProperties.h"
#include "support/UiTest.h"

namespace {

// The alias ignores its parameter, so each component shares the plain testing::Test fixture, and a
// test learns its component from TypeParam alone.
template <class Component>
using GaugeOrEditorTest = testing::Test;
using Components = testing::Types<TKVGauge, RGauge, TKVGaugeTwo, TKVEllipseBar, TKVBar, TKVMultiBar,
                                  TKVTrend, TKVTrendLite, TEditorPanel>;
TYPED_TEST_SUITE(GaugeOrEditorTest, Components);

// Each cast picks the setter that fits the component's class, so one function can feed every type
// in the list; a class that matches none of them is left untouched.
void Feed(TComponent& component, int step) {
  constexpr std::array<double, 7> kValues{3, NAN, 1e300, 5, -INFINITY, 7, -1e9};
  // The values repeat after seven steps and mix ordinary numbers with ones that cannot be drawn:
  // step 1 gives NAN, step 2 gives 1e300, and step 7 wraps round to 3.
  const double value = kValues[step % kValues.size()];
  if (auto* dial = dynamic_cast<TDial*>(&component)) dial->SetValue(value);
  if (auto* ring = dynamic_cast<TKVEllipseBar*>(&component)) {
    ring->SetDisplayValue(static_cast<float>(value));
  }
  if (auto* bar = dynamic_cast<TKVBar*>(&component)) bar->SetValue(value);
  if (auto* series = dynamic_cast<TKVSeriesGauge*>(&component)) series->SetCurValue(0, value);
  if (auto* trend = dynamic_cast<TKVCustomTrend*>(&component)) trend->SetTimeIndex(step);
  if (auto* editor = dynamic_cast<TEditorPanel*>(&component)) {
    // The bar is added only while the editor is empty, so later steps select and snap controls
    // that are there already instead of piling up new ones.
    if (editor->GetControls().empty()) editor->AddGauge(editor->Create<TKVBar>(), {5, 5, 50, 40});
    editor->SelectAll();
    editor->SnapToGrid();
  }
}

TYPED_TEST(GaugeOrEditorTest, SurvivesHostileValues) {
  int step = 0;
  // The counter is raised before the call, so the first value fed is NAN and not the harmless 3 at
  // index 0.
  ExpectSurvivesHostileValues(TypeParam::Class(),
                              [&](TComponent& component) { Feed(component, ++step); });
}

TYPED_TEST(GaugeOrEditorTest, SurvivesAFormFile) { ExpectSurvivesFormFile(TypeParam::Class()); }

// What a gauge rounds, such as a font's height to its size or a chart's window to whole steps,
// comes back from a form file as the gauge wrote it.
TYPED_TEST(GaugeOrEditorTest, ReadsWhatItWroteAsItWasWritten) {
  const TClassInfo& info = TypeParam::Class();
  RegisterClass(info);
  std::vector<const TProperty*> rounded;
  AnsiString properties;
  for (const TProperty& property : info.Properties) {
    // The suffix also catches the fonts whose property names carry a prefix, so a gauge with
    // several fonts has each height checked.
    const bool height = property.Name.ends_with("Font.Height");
    if (!height && property.Name != "Seconds") continue;
    rounded.push_back(&property);
    properties +=
        (properties.empty() ? "\"" : ", \"") + property.Name + (height ? "\": -24" : "\": 14.1");
  }
  AnsiString text = R"({"class": "TForm", "children": [{"class": ")" + info.Name +
                    R"(", "name": "Subject", "properties": {)" + properties + "}}]}";

  std::vector<TValue> first;
  // Round 0 reads the text built above, and each later round reads what the round before it wrote,
  // so a value that drifts a little on each pass is caught.
  for (int round = 0; round < 4; ++round) {
    TForm form(nullptr);
    form.Show();
    ReadForm(form, text, "Subject.json");
    const TComponent& subject = *form.FindComponent("Subject");
    for (std::size_t index = 0; index < rounded.size(); ++index) {
      const TValue value = rounded[index]->Get(subject);
      const AnsiString& name = rounded[index]->Name;
      // The values are stored in the order of the rounded list, so one index serves both.
      // Comparing with round 0, not with the previous round, lets small changes add up until they
      // show.
      if (round == 0) first.push_back(value);
      EXPECT_TRUE(value == first[index]) << name << " in round " << round;
      if (name.ends_with("Height")) {
        EXPECT_EQ(std::get<std::int64_t>(value), -24) << name << " in round " << round;
      }
    }
    text = WriteForm(form);
  }
}

}  // namespace
