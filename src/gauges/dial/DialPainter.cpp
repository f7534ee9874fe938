#include "gauges/dial/DialPainter.h"

#include <algorithm>
#include <cmath>

#include "common/Rounding.h"
#include "gauges/dial/DialAngles.h"
#include "platform/core/Text.h"

void TDialPainter::DrawDisc(TCanvas* canvas, double size, TColor color) const {
  canvas->SetColors(color);
  FGeometry.DrawBackground(canvas, FGeometry.ConvertToFullSize(size));
}

void TDialPainter::DrawFace(TBitmap* bitmap, TDialFaceStyle style, const TNeedle& needle) const {
  TCanvas* canvas = bitmap->GetCanvas();
  const bool banded = style == TDialFaceStyle::Banded;
  DrawRing(canvas);
  if (banded && FSettings.ShowHiCautionArc) DrawHiCaution(canvas);
  if (banded && FSettings.ShowHiDangerArc) DrawHiDanger(canvas, FGeometry.ArcRadius);
  // Of the pies drawn so far, this leaves only bands.
  DrawDisc(canvas, FSettings.Sizes.ArcBegin, FSettings.Colors.Inside);
  if (!banded && FSettings.ShowHiDangerArc) {
    const int labelHeight = MeasureText(FSettings.LabelFont.Font, "XXX").Height;
    DrawHiDanger(canvas, FGeometry.TickRadius - ClampPixel(labelHeight));
  }
  needle.DrawHub(bitmap);
  DrawTitles(canvas, FGeometry.RadiusOf(needle.GetHubSize()));
  DrawTicksLabels(canvas, style);
}

void TDialPainter::DrawRing(TCanvas* canvas) const {
  canvas->Brush.SetColor(FSettings.Colors.Inside);
  canvas->Pen = {.Color = FSettings.Colors.OuterRing, .Width = FGeometry.RingPenWidth};
  FGeometry.DrawBackground(canvas, FGeometry.ConvertToFullSize(FSettings.Sizes.OutDiameter));
}

// The band tapers because it is cut from a circle off the dial's centre: one that touches the arcs'
// outer edge at the maximum and crosses their inner edge where caution begins.
void TDialPainter::DrawHiCaution(TCanvas* canvas) const {
  const double beginAngle = FScale.Value2Angle(FScale.HiCautionBegin);
  const double maxAngle = FScale.Value2Angle(FScale.MaximumValue);
  canvas->SetColors(FSettings.Colors.HiCaution);
  canvas->Pen.Width = 0;
  if (!(beginAngle < maxAngle)) return;

  const double turn = DialRadians(maxAngle - beginAngle);
  const double along = FGeometry.ArcRadius - FGeometry.MidRadius * std::cos(turn);
  const double across = FGeometry.MidRadius * std::sin(turn);
  const double radius = along == 0 ? 0 : (along * along + across * across) / (2 * along);
  const TPoint center = FGeometry.PointAt(FGeometry.ArcRadius - radius, maxAngle);
  canvas->Pie(CircleBox(center, RoundToPixel(radius)),
              FGeometry.PointAt(FGeometry.ArcRadius, maxAngle),
              FGeometry.PointAt(FGeometry.MidRadius, beginAngle));
}

void TDialPainter::DrawHiDanger(TCanvas* canvas, int radius) const {
  const double maxAngle = FScale.Value2Angle(FScale.Confine(FScale.MaximumValue));
  const TPoint from = FGeometry.PointAt(radius, FScale.Sweep.End);
  const TPoint to = FGeometry.PointAt(radius, maxAngle);
  canvas->SetColors(FSettings.Colors.HiDanger);
  canvas->Pen.Width = 0;
  // A scale that ends at its maximum has no danger zone, but the pie would be a whole disc.
  if (from != to) canvas->Pie(CircleBox(FGeometry.Center, radius), from, to);
}

// Each title lies half way between the hub and the labels.
void TDialPainter::DrawTitles(TCanvas* canvas, int hubRadius) const {
  const int offset = (FGeometry.MidRadius - FScale.LabelExtent - hubRadius) / 2 + hubRadius;
  canvas->Brush.SetColor(FSettings.Colors.Inside);
  DrawTitle(canvas, FSettings.TitleUpper, FSettings.UpperFont, -offset);
  DrawTitle(canvas, FSettings.TitleLower, FSettings.LowerFont, offset);
}

void TDialPainter::DrawTitle(TCanvas* canvas, const AnsiString& title, const TDialFont& font,
                             int drop) const {
  if (title.empty()) return;
  canvas->Font = font.ScaledTo(FGeometry.GetResizeArea());
  const TSize extent = canvas->TextExtent(title);
  canvas->TextOut(FGeometry.Center + TPoint{-extent.Width / 2, drop - extent.Height / 2}, title);
}

