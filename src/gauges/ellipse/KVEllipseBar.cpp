/*
 * Draws an elliptical gauge in layers kept as bitmaps, so that a change redraws only what it
 * outdates. A setter stores its value and hands Refresh the outdated layers. Rebuild then redoes
 * the geometry, the white track in its rim and the gradient, in that order, because the later two
 * read FTrack. AssembleGauge ends every rebuild: it puts the marker on a copy of the gradient,
 * masks that with the background and adds the ticks. Paint only copies the finished output.
 */
#include "gauges/ellipse/KVEllipseBar.h"

#include <cmath>
#include <numbers>

#include "common/ColorBlend.h"
#include "common/Numbers.h"
#include "common/Rounding.h"
#include "platform/core/Text.h"
#include "platform/ui/model/Publish.h"

namespace {

// Lies under the rim and the track. OR with the mask's black leaves it as it is, and OR with white
// turns it white.
constexpr TColor kGround = clLime;

// Across the track, from its inner edge.
constexpr double kLabels = 0.33;
constexpr double kMinorTickBegin = 0.7;
constexpr double kMinorTickEnd = 0.95;

// Answers the canvas of a bitmap of one colour.
TCanvas* StartLayer(TBitmap& bitmap, TSize size, TColor color) {
  bitmap.Reset(size);
  TCanvas* canvas = bitmap.GetCanvas();
  canvas->SetColors(color);
  canvas->FillRect(bitmap.GetRect());
  return canvas;
}

void Combine(TCanvas* canvas, const TBitmap& layer, TCopyMode mode) {
  canvas->CopyMode = mode;
  canvas->Draw({}, layer);
}

// Single precision holds no step finer than about 1e-45, so the search ends before that.
constexpr int kMaxLabelDecimals = 46;

// The fewest decimals at which the step, rounded to them, is off by at most a hundredth of itself:
// then no two labels read alike.
int LabelDecimals(double step) {
  step = std::abs(step);
  // Written so that NaN fails it too: zero, infinity and NaN all settle for one decimal.
  if (!(step > 0 && std::isfinite(step))) return 1;
  int decimals = 1;
  for (double scale = 10; decimals < kMaxLabelDecimals; ++decimals, scale *= 10) {
    // A step of 0.25 rounds to 0.3 at one decimal, which is 0.05 off where 0.0025 is allowed; at
    // two it is exact, so 2 is returned.
    if (std::abs(std::round(step * scale) / scale - step) <= step * 0.01) break;
  }
  return decimals;
}

}  // namespace

AnsiString FormatTickLabel(double value, double step) {
  return FormatFloat("0." + std::string(LabelDecimals(step), '0'), value);
}

TKVEllipseBar::TKVEllipseBar(TComponent* owner) : TCustomControl(owner) {
  SetParentFont(false);
  SetSize({200, 100});
  FTrack = CalcValues();
  FOutputBitmap.SetTransparent(true);
}

