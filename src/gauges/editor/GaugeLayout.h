// The gauges on an editor panel, each with a record of its bounds. The records stand for the panel
// at its original size, so that scaling never builds on an earlier scaling.
#pragma once

#include <vector>

#include "gauges/base/KVMainGauge.h"

// Safe to walk while the host's handlers add and destroy gauges.
using TGaugeList = std::vector<TWeak<TKVMainGauge>>;

class TGaugeLayout {
 public:
  // Empty until it has been set.
  TSize GetOriginalSize() const { return FOriginalSize; }
  void SetOriginalSize(TSize size) { FOriginalSize = size; }

  void Add(TKVMainGauge* gauge);
  void Remove(const TKVMainGauge* gauge);
  void DropDestroyed();

  // In the order in which they were placed.
  TGaugeList GetGauges() const;
  TGaugeList GetSelection() const;
  TKVMainGauge* FindByTag(int tag) const;

  // Records the bounds of every gauge that is no longer where its record puts it.
  void Refresh();
  // Gives each gauge its recorded bounds, scaled to a panel of this size, which is not empty.
  void ScaleTo(TSize panel);

 private:
  struct GaugeData {
    TWeak<TKVMainGauge> Gauge;
    float Left = 0;
    float Top = 0;
    float Width = 0;
    float Height = 0;
  };

  GaugeData Record(TKVMainGauge* gauge) const;
  TRect Scaled(const GaugeData& record) const;
  // Whether the gauge is where its record puts it, as far as its constraints allow.
  bool Fits(const GaugeData& record) const;

  std::vector<GaugeData> FRecords;
  TSize FOriginalSize;
  // As last applied.
  float FScaleX = 1;
  float FScaleY = 1;
};
