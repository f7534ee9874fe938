#include "gauges/bar/KVBar.h"

#include "gauges/bar/SplitTitles.h"
#include "platform/ui/model/Publish.h"

namespace {

constexpr int kReadoutMargin = 2;

}  // namespace

TKVBar::TKVBar(TComponent* owner) : TKVBandedGauge(owner) {
  FMarkerValue = 2;
  FSizeAlarm = 0.05;
  FLook.LabelValueFont.Height = 23;
  FLook.TitleFont.Height = 25;
  FLook.ColorNeedle = clBlack;
  SetSize({106, 320});
  SetUpReadout(0.1, GetHeight(), clWhite, clBlack);
}

TKVBar::TKVBar(TComponent* owner, const TKVBar& source)
    : TKVBandedGauge(owner, source),
      FDisplayValue(source.FDisplayValue),
      FValueHistory(source.FValueHistory) {
  const DigitalDisp& readout = source.FDigitalDisplay;
  SetUpReadout(readout.GetHeight(), readout.GetSize(), readout.GetColorDigit(),
               readout.GetColorBkgnd());
  StepSize = source.StepSize;
  SetBorderActive(source.GetBorderActive());
  SetParent(source.GetParent());
  TKVBar::DrawMainGauge();
}

const TClassInfo& TKVBar::Class() {
  using T = TKVBar;
  static const TClassInfo info =
      Publish<T>("TKVBar", TKVBandedGauge::Class())
          .Property("DisplayValue", &T::GetDisplayValue, &T::SetValue)
          .Property("MarkerValue", &T::GetMarkerValue, &T::SetMrkerVal)
          .Property("Title1", &T::GetTitle1, &T::SetTitle1)
          .Property("Title2", &T::GetTitle2, &T::SetTitle2)
          .Property("Orientation", &T::GetOrientation, &T::SetOrient, boVertical)
          .Property("DigitalLink", &T::GetDigitalLink, &T::SetDLink, dlBar);
  return info;
}

void TKVBar::SetUpReadout(double height, double size, TColor digits, TColor background) {
  FDigitalDisplay.SetFFracHeight(height);
  FDigitalDisplay.SetSize(size);
  FDigitalDisplay.SetDigitClr(digits);
  FDigitalDisplay.SetBkgndClr(background);
  FDigitalDisplay.Draw7Seg();
  // A change of the read-out shows with the bar's next drawing.
  FDigitalDisplay.OnChange = [this](TObject*) { FDigitalDisplay.Draw7Seg(); };
}

void TKVBar::DrawMainGauge() {
  if (IsLoadingAtRunTime()) return;
  TCanvas* canvas = StartDrawing();
  const TRect face = DrawBarFrame();
  const TClipScope clip(canvas, face);
  const TBarScale scale = Scale_Bar(FMinimumValue, FMaximumValue);
  if (FOrientation == boVertical) {
    DrawUpright(canvas, face, scale);
  } else {
    DrawLying(canvas, face, scale);
  }
  ShowInsideGrips();
}

void TKVBar::DrawUpright(TCanvas* canvas, TRect face, const TBarScale& scale) {
  if (GetShowDigitalDisp()) face.Bottom = DrawVDigital(canvas, face, scale);
  DrawVTitle(canvas, face);
  if (scale.Divisions() > 0) DrawVScale(canvas, face, scale);
}

void TKVBar::DrawLying(TCanvas* canvas, TRect face, const TBarScale& scale) {
  const int rowTop = GetShowDigitalDisp() ? DrawHDigital(canvas, face, scale) : face.Bottom;
  face.Bottom = std::min(rowTop, DrawHTitle(canvas, face));
  if (scale.Divisions() > 0) DrawHScale(canvas, face, scale);
}

int TKVBar::DrawVDigital(TCanvas* canvas, const TRect& face, const TBarScale& scale) {
  RenderReadout(scale, GetHeight());
  return CopyReadout(canvas, face, FBackBitmap.GetWidth() / 2);
}

int TKVBar::DrawHDigital(TCanvas* canvas, const TRect& face, const TBarScale& scale) {
  RenderReadout(scale, GetWidth());
  return CopyReadout(canvas, face, GetLyingReadoutX(face));
}

void TKVBar::RenderReadout(const TBarScale& scale, int size) {
  Render(FDigitalDisplay, {static_cast<double>(size), scale.Bottom(), scale.Top()},
         FDigitalLink == dlMarker ? FMarkerValue : FDisplayValue);
}

int TKVBar::CopyReadout(TCanvas* canvas, const TRect& face, int centerX) {
  const int height = FDigitalDisplay.GetGlyphHeight();
  FDigitalDisplay.SetFCenterX(centerX);
  FDigitalDisplay.SetFCenterY(face.Bottom - height / 2 - kReadoutMargin);
  FDigitalDisplay.CopyBmp(canvas);
  return face.Bottom - height - kReadoutMargin;
}

