// A single bar, upright or lying, beside a numbered scale, with a marker, a read-out and two
// titles.
#pragma once

#include "gauges/banded/KVBandedGauge.h"
#include "gauges/bar/BarDrawing.h"

class TKVBar : public TKVBandedGauge {
 public:
  explicit TKVBar(TComponent* owner);
  // The copy stands upright, has no titles and reads out the bar's value. The editor's CopyGauge
  // gives it these too.
  TKVBar(TComponent* owner, const TKVBar& source);

  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }

  double GetDisplayValue() const { return FDisplayValue; }
  void SetValue(double value) { Store(FDisplayValue, Averaged(FValueHistory, value)); }
  const AnsiString& GetTitle1() const { return FTitle1; }
  void SetTitle1(const AnsiString& title) { Store(FTitle1, title); }
  const AnsiString& GetTitle2() const { return FTitle2; }
  void SetTitle2(const AnsiString& title) { Store(FTitle2, title); }
  TBarOrient GetOrientation() const { return FOrientation; }
  void SetOrient(TBarOrient orientation) { Store(FOrientation, orientation); }
  TDigitalLink GetDigitalLink() const { return FDigitalLink; }
  void SetDLink(TDigitalLink link) { Store(FDigitalLink, link); }

  void DrawMainGauge() override;

 private:
  void SetUpReadout(double height, double size, TColor digits, TColor background);
  void DrawUpright(TCanvas* canvas, TRect face, const TBarScale& scale);
  void DrawLying(TCanvas* canvas, TRect face, const TBarScale& scale);

  // The titles of a lying bar's bottom row, as they fit beside the read-out.
  struct TRowTitles {
    AnsiString First;
    AnsiString Second;
  };

  // Stands the read-out on the bottom of the face, and answers the top of its row.
  int DrawVDigital(TCanvas* canvas, const TRect& face, const TBarScale& scale);
  void RenderReadout(const TBarScale& scale, int size, const TRect& face);
  int CopyReadout(TCanvas* canvas, const TRect& face, int centerX);
  int GetLyingReadoutX(const TRect& face, const TRowTitles& titles) const;

  // Takes the titles' rows off the face.
  void DrawVTitle(TCanvas* canvas, TRect& face) const;
  TRowTitles FitRowTitles(const TRect& face) const;
  // Answers the top of the titles' row, and adds what their glyphs cover to `inks`.
  int DrawHTitle(TCanvas* canvas, const TRect& face, const TRowTitles& titles,
                 std::vector<TRect>& inks) const;
  // The things in the bottom row, plus one: there is a gap between any two and at both ends.
  int CountRowParts(const TRowTitles& titles) const;
  int GetRowGap(const TRect& face, const TRowTitles& titles) const;
  int GetTitleWidth(std::string_view title) const;

  void DrawVScale(TCanvas* canvas, const TRect& area, const TBarScale& scale) const;
  void DrawHScale(TCanvas* canvas, const TRect& area, const TBarScale& scale,
                  const TLabelRoom& labelRoom) const;
  TTickReach FitLyingReach(const TRect& area, const std::vector<TRect>& labels,
                           const TLabelRoom& labelRoom) const;
  void DrawMarker(TCanvas* canvas, const TValueStrip& strip) const;

  double FDisplayValue = 0;
  TValueHistory FValueHistory;
  AnsiString FTitle1;
  AnsiString FTitle2;
  TBarOrient FOrientation = boVertical;
  TDigitalLink FDigitalLink = dlBar;
};
