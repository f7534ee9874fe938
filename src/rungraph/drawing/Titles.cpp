/*
 * Places the titles and the information text by measuring them first. DrawCenteredText sets the
 * font it is given, but DrawInformation draws and measures in whatever font the canvas holds, so
 * its callers must set one beforehand. The title positions are built from quarters of the font
 * heights.
 */
#include "rungraph/drawing/Titles.h"

#include "platform/core/Text.h"

namespace {

// Works on a copy, so the model's own font keeps its colour.
TFont InColor(TFont font, TColor color) {
  font.Color = color;
  return font;
}

}  // namespace

void DrawCenteredText(TCanvas* canvas, const TRect& area, int top, const TFont& font,
                      const AnsiString& text) {
  // Returns before touching the canvas, so an empty title leaves the earlier font in place.
  // TPagePainter::DrawTitles2 depends on this.
  if (text.empty()) return;
  canvas->Font = font;
  canvas->Brush.SetStyle(bsClear);
  canvas->TextOut({area.Center().X - canvas->TextWidth(text) / 2, top}, text);
}

TSize LabelSize(TCanvas* canvas, const AnsiString& text, double share, TFont font) {
  constexpr double kReferenceSize = 320;
  // A share of 0.05 gives a height of 16.
  font.Height = AddHalfAndTruncate(share * kReferenceSize);
  canvas->Font = font;
  return canvas->TextExtent(text);
}

AnsiString InformationText(const TGraphModel& model, bool correctionFactor, bool smoothing) {
  if (!correctionFactor && !smoothing) return {};
  const TGraphTexts& texts = model.Texts;
  // The two spaces stay when one part is missing: smoothing alone starts with them and the
  // correction alone ends with them, so they count in the measured width.
  return (correctionFactor ? texts[gtCorrectionFactor] + ": " + texts[gtCorrectionStandard] : "") +
         "  " + (smoothing ? texts[gtSmoothing] + ": " + IntToStr(model.Data->Smoothing) : "");
}

void DrawInformation(TCanvas* canvas, const TGraphModel& model, const TRect& area, int top,
                     const AnsiString& text, std::optional<int> titleCenter) {
  constexpr int kMargin = 10;
  const int center = area.Center().X;
  const int clearance = canvas->TextWidth(model.Texts[gtDefaultTitle]) / 2 + kMargin;
  int left = area.Right - canvas->TextWidth(text) - kMargin;
  // In an area from 0 to 800 with a default title 300 wide, the clearance is 160 and the limit
  // 560. A text 200 wide starts at 590 and stays there; one 240 wide would start at 550 and is
  // moved to 560. The text is not shortened, so a longer one can run past the right edge.
  if (left < titleCenter.value_or(center) + clearance) left = center + clearance;
  canvas->Brush.SetStyle(bsClear);
  canvas->TextOut({left, top}, text);
}

void DrawTitles(TCanvas* canvas, const TGraphModel& model) {
  const TGraphFields& fields = model.Fields;
  const TRect client = TRect::At({}, model.Layout.Size);
  const int quarter =
      fields.MainTitle.empty() ? 0 : MeasureText(fields.MainTitleFont, "M").Height / 4;
  DrawCenteredText(canvas, client, quarter,
                   InColor(fields.MainTitleFont, model.Look.ColorMainTitle), fields.MainTitle);
  // Five quarters are the gap above the main title plus its height. With heights of 40 and 20 the
  // main title starts at 10 and this one at 55; without a main title it moves up to 5.
  DrawCenteredText(canvas, client, 5 * quarter + MeasureText(fields.SubTitleFont, "M").Height / 4,
                   InColor(fields.SubTitleFont, model.Look.ColorSubTitle), fields.SubTitle);

  // The titles above may have left another font on the canvas, and DrawInformation uses the
  // current one.
  canvas->Font = fields.MainTitleFont;
  DrawInformation(canvas, model, client, model.Layout.TextHeight / 4,
                  InformationText(model, fields.DisplayCorrectionFactor, fields.DisplaySmoothing));
}

void DrawBottomTitle(TCanvas* canvas, const TGraphModel& model) {
  const TGraphFields& fields = model.Fields;
  const TRect client = TRect::At({}, model.Layout.Size);
  const int height = MeasureText(fields.BottomTitleFont, fields.BottomTitle).Height;
  // Leaves half a line below the text: with a height of 20 and a bottom of 600 it starts at 570.
  DrawCenteredText(canvas, client, client.Bottom - TruncateToPixel(1.5 * height),
                   fields.BottomTitleFont, fields.BottomTitle);
}
