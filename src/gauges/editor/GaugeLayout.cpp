/*
 * Converts between the bounds gauges have on screen and records that hold them at the panel's
 * original size. Record divides by the current scale factors and Scaled multiplies by them, so a
 * record must be taken while the factors match what is on screen. ScaleTo changes the factors and
 * applies them, and Refresh takes in changes made elsewhere. Records hold weak pointers, so a
 * gauge may vanish before its record does.
 */
#include "gauges/editor/GaugeLayout.h"

#include "common/Rounding.h"
#include "platform/core/Text.h"
#include "platform/core/Trace.h"

namespace {

// Comes out a pixel high for a negative position, which only a trend chart can be dragged to.
int RoundFloat(float value) { return AddHalfAndTruncate(value); }

void AdjustChild(TKVMainGauge* gauge, const TRect& to) {
  OutputDebugString(Format("h: %d w: %d t: %d l: %d", to.Height(), to.Width(), to.Top, to.Left));
  gauge->SetBoundsRect(to);
}

}  // namespace

void TGaugeLayout::Add(TKVMainGauge* gauge) {
  // A gauge added again gets a fresh record at the end of the order instead of a second one.
  Remove(gauge);
  FRecords.push_back(Record(gauge));
}

void TGaugeLayout::Remove(const TKVMainGauge* gauge) {
  std::erase_if(FRecords, [gauge](const GaugeData& record) { return record.Gauge == gauge; });
}

void TGaugeLayout::DropDestroyed() { Remove(nullptr); }

TGaugeList TGaugeLayout::GetGauges() const {
  TGaugeList gauges;
  for (const GaugeData& record : FRecords) {
    if (record.Gauge) gauges.push_back(record.Gauge);
  }
  return gauges;
}

TGaugeList TGaugeLayout::GetSelection() const {
  TGaugeList gauges = GetGauges();
  // No null test is needed, as GetGauges has just left the null ones out.
  std::erase_if(gauges, [](TKVMainGauge* gauge) { return !gauge->GetSelected(); });
  return gauges;
}

TKVMainGauge* TGaugeLayout::FindByTag(int tag) const {
  for (const GaugeData& record : FRecords) {
    if (record.Gauge && record.Gauge->GetTag() == tag) return record.Gauge;
  }
  return nullptr;
}

void TGaugeLayout::Refresh() {
  // A record that still fits is kept: on a small panel it is more exact than the bounds.
  for (GaugeData& record : FRecords) {
    // At half scale a recorded left of 101 gives 50.5 and is shown at 51. Recording that anew
    // would store 102, and the gauge would creep with each refresh.
    if (record.Gauge && !Fits(record)) record = Record(record.Gauge);
  }
}

void TGaugeLayout::ScaleTo(TSize panel) {
  // Without an original size the divisions below would be by zero.
  if (FOriginalSize.IsEmpty()) return;
  FScaleX = static_cast<float>(panel.Width) / static_cast<float>(FOriginalSize.Width);
  FScaleY = static_cast<float>(panel.Height) / static_cast<float>(FOriginalSize.Height);

  // Setting bounds runs the host's handlers, which may change the records or destroy them.
  std::vector<std::pair<TWeak<TKVMainGauge>, TRect>> moves;
  // All targets are worked out before the first gauge moves. From here on the loop uses locals
  // alone, so it survives even the destruction of this layout.
  for (const GaugeData& record : FRecords) moves.emplace_back(record.Gauge, Scaled(record));
  for (const auto& [gauge, to] : moves) {
    if (gauge) AdjustChild(gauge, to);
  }
}

// At a scale of 1.5, a gauge at left 60 is recorded at 40. Neither factor may be zero.
TGaugeLayout::GaugeData TGaugeLayout::Record(TKVMainGauge* gauge) const {
  return {.Gauge = gauge,
          .Left = static_cast<float>(gauge->GetLeft()) / FScaleX,
          .Top = static_cast<float>(gauge->GetTop()) / FScaleY,
          .Width = static_cast<float>(gauge->GetWidth()) / FScaleX,
          .Height = static_cast<float>(gauge->GetHeight()) / FScaleY};
}

TRect TGaugeLayout::Scaled(const GaugeData& record) const {
  // The size is rounded apart from the position, so gauges with equal recorded sizes stay equal
  // wherever they stand.
  return TRect::At({RoundFloat(FScaleX * record.Left), RoundFloat(FScaleY * record.Top)},
                   {RoundFloat(FScaleX * record.Width), RoundFloat(FScaleY * record.Height)});
}

bool TGaugeLayout::Fits(const GaugeData& record) const {
  const TRect scaled = Scaled(record);
  // A recorded width of 100 at half scale asks for 50, but a minimum of 80 holds the gauge at 80.
  // That counts as fitting, so the record keeps 100 rather than taking 160.
  const TSize allowed = record.Gauge->GetConstraints().Apply(scaled.Size());
  return record.Gauge->GetBoundsRect() == TRect::At(scaled.TopLeft(), allowed);
}
