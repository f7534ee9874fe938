#include "gauges/editor/GaugeCommands.h"

#include <typeinfo>

#include "gauges/bar/KVBar.h"
#include "gauges/bar/KVMultiBar.h"
#include "gauges/dial/KVGauge.h"
#include "gauges/trend/KVTrendLite.h"
#include "platform/ui/model/ClassInfo.h"

namespace {

int Snapped(int coordinate, int spacing) {
  const int remainder = coordinate % spacing;
  const bool down = remainder == 0 || remainder < spacing / 2;
  return ClampedSum(coordinate - remainder, down ? 0 : spacing);
}

// Gives all the gauges the value that `pick` prefers, among `value` and their own.
void Equalize(const TGaugeList& gauges, int (TControl::*get)() const, void (TControl::*set)(int),
              int value, auto pick) {
  for (TKVMainGauge* gauge : gauges) {
    if (gauge) value = pick(value, (gauge->*get)());
  }
  for (TKVMainGauge* gauge : gauges) {
    if (gauge) (gauge->*set)(value);
  }
}

// The panel gives each gauge its tag, its selection and its handlers.
bool IsThePanels(const TProperty& property) {
  return property.Kind == TPropertyKind::Event || property.Name == "Tag" ||
         property.Name == "Selected";
}

// Only what the copy constructor left different is set, since some setters do more than store:
// a time stamp records a sample, and a value is averaged.
void TakePublishedValues(TKVMainGauge& copy, const TKVMainGauge& source) {
  for (const TProperty& property : source.GetClass().Properties) {
    if (!property.Set || IsThePanels(property)) continue;
    const TValue value = property.Get(source);
    if (value != property.Get(copy)) property.Set(copy, value);
  }
}

template <class Gauge, class... Others>
std::unique_ptr<TKVMainGauge> CopyAsOneOf(TComponent* owner, const TKVMainGauge& source) {
  if (typeid(source) == typeid(Gauge)) {
    auto copy = std::make_unique<Gauge>(owner, static_cast<const Gauge&>(source));
    TakePublishedValues(*copy, source);
    return copy;
  }
  if constexpr (sizeof...(Others) > 0) return CopyAsOneOf<Others...>(owner, source);
  return nullptr;
}

}  // namespace

void SnapGauges(const TGaugeList& gauges, int spacing) {
  for (TKVMainGauge* gauge : gauges) {
    if (!gauge) continue;
    gauge->SetBounds(Snapped(gauge->GetLeft(), spacing), Snapped(gauge->GetTop(), spacing),
                     gauge->GetWidth(), gauge->GetHeight());
  }
}

void AlignGaugesTo(const TGaugeList& gauges, TGaugeAlignment alignment, TSize panel) {
  using T = TControl;
  using enum TGaugeAlignment;
  switch (alignment) {
    case Top: return Equalize(gauges, &T::GetTop, &T::SetTop, panel.Height, std::ranges::min);
    case Left: return Equalize(gauges, &T::GetLeft, &T::SetLeft, panel.Width, std::ranges::min);
    case Height: return Equalize(gauges, &T::GetHeight, &T::SetHeight, 0, std::ranges::max);
    case Width: return Equalize(gauges, &T::GetWidth, &T::SetWidth, 0, std::ranges::max);
  }
}

std::unique_ptr<TKVMainGauge> CopyGauge(TComponent* owner, const TKVMainGauge& source) {
  return CopyAsOneOf<TKVBar, TKVMultiBar, TKVGauge, TKVTrendLite>(owner, source);
}