const TClassInfo& TKVEllipseBar::Class() {
  using Self = TKVEllipseBar;
  static const TClassInfo info =
      Publish<Self>("TKVEllipseBar", TCustomControl::Class())
          .Field("Border", &Self::Border, 5)
          .Field("GaugeThickness", &Self::GaugeThickness, 25)
          .Property("GaugeBackgroundColor", &Self::GetGaugeBackgroundColor,
                    &Self::SetGaugeBackground, clBlack)
          .Field("MarkerColor", &Self::MarkerColor, clBlack)
          .Property("StartDegree", &Self::GetStartDegree, &Self::SetStartDegree, 30)
          .Property("EndDegree", &Self::GetEndDegree, &Self::SetEndDegree, 330)
          .Property("DisplayValue", &Self::GetDisplayValue, &Self::SetDisplayValue)
          .Property("MinValue", &Self::GetMinValue, &Self::SetMinValue)
          .Property("MaxValue", &Self::GetMaxValue, &Self::SetMaxValue)
          .Field("MajorTicks", &Self::MajorTicks, 0)
          .Field("MinorTicks", &Self::MinorTicks, 0)
          .Field("MajorTickColor", &Self::MajorTickColor, clBlack)
          .Field("MinorTickColor", &Self::MinorTickColor, clBlack)
          .Property("Transparent", &Self::GetTransparent, &Self::SetTransparent, true)
          .Property("OutlineWidth", &Self::GetOutlineWidth, &Self::SetOutlineWidth, 0)
          .Property("OutlineVisible", &Self::GetOutlineVisible, &Self::SetOutlineVisible, true)
          .Property("OutlineColor", &Self::GetOutlineColor, &Self::SetOutlineColor, clSilver)
          .Property("BorderInside", &Self::GetBorderInside, &Self::SetBorderInside, 25)
          .Property("Font", &Self::GetFont, &Self::SetFont)
          .Property("DisplayType", &Self::GetDisplayType, &Self::SetDisplayType, dtBar)
          .Republish({"Align", "Anchors", "OnClick", "OnDblClick"});
  return info;
}

void TKVEllipseBar::SetDisplayValue(float value) {
  // No layer is named, because the value touches only the marker, which AssembleGauge draws every
  // time.
  if (Change(FDisplayValue, value)) Refresh();
}

void TKVEllipseBar::SetMinValue(float value) {
  // Stops are placed by value, so a new limit can move them to other angles, while the white track
  // stays.
  if (Change(FMinValue, value)) Refresh({Colors});
}

void TKVEllipseBar::SetMaxValue(float value) {
  if (Change(FMaxValue, value)) Refresh({Colors});
}

void TKVEllipseBar::SetDisplayType(TKVDisplayType type) {
  if (Change(FDisplayType, type)) Refresh({Background});
}

void TKVEllipseBar::SetStartDegree(float degrees) {
  if (Change(FStartDegree, degrees)) Refresh({Geometry, Background, Colors});
}

void TKVEllipseBar::SetEndDegree(float degrees) {
  if (Change(FEndDegree, degrees)) Refresh({Geometry, Background, Colors});
}

void TKVEllipseBar::SetOutlineVisible(bool visible) {
  if (Change(FOutlineVisible, visible)) Refresh({Geometry, Background});
}

void TKVEllipseBar::SetOutlineWidth(int width) {
  if (Change(FOutlineWidth, width)) Refresh({Geometry, Background});
}

void TKVEllipseBar::SetOutlineColor(TColor color) {
  if (Change(FOutlineColor, color)) Refresh({Background});
}

void TKVEllipseBar::SetGaugeBackground(TColor color) {
  if (Change(FGaugeBackgroundColor, color)) Refresh();
}

void TKVEllipseBar::SetTransparent(bool transparent) {
  // The flag lives in the output bitmap, so it is compared there instead of through Change. The
  // background follows because DrawBackground clears the hole only for a transparent gauge.
  if (transparent == GetTransparent()) return;
  FOutputBitmap.SetTransparent(transparent);
  Refresh({Background});
}

void TKVEllipseBar::SetBorderInside(int border) {
  if (Change(FBorderInside, border)) Refresh({Geometry, Background});
}

void TKVEllipseBar::AddColor(float position, TColor color) {
  FColorStops.push_back({color, position});
  // Rebuild, unlike Refresh, does not force a paint, so a run of added stops can reach the screen
  // together.
  Rebuild({Colors});
}

void TKVEllipseBar::ClearColors() {
  FColorStops.clear();
  Rebuild({Colors});
}

// The output's transparent pixels must show what lies behind, not the previous value.
void TKVEllipseBar::CreateParams(TCreateParams& params) { params.Transparent = true; }

void TKVEllipseBar::Loaded() {
  TCustomControl::Loaded();
  // While loading, Rebuild returns at once and the setters draw nothing, so all the layers are due
  // now.
  Rebuild({Geometry, Background, Colors});
}

