// Draws the parts of a dial from its settings, geometry and scale. It keeps nothing.
#pragma once

#include "gauges/dial/DialGeometry.h"
#include "gauges/dial/Needle.h"

class TDialPainter {
 public:
  TDialPainter(const TDialSettings& settings, const TDialGeometry& geometry,
               const TDialScale& scale)
      : FSettings(settings), FGeometry(geometry), FScale(scale) {}

  // A disc of one colour, its diameter a fraction of the resize area.
  void DrawDisc(TCanvas* canvas, double size, TColor color) const;
  // The outer ring and all that stands still inside it.
  void DrawFace(TBitmap* bitmap, TDialFaceStyle style, const TNeedle& needle) const;
  void DrawMarker(TCanvas* canvas) const;

  // The plain colour, or what AutoNeedleColor makes of it at the value shown.
  TColor NeedleColor(TColor plain) const;
  TPoint ReadoutCenter(TSize readout) const;

 private:
  void DrawRing(TCanvas* canvas) const;
  void DrawHiCaution(TCanvas* canvas) const;
  void DrawHiDanger(TCanvas* canvas, int radius) const;
  void DrawTitles(TCanvas* canvas, int hubRadius) const;
  void DrawTitle(TCanvas* canvas, const AnsiString& title, const TDialFont& font, int drop) const;
  void DrawTicksLabels(TCanvas* canvas, TDialFaceStyle style) const;
  void DrawTickWithUprightLabel(TCanvas* canvas, const TDialTick& tick) const;
  void DrawTickWithRimLabel(TCanvas* canvas, const TDialTick& tick) const;
  void DrawRadial(TCanvas* canvas, int fromRadius, int toRadius, double angle) const;

  const TDialSettings& FSettings;
  const TDialGeometry& FGeometry;
  const TDialScale& FScale;
};
