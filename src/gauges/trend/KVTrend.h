// A strip chart of up to 20 lines and 10000 samples, whose fonts grow with it. It fills its whole
// rectangle: in place of grips it has a selection ring, and only the layout editor can move it.
#pragma once

#include "gauges/trend/KVCustomTrend.h"

class TKVTrend : public TKVCustomTrend {
 public:
  explicit TKVTrend(TComponent* owner);

  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }

  // Comes on by itself when the pointer passes over an editable chart, and shows from the next
  // drawing until it is turned off.
  bool GetShowSelectRing() const { return FShowSelectRing; }
  void SetSelectOn(bool show) { Store(FShowSelectRing, show); }
  double GetSizeSelect() const { return FSizeSelect; }
  void SetSizeSel(double fraction) { Store(FSizeSelect, fraction); }
  TColor GetColorSelectOn() const { return FColorSelectOn; }
  void SetClrSelOn(TColor color) { Store(FColorSelectOn, color); }
  TColor GetColorSelectOff() const { return FColorSelectOff; }
  void SetClrSelOf(TColor color) { Store(FColorSelectOff, color); }

  // Draws even inside an update bracket.
  void DrawTrend() { DrawPicture(); }

 protected:
  void DrawPicture() override;
  void Loaded() override;
  void FontChanged(const TFont& font) override;
  void WMSize() override;
  void WMLButtonDown(const TWMMouse& message) override;
  void WMMouseMove(const TWMMouse& message) override;
  THitTest ResolveHitTest(TPoint position) override;

 private:
  void RecordRatio(const TFont& font);
  TColor GetSelectColor() const;

  bool FShowSelectRing = false;
  double FSizeSelect = 0.06;
  TColor FColorSelectOn = clWhite;
  TColor FColorSelectOff = clTeal;
  // Of each font's height to the shorter side.
  double FLabelFontRatio = 0;
  double FTitleFontRatio = 0;
};