void TKVEllipseBar::WMSize() { Rebuild({Geometry, Background, Colors}); }

void TKVEllipseBar::CMFontChanged() { Refresh(); }

void TKVEllipseBar::Paint() { GetCanvas()->Draw({}, FOutputBitmap); }

void TKVEllipseBar::Rebuild(Layers outdated) {
  if (IsLoading()) return;
  if (outdated.Contains(Geometry)) {
    FTrack = CalcValues();
    SetWindowRegion(FTrack.BuildRgn());
  }
  if (outdated.Contains(Background)) DrawBackground();
  if (outdated.Contains(Colors)) DrawColors();
  AssembleGauge();
  Invalidate();
}

void TKVEllipseBar::Refresh(Layers outdated) {
  Rebuild(outdated);
  if (!IsLoading()) Update();
}

// Also runs as the initialiser of FTrack, so the members it reads must be declared before that
// one.
TEllipseTrack TKVEllipseBar::CalcValues() const {
  return TEllipseTrack({.Client = GetClientRect(),
                        .Border = Border,
                        .RimWidth = FOutlineVisible ? FOutlineWidth : 0,
                        .ThicknessPercent = GaugeThickness,
                        .StartDegree = FStartDegree,
                        .EndDegree = FEndDegree});
}

// The track in white on black.
TBitmap TKVEllipseBar::BuildBarMask() const {
  TBitmap mask;
  TCanvas* canvas = StartLayer(mask, GetClientSize(), clBlack);
  canvas->SetColors(clWhite);
  canvas->Ellipse(FTrack.OuterRect);
  canvas->SetColors(clBlack);
  canvas->Ellipse(FTrack.InnerRect);
  // On a closed track the two points coincide, and Pie would then paint the whole ellipse black.
  if (!FTrack.IsClosed()) {
    canvas->Pen.Style = psClear;
    // Pie runs counter-clockwise from its first point to its second, so from start to end it
    // covers the gap: with 30 and 330 degrees, the 60 around six o'clock. The larger box carries
    // it past the track's edge.
    canvas->Pie(TranslateRect(FTrack.FrameRect, 1), FTrack.OuterStart, FTrack.OuterEnd);
  }
  return mask;
}

void TKVEllipseBar::DrawBackground() {
  TCanvas* canvas = StartLayer(FBackgroundBitmap, GetClientSize(), kGround);
  if (FOutlineVisible) {
    canvas->SetColors(FOutlineColor);
    // Counter-clockwise from end to start lies the track's side, not the gap. On a closed ring
    // both points are the same, which yields the full ellipse.
    canvas->Pie(FTrack.FrameRect, FTrack.IsClosed() ? FTrack.OuterStart : FTrack.OuterEnd,
                FTrack.OuterStart);
    if (GetTransparent()) {
      canvas->Brush.SetColor(kGround);
      canvas->Pen.Style = psClear;
      canvas->Ellipse(FTrack.HoleRect);
    }
  }
  // OR lets the white track win over rim and ground. It has to be white for AssembleGauge's AND to
  // pass the gradient unchanged.
  Combine(canvas, BuildBarMask(), cmSrcPaint);
}

void TKVEllipseBar::DrawColors() {
  TCanvas* canvas = StartLayer(FColorBitmap, GetClientSize(), FGaugeBackgroundColor);
  canvas->Pen.Width = 2;  // so that no pixel is missed between two slices
  // A reversed range takes its colours from the same stops, and lays them out from its start.
  const std::vector<ColorStop> list = BuildColorList(FColorStops, std::min(FMinValue, FMaxValue),
                                                     std::max(FMinValue, FMaxValue), GetColor());
  for (std::size_t i = 1; i < list.size(); ++i) DrawRadialGrad(canvas, list[i - 1], list[i]);
}