void TDialPainter::DrawTicksLabels(TCanvas* canvas, TDialFaceStyle style) const {
  const bool banded = style == TDialFaceStyle::Banded;
  canvas->Pen = {.Color = FSettings.Colors.TickMarks, .Width = banded ? 1 : 2};
  canvas->Brush = TBrush(FSettings.Colors.Inside, banded ? bsSolid : bsClear);
  canvas->Font = FSettings.LabelFont.Font;

  const TSize room = canvas->GetClipRect().Size();
  const double sweep = DialRadians(FScale.Sweep.End - FScale.Sweep.Start);
  const int arcPixels = Truncate(sweep * std::min(room.Width, room.Height) / 2);
  for (const TDialTick& tick : FScale.GetTicks(arcPixels)) {
    banded ? DrawTickWithUprightLabel(canvas, tick) : DrawTickWithRimLabel(canvas, tick);
  }
}

void TDialPainter::DrawTickWithUprightLabel(TCanvas* canvas, const TDialTick& tick) const {
  DrawRadial(canvas, FGeometry.TickRadius, FGeometry.MidRadius, tick.Angle);

  const AnsiString label = FormatFloat(FScale.Step.LabelFormat, tick.Value);
  // The font's height keeps its sign, so one given as a character height sets the labels low.
  const TPoint halfSize{canvas->TextWidth(label) / 2, canvas->Font.Height / 2};
  canvas->TextOut(FGeometry.PointAt(FScale.LabelRadius, tick.Angle) - halfSize, label);

  for (double angle : tick.MinorAngles) {
    DrawRadial(canvas, FGeometry.TickRadius, FGeometry.ArcRadius, angle);
  }
}

// The ticks move in to make room for the label. Major and minor ones meet from opposite sides.
void TDialPainter::DrawTickWithRimLabel(TCanvas* canvas, const TDialTick& tick) const {
  const AnsiString label = FormatFloat(FScale.Step.LabelFormat, tick.Value);
  const TSize extent = canvas->TextExtent(label);
  const int inset = ClampPixel(extent.Height);
  DrawRadial(canvas, FGeometry.MidRadius - inset, FGeometry.ArcRadius - inset, tick.Angle);

  const double halfAngle = extent.Width / (DialRadians(1) * FGeometry.OutRadius) * 0.5;
  canvas->Font.Orientation = Truncate(1800 - 10 * tick.Angle);
  canvas->TextOut(FGeometry.PointAt(FGeometry.OutRadius, tick.Angle - halfAngle), label);
  canvas->Font.Orientation = 0;

  for (double angle : tick.MinorAngles) {
    DrawRadial(canvas, FGeometry.TickRadius - inset, FGeometry.ArcRadius - inset, angle);
  }
}

void TDialPainter::DrawRadial(TCanvas* canvas, int fromRadius, int toRadius, double angle) const {
  canvas->Line(FGeometry.PointAt(fromRadius, angle), FGeometry.PointAt(toRadius, angle));
}

// A wedge that stands on the arcs and opens outwards. The marker's colour is only its outline.
// A marker that a narrower range left beyond the maximum shows at the maximum, and keeps its value.
void TDialPainter::DrawMarker(TCanvas* canvas) const {
  const double marker = std::min(FSettings.MarkerValue, FScale.MaximumValue);
  const double angle = FScale.Value2Angle(FScale.Confine(marker));
  const int reach =
      TruncateToPixel(FGeometry.GetResizeArea() * FSettings.Sizes.SelectRing / 2.1 + 0.5);
  const int length = reach - FGeometry.ArcRadius;
  const double spread = length / 3.0;
  const TBarbs sides(FGeometry.PointAt(reach - spread * TBarbs::kDepth, angle), spread, angle);
  canvas->Brush.SetColor(clWhite);
  canvas->Pen = {.Color = FSettings.Colors.Marker, .Width = 0};
  DrawWedge(canvas, FGeometry.PointAt(FGeometry.ArcRadius, angle), length, sides.Right, sides.Left);
}

TColor TDialPainter::NeedleColor(TColor plain) const {
  const double value = FSettings.DisplayValue;
  const double begin = FScale.HiCautionBegin;
  const double maximum = FScale.MaximumValue;
  if (!FSettings.AutoNeedleColor) return plain;
  if (value > maximum) return FSettings.ShowHiDangerArc ? FSettings.Colors.HiDanger : plain;
  if (!FSettings.ShowHiCautionArc || !(value >= begin)) return plain;

  // Unlike BlendColor, each channel is rounded towards the needle's own.
  const double share = begin == maximum ? 1 : (value - begin) / (maximum - begin);
  const TColor from = ColorToRGB(plain);
  const TColor to = ColorToRGB(FSettings.Colors.HiCaution);
  const auto mix = [&](auto channel) {
    return channel(from) + Truncate((channel(to) - channel(from)) * share);
  };
  return RGB(mix(GetRValue), mix(GetGValue), mix(GetBValue));
}

// On the labels' circle at six o'clock, or in the lower left corner of a half dial.
TPoint TDialPainter::ReadoutCenter(TSize readout) const {
  constexpr int kMargin = 3;
  if (!FGeometry.Half) return FGeometry.Center + TPoint{0, FScale.LabelRadius};
  const double bottom =
      FGeometry.BaseBottom(FGeometry.ConvertToFullSize(FSettings.Sizes.OutDiameter));
  return {FGeometry.Center.X - FGeometry.OutRadius + ClampPixel(readout.Width) / 2 + kMargin,
          Truncate(bottom - readout.Height / 2 - kMargin)};
}
