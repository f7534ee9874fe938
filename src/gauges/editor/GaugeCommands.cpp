#include "gauges/editor/GaugeCommands.h"

#include <typeinfo>

#include "gauges/bar/KVBar.h"
#include "gauges/bar/KVMultiBar.h"
#include "gauges/dial/KVGauge.h"
#include "gauges/trend/KVTrendLite.h"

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

template <class Gauge, class... Others>
std::unique_ptr<TKVMainGauge> CopyAsOneOf(TComponent* owner, const TKVMainGauge& source) {
  if (typeid(source) == typeid(Gauge)) {
    return std::make_unique<Gauge>(owner, static_cast<const Gauge&>(source));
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