// A fan of pie slices from one stop to the next. Two stops at one position make a hard edge.
void TKVEllipseBar::DrawRadialGrad(TCanvas* canvas, ColorStop from, ColorStop to) const {
  double begin = FTrack.AngleAt(ShareOf(from.Position));
  double end = FTrack.AngleAt(ShareOf(to.Position));
  // In a range from 10 down to 0, a stop at 0 lies at the end and one at 10 at the start. Swapping
  // angles and stops together keeps each colour at its angle.
  if (begin > end) {
    std::swap(begin, end);
    std::swap(from, to);
  }
  if (!(begin < end)) return;

  const TRect& box = FTrack.FrameRect;
  const TPoint center = FTrack.GetCenter();
  const int slices = CountGradientSlices(from.Color, to.Color);
  const double sliceAngle = (end - begin) / slices;
  // A slice's end and the next one's beginning come from the same call, so rounding opens no gap
  // between them.
  const auto edgeOf = [&](int slice) {
    const double angle = begin + slice * sliceAngle;
    return TPoint{AddHalfAndTruncate(std::cos(angle) * box.Width() * 0.5 + center.X),
                  AddHalfAndTruncate(std::sin(angle) * box.Height() * 0.5 + center.Y)};
  };
  for (int slice = 0; slice < slices; ++slice) {
    canvas->SetColors(BlendColor(from.Color, to.Color, Interpolate(slice, 0, slices - 1, 0, 1)));
    const TPoint first = edgeOf(slice);
    const TPoint last = edgeOf(slice + 1);
    // Where both edges round to one pixel, Pie would flood the whole ellipse with this colour, so
    // a thin slice is skipped. Above half a turn, equal points do mean a full circle. The last
    // edge goes first because Pie runs counter-clockwise.
    if (first != last || sliceAngle > std::numbers::pi) canvas->Pie(box, last, first);
  }
}

// The colours show as they are on the white track, and darken the rim.
void TKVEllipseBar::AssembleGauge() {
  // The marker goes on a copy, so the gradient stays intact for the next value.
  FMarkerBitmap = FColorBitmap;
  if (FMinValue != FMaxValue) DrawMarker(FMarkerBitmap.GetCanvas());

  FOutputBitmap.SetSize(FBackgroundBitmap.GetSize());
  TCanvas* canvas = FOutputBitmap.GetCanvas();
  Combine(canvas, FBackgroundBitmap, cmSrcCopy);
  // AND with white leaves a colour unchanged; a silver rim, 192 in each channel, turns a blue of
  // 255 into 192.
  Combine(canvas, FMarkerBitmap, cmSrcAnd);
  if (FMinValue != FMaxValue) DrawTicks(canvas);
}

void TKVEllipseBar::DrawMarker(TCanvas* canvas) const {
  // Shares rather than values, so that a reversed range reads as it runs.
  const double valueShare = ShareOf(FDisplayValue);
  if (valueShare > 1) return;
  const bool onScale = valueShare >= 0;
  // Below the scale the bar is drawn as for share 0, that is empty, and no line is drawn.
  const double share = onScale ? valueShare : 0;
  const TPoint valuePoint = FTrack.PointAt(FTrack.AngleAt(share), TEllipseTrack::kOuterEdge);

  if (FDisplayType == dtBar) {
    // On a closed ring the value's point meets the start both when empty and when full, and only
    // the share tells which. Near 0 the pie between equal points clears the whole bar; near 1 it
    // must not be drawn.
    const bool cameFullCircle = valuePoint == FTrack.OuterStart && share > 0.5;
    if (cameFullCircle) return;
    canvas->Brush.SetColor(FGaugeBackgroundColor);
    canvas->Pen = {.Style = psClear};
    // Counter-clockwise from start to value lie the gap and the part beyond the value, which this
    // covers. For 5 in a range of 0 to 10, the colours remain from the start up to halfway along
    // the track.
    canvas->Pie(TranslateRect(FTrack.FrameRect, 10), FTrack.OuterStart, valuePoint);
  } else if (onScale) {
    canvas->Pen = {.Color = MarkerColor, .Width = 5};
    canvas->Line(FTrack.GetCenter(), valuePoint);
    canvas->Pen = {.Color = FOutlineColor};
    canvas->Line(valuePoint, FTrack.GetCenter());
  }
}

