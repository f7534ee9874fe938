/*
 * Runs a form around a layout editor panel. The constructor registers the gauge classes before it
 * reads the form resource, then hands the gauges already lying in the panel to the editor. From
 * then on a left-button drag adds a gauge of the chosen kind, and each timer event feeds the
 * visible controls the readings for the next moment of a simulated time.
 */
#include "gallery/pages/EditorPage.h"

#include <cmath>

#include "gauges/bar/KVBar.h"
#include "gauges/bar/KVMultiBar.h"
#include "gauges/dial/KVGauge.h"
#include "gauges/trend/KVTrendLite.h"
#include "platform/ui/Timer.h"
#include "platform/ui/model/Publish.h"
#include "platform/widgets/Label.h"

namespace {

constexpr double kSecondsPerTick = 0.05;
constexpr int kSmallestBand = 40;  // anything less was a click

// In the order of the radio group's items.
constexpr std::array kKinds{TKVGauge::Class, TKVBar::Class, TKVMultiBar::Class,
                            TKVTrendLite::Class};

// Wanders between 1 and 7, differently for each channel.
double Signal(int channel, double time) {
  // The two sines add up to at most 3 either way, hence 4 - 3 = 1 and 4 + 3 = 7. Channels five
  // apart share the slow frequency, and the offset of channel * 2 keeps them from moving together.
  return 4 + 2.4 * std::sin(time * (0.7 + 0.1 * (channel % 5)) + channel * 2) +
         0.6 * std::sin(time * 2.9 + channel);
}

void Feed(TControl* control, double time) {
  const int channel = control->GetTag();
  if (auto* dial = dynamic_cast<TKVGauge*>(control)) dial->SetValue(Signal(channel, time));
  if (auto* bar = dynamic_cast<TKVBar*>(control)) bar->SetValue(Signal(channel, time));
  if (auto* series = dynamic_cast<TKVSeriesGauge*>(control)) {
    series->BeginUpdate();
    // A series takes three neighbouring channels: with tag 4 it shows channels 4, 5 and 6.
    for (int i = 0; i < 3; ++i) series->SetCurValue(i, Signal(channel + i, time));
    if (auto* trend = dynamic_cast<TKVTrendLite*>(series)) trend->SetTimeIndex(time);
    series->EndUpdate();
  }
}

}  // namespace

TEditorPage::TEditorPage(TComponent* owner) : TForm(owner) {
  RegisterClasses<TPanel, TLabel, TTimer>();
  for (const auto kind : kKinds) RegisterClass(kind());
  ReadFormResource(*this, "EditorPage");

  // The loop walks a copy of the list, which stays valid if AddGauge changes the panel's controls.
  for (TControl* control : std::vector(Editor->GetControls())) {
    if (auto* gauge = dynamic_cast<TKVMainGauge*>(control)) {
      Editor->AddGauge(gauge, gauge->GetBoundsRect());
    }
  }
}

const TClassInfo& TEditorPage::Class() {
  using T = TEditorPage;
  static const TClassInfo info = Publish<T>("TEditorPage", TForm::Class())
                                     .Member("Editor", &T::Editor)
                                     .Member("NewKind", &T::NewKind)
                                     .Handler("EditorMouseUp", &T::EditorMouseUp)
                                     .Handler("FeedTimer", &T::FeedTimer);
  return info;
}

void TEditorPage::EditorMouseUp(TObject*, TMouseButton button, TShiftState, TPoint) {
  const TRect band = Editor->GetLastRectangle();
  // The smaller side decides, so a drag of 300 by 30 adds nothing.
  if (button != mbLeft || std::min(band.Width(), band.Height()) < kSmallestBand) return;
  // Item 2 makes a TKVMultiBar. The cast below requires that whatever is listed in kKinds derives
  // from TKVMainGauge.
  TComponent* gauge = Adopt(kKinds.at(NewKind->GetItemIndex())().Construct(this));
  Editor->AddGauge(static_cast<TKVMainGauge*>(gauge), band);
}

void TEditorPage::FeedTimer(TObject*) {
  // Multiplying a count, instead of summing steps, keeps rounding errors from piling up: tick 200
  // is second 10.
  const double time = FTicks++ * kSecondsPerTick;
  for (TControl* control : Editor->GetControls()) {
    if (control->GetVisible()) Feed(control, time);
  }
}
