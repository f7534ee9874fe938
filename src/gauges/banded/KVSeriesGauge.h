// A gauge that shows several values, each with a read-out and a legend title of its own. The
// published read-out is only a template: its colours and height go to all the others.
#pragma once

#include <vector>

#include "gauges/banded/KVBandedGauge.h"
#include "platform/core/Indexes.h"

class TKVSeriesGauge : public TKVBandedGauge {
 public:
  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }

  // An index without a series reads as 0 and is ignored on writing.
  double GetCurValue(int index) const { return HasSeries(index) ? FSeries[index].Value : 0; }
  virtual void SetCurValue(int index, double value);

  const AnsiString& GetTitlePrimary() const { return FTitlePrimary; }
  void SetTitle1(const AnsiString& title) { Store(FTitlePrimary, title); }
  const TStringList& GetTitleSecondary() const { return FTitleSecondary; }
  void SetTitle2(const TStringList& legend) { Store(FTitleSecondary, legend); }
  double GetSizeMarker() const { return FSizeMarker; }
  void SetSizeMrk(double fraction) { Store(FSizeMarker, Narrow(fraction)); }

  // Nothing is drawn between these two, and once at the end. They do not nest.
  void BeginUpdate() { FUpdating = true; }
  void EndUpdate();
  bool CanDraw() const { return !FUpdating && !IsLoadingAtRunTime(); }
  void DrawMainGauge() final;

 protected:
  struct Series {
    double Value = 0;  // after averaging
    TValueHistory History;
    DigitalDisp Readout;
  };

  TKVSeriesGauge(TComponent* owner, int seriesCount, double readoutHeight);
  // Takes every value and history, but neither the titles nor the read-outs' look.
  TKVSeriesGauge(TComponent* owner, const TKVSeriesGauge& source);

  // One drawing pass. Requests to draw that arise during it are dropped.
  virtual void DrawPicture() = 0;

  bool HasSeries(int index) const { return HasIndex(FSeries, index); }
  // Empty for a series that has none.
  std::string_view GetLegend(int index) const;
  // Centres the primary title at the top of the face, and takes its row off.
  void DrawPrimaryTitle(TCanvas* canvas, TRect& face) const;

  std::vector<Series> FSeries;
  TStringList FTitleSecondary;
  double FSizeMarker = 0;

 private:
  void ConnectReadouts();
  void Redraw7Seg(TObject* sender);

  double FReadoutHeight;
  AnsiString FTitlePrimary;
  bool FUpdating = false;
};