void TKVEllipseBar::DrawTicks(TCanvas* canvas) const {
  // There are never more intervals than pixels around the picture.
  const int limit = std::max(2 * (FOutputBitmap.GetWidth() + FOutputBitmap.GetHeight()), 1);
  const int majorIntervals = std::clamp(MajorTicks, 0, limit - 1) + 1;
  // majorIntervals is at most limit, so this upper bound is never negative, as clamp requires, and
  // the product stays within limit. Nine of each give 10 * 10 = 100 intervals.
  const int minorIntervals = std::clamp(MinorTicks, 0, limit / majorIntervals - 1) + 1;
  const int intervals = majorIntervals * minorIntervals;
  const double labelStep = (static_cast<double>(FMaxValue) - FMinValue) / majorIntervals;

  // With a clear brush the labels' text leaves no filled box over the gradient.
  canvas->Brush.SetStyle(bsClear);
  for (int tick = 0; tick <= intervals; ++tick) {
    const double share = static_cast<double>(tick) / intervals;
    const double angle = FTrack.AngleAt(share);
    const bool major = tick % minorIntervals == 0;
    canvas->Pen = {.Color = major ? MajorTickColor : MinorTickColor};
    canvas->Line(FTrack.PointAt(angle, major ? TEllipseTrack::kInnerEdge : kMinorTickBegin),
                 FTrack.PointAt(angle, major ? TEllipseTrack::kOuterEdge : kMinorTickEnd));
    if (major && tick > 0 && tick < intervals) DrawLabel(canvas, share, labelStep);
  }
}

void TKVEllipseBar::DrawLabel(TCanvas* canvas, double share, double labelStep) const {
  const AnsiString label =
      FormatTickLabel(Interpolate(share, 0, 1, FMinValue, FMaxValue), labelStep);
  const TSize extent = MeasureText(GetFont(), label);
  const double angle = FTrack.AngleAt(share);
  const TPoint at{RoundToPixel(FTrack.XAt(angle, kLabels) - extent.Width * 0.5),
                  RoundToPixel(FTrack.YAt(angle, kLabels) - extent.Height * 0.5)};
  canvas->Font = GetFont();
  canvas->Font.Color = clBlack;
  canvas->TextOut(at + TPoint{1, 1}, label);
  canvas->Font.Color = GetFont().Color;
  canvas->TextOut(at, label);
}

void TKVEllipseBar::DrawBorder(TCanvas* canvas) const {
  canvas->Pen.Color = BlendColor(FGaugeBackgroundColor, clBlack, 0.3);
  canvas->Pen.Width = 3;
  TRect inner = FTrack.InnerRect;
  --inner.Left;
  // Arc runs counter-clockwise like Pie, so end to start follows the track and not the gap. The
  // caller's pen stays changed afterwards.
  canvas->Arc(inner, FTrack.InnerEnd, FTrack.InnerStart);
  canvas->Arc(FTrack.OuterRect, FTrack.OuterEnd, FTrack.OuterStart);
  canvas->Line(FTrack.InnerStart, FTrack.OuterStart);
  canvas->Line(FTrack.InnerEnd, FTrack.OuterEnd);
}

double TKVEllipseBar::ShareOf(float value) const {
  // Works for a reversed range too: from 10 down to 0, the value 2 has the share 0.8. DrawMarker
  // relies on values off the scale giving shares below 0 or above 1.
  return Interpolate(value, FMinValue, FMaxValue, 0, 1);
}
