// Up to twenty lying bars over one scale, each with its legend title and read-out at the left.
#pragma once

#include "gauges/banded/KVSeriesGauge.h"
#include "gauges/bar/BarDrawing.h"

class TKVMultiBar : public TKVSeriesGauge {
 public:
  static constexpr int kMaxBars = 20;

  explicit TKVMultiBar(TComponent* owner);
  // The copy has no titles, which the editor's CopyGauge gives it.
  TKVMultiBar(TComponent* owner, const TKVMultiBar& source);

  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }

  // With 0 or less, only the scale is drawn.
  int GetNumBars() const { return FNumBars; }
  void SetNumBars(int count) { Store(FNumBars, std::min(count, kMaxBars)); }
  bool GetShowRangeOutlines() const { return FShowRangeOutlines; }
  void SetShwRngLines(bool show) { Store(FShowRangeOutlines, show); }
  TDigitalLink GetDigitalLink() const { return FDigitalLink; }
  void SetDLink(TDigitalLink link) { Store(FDigitalLink, link); }
  // The bars only ever lie: each drawing sets this to boHorizontal.
  TBarOrient GetOrientation() const { return FOrientation; }
  void SetOrient(TBarOrient orientation) { Store(FOrientation, orientation); }
  // Stored and streamed only.
  double GetSizeSelect() const { return FSizeSelect; }
  void SetSizeSel(double fraction) { Store(FSizeSelect, fraction); }

 protected:
  void DrawPicture() override;
  std::optional<double> GetOffThreshold() const override;

 private:
  void RenderReadouts(const TBarScale& scale, const TRect& face);
  // The rows between which the bars lie, and those of one bar.
  TRect GetPlotRows(const TRect& face) const;
  TRect GetBarRows(const TRect& face, const TRect& plot, int bar) const;
  // The row where the glyphs of a bar's legend title begin; its middle row when it has none.
  int GetLegendInkTop(const TRect& face, const TRect& plot, int bar) const;
  // Whether the read-out of the bar above reaches a bar's legend title.
  bool IsLegendCovered(const TRect& face, const TRect& plot, int bar) const;
  // Where the column of legend titles and read-outs ends.
  int CalcBarLeft(int left) const;
  void DrawHScale(TCanvas* canvas, const TRect& face, const TBarScale& scale);
  void DrawBars(TCanvas* canvas, const TRect& face, const TValueStrip& plot);
  void DrawHDigital(TCanvas* canvas, int bar, TPoint topLeft) const;
  void DrawHTitle(TCanvas* canvas, int bar, TPoint bottomLeft) const;

  int FNumBars = 3;
  bool FShowRangeOutlines = true;
  TDigitalLink FDigitalLink = dlBar;
  TBarOrient FOrientation = boVertical;
  double FSizeSelect = 0.07;
};