int TKVBar::GetLyingReadoutX(const TRect& face) const {
  if (FTitle1.empty() && FTitle2.empty()) return FBackBitmap.GetWidth() / 2;
  const int gap = GetRowGap(face);
  const int half = FDigitalDisplay.GetBmpWidth() / 2;
  if (FTitle1.empty()) return face.Left + gap + half;
  if (FTitle2.empty()) return face.Right - gap - half;
  return face.Left + GetTitleWidth(FTitle1) + 2 * gap + half;
}

int TKVBar::GetRowGap(const TRect& face) const {
  const int readoutWidth = GetShowDigitalDisp() ? FDigitalDisplay.GetBmpWidth() : 0;
  const int free = face.Width() - GetTitleWidth(FTitle1) - GetTitleWidth(FTitle2) - readoutWidth;
  return free / (1 + !FTitle1.empty() + !FTitle2.empty() + GetShowDigitalDisp());
}

int TKVBar::GetTitleWidth(const AnsiString& title) const {
  return MeasureText(FLook.TitleFont, title).Width;
}

void TKVBar::DrawVTitle(TCanvas* canvas, TRect& face) const {
  canvas->Font = FLook.TitleFont;
  const int lineHeight = canvas->TextHeight("M");
  const TTextWidth textWidth = [canvas](std::string_view text) { return canvas->TextWidth(text); };
  const auto split = [&](const AnsiString& title) {
    return title.empty() ? TStringList{} : SplitTitles(title, face.Width(), textWidth);
  };
  const auto heightOf = [&](const TStringList& lines) {
    return TruncateToPixel(static_cast<double>(lines.size()) * lineHeight);
  };
  const auto draw = [&](const TStringList& lines, int y) {
    for (const AnsiString& line : lines) {
      canvas->TextOut({(FBackBitmap.GetWidth() - textWidth(line)) / 2, y}, line);
      y = ClampedSum(y, lineHeight);
    }
  };

  const TStringList upper = split(FTitle1);
  draw(upper, face.Top);
  face.Top += heightOf(upper);

  const TStringList lower = split(FTitle2);
  face.Bottom -= heightOf(lower);
  draw(lower, face.Bottom);
}

int TKVBar::DrawHTitle(TCanvas* canvas, const TRect& face) const {
  if (FTitle1.empty() && FTitle2.empty()) return face.Bottom;
  canvas->Font = FLook.TitleFont;
  const int gap = GetRowGap(face);
  const int top = face.Bottom - canvas->TextHeight("M");
  canvas->TextOut({face.Left + gap, top}, FTitle1);
  canvas->TextOut({face.Right - gap - GetTitleWidth(FTitle2), top}, FTitle2);
  return top;
}

void TKVBar::DrawVScale(TCanvas* canvas, const TRect& area, const TBarScale& scale) const {
  const TFont& font = FLook.LabelValueFont;
  const int textHeight = MeasureText(font, "8").Height;
  int labelWidth = 0;
  for (int tick = 0; tick <= scale.Divisions(); ++tick) {
    labelWidth = std::max(labelWidth, MeasureText(font, scale.Label(tick)).Width);
  }

  // The major ticks are as long as the right half of the face. With the labels they are centred.
  const int length = area.Right - FBackBitmap.GetWidth() / 2;
  const int edge = area.Right - (area.Width() - labelWidth - kBarLabelGap - length) / 2;
  const TTickReach reach{.Edge = edge, .Minor = edge - length + length / 2, .Major = edge - length};
  const TBarTicks ticks(scale, area.Top + textHeight / 2, area.Bottom - textHeight / 2);
  const TValueStrip strip{
      {reach.Minor, ticks.First(), edge, ticks.Last()}, scale.Bottom(), scale.Top(), boVertical};

  DrawBandedBar(canvas, strip, FDisplayValue, FLook);
  DrawUprightScale(canvas, scale, ticks, reach, FLook);
  DrawMarker(canvas, strip);
}

void TKVBar::DrawHScale(TCanvas* canvas, const TRect& area, const TBarScale& scale) const {
  const int textHeight = MeasureText(FLook.LabelValueFont, "8").Height;

  // The major ticks are half as long as the area is high. With the labels they are centred.
  const int length = (area.Bottom + area.Top) / 2 - area.Top;
  const int edge = area.Top + (area.Height() - textHeight - kBarLabelGap - length) / 2;
  const TTickReach reach{.Edge = edge, .Minor = edge + length / 2, .Major = edge + length};
  const TBarTicks ticks = FitLyingTicks(scale, FLook.LabelValueFont, area.Left, area.Right);
  const TValueStrip strip{
      {ticks.First(), edge, ticks.Last(), reach.Minor}, scale.Bottom(), scale.Top(), boHorizontal};

  DrawBandedBar(canvas, strip, FDisplayValue, FLook);
  DrawLyingScale(canvas, scale, ticks, reach, psSolid, FLook);
  DrawMarker(canvas, strip);
}

void TKVBar::DrawMarker(TCanvas* canvas, const TValueStrip& strip) const {
  if (FShowMarker) DrawMarkerTriangle(canvas, strip, FMarkerValue, FMarkerColor);
}
