#include "gauges/bar/KVBar.h"

#include "gauges/base/SplitTitles.h"
#include "platform/ui/model/Publish.h"

namespace {

constexpr int kReadoutMargin = 2;
constexpr int kMinRowGap = 4;  // between the titles and the read-out of a lying bar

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
  if (GetShowDigitalDisp()) RenderReadout(scale, GetWidth(), face);
  const TRowTitles titles = FitRowTitles(face);
  // The labels may reach down beside the read-out and the titles.
  TLabelRoom labelRoom{.Bottom = face.Bottom};
  int rowTop = face.Bottom;
  if (GetShowDigitalDisp()) {
    rowTop = CopyReadout(canvas, face, GetLyingReadoutX(face, titles));
    labelRoom.KeepClear.push_back(FDigitalDisplay.GetBounds());
  }
  face.Bottom = std::min(rowTop, DrawHTitle(canvas, face, titles, labelRoom.KeepClear));
  if (scale.Divisions() > 0) DrawHScale(canvas, face, scale, labelRoom);
}

int TKVBar::DrawVDigital(TCanvas* canvas, const TRect& face, const TBarScale& scale) {
  RenderReadout(scale, GetHeight(), face);
  return CopyReadout(canvas, face, FBackBitmap.GetWidth() / 2);
}

// As wide as the face, and as tall as it is above the margin, at most: so every digit shows.
void TKVBar::RenderReadout(const TBarScale& scale, int size, const TRect& face) {
  FDigitalDisplay.SetMaxWidth(face.Width());
  FDigitalDisplay.SetMaxHeight(face.Height() - kReadoutMargin);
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

int TKVBar::GetLyingReadoutX(const TRect& face, const TRowTitles& titles) const {
  if (titles.First.empty() && titles.Second.empty()) return FBackBitmap.GetWidth() / 2;
  const int half = FDigitalDisplay.GetBmpWidth() / 2;
  const int gap = GetRowGap(face, titles);
  if (titles.First.empty()) return face.Left + gap + half;
  if (titles.Second.empty()) return face.Right - gap - half;
  return face.Left + GetTitleWidth(titles.First) + 2 * gap + half;
}

// The read-out keeps its width; titles that would reach it, or each other, lose their ends.
TKVBar::TRowTitles TKVBar::FitRowTitles(const TRect& face) const {
  const int readoutWidth = GetShowDigitalDisp() ? FDigitalDisplay.GetBmpWidth() : 0;
  const int room = face.Width() - readoutWidth - CountRowParts({FTitle1, FTitle2}) * kMinRowGap;
  const int first = GetTitleWidth(FTitle1);
  const int second = GetTitleWidth(FTitle2);
  if (first + second <= room) return {FTitle1, FTitle2};

  // Each may have half the room, and what one leaves is the other's.
  const TTextWidth textWidth = [this](std::string_view text) { return GetTitleWidth(text); };
  const AnsiString firstFitted =
      ShortenTitle(FTitle1, std::min(first, std::max(room / 2, room - second)), textWidth);
  return {firstFitted, ShortenTitle(FTitle2, room - GetTitleWidth(firstFitted), textWidth)};
}

int TKVBar::CountRowParts(const TRowTitles& titles) const {
  return 1 + !titles.First.empty() + !titles.Second.empty() + GetShowDigitalDisp();
}

int TKVBar::GetRowGap(const TRect& face, const TRowTitles& titles) const {
  const int readoutWidth = GetShowDigitalDisp() ? FDigitalDisplay.GetBmpWidth() : 0;
  const int free =
      face.Width() - GetTitleWidth(titles.First) - GetTitleWidth(titles.Second) - readoutWidth;
  return free / CountRowParts(titles);
}

int TKVBar::GetTitleWidth(std::string_view title) const {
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

int TKVBar::DrawHTitle(TCanvas* canvas, const TRect& face, const TRowTitles& titles,
                       std::vector<TRect>& inks) const {
  if (FTitle1.empty() && FTitle2.empty()) return face.Bottom;
  canvas->Font = FLook.TitleFont;
  const int gap = GetRowGap(face, titles);
  const int top = face.Bottom - canvas->TextHeight("M");
  const auto draw = [&](TPoint at, const AnsiString& title) {
    canvas->TextOut(at, title);
    if (const TRect ink = MeasureInk(FLook.TitleFont, title); !ink.IsEmpty()) {
      inks.push_back(ink.Offset(at));
    }
  };
  draw({face.Left + gap, top}, titles.First);
  draw({face.Right - gap - GetTitleWidth(titles.Second), top}, titles.Second);
  return top;
}

void TKVBar::DrawVScale(TCanvas* canvas, const TRect& area, const TBarScale& scale) const {
  const int textHeight = MeasureText(FLook.LabelValueFont, "8").Height;

  // The major ticks are as long as the right half of the face, and centred with the labels. Where
  // the labels need more room, the ticks give up to half their length and move to the right edge,
  // and the labels keep a gap from the left one. Labels that are wider still are set smaller.
  const int natural = area.Right - FBackBitmap.GetWidth() / 2;
  TBandedLook look = FLook;
  look.LabelValueFont =
      FitLabelFont(scale, FLook.LabelValueFont, area.Width() - 2 * kBarLabelGap - natural / 2);
  const int labelWidth = WidestLabel(scale, look.LabelValueFont);
  const int room = area.Width() - labelWidth - 2 * kBarLabelGap;
  const int length = std::max(natural / 2, std::min(natural, room));
  const int edge = room < natural ? area.Right : area.Right - (room + kBarLabelGap - length) / 2;
  const TTickReach reach{.Edge = edge, .Minor = edge - length + length / 2, .Major = edge - length};
  const TBarTicks ticks(scale, area.Top + textHeight / 2, area.Bottom - textHeight / 2);
  const TValueStrip strip{
      {reach.Minor, ticks.First(), edge, ticks.Last()}, scale.Bottom(), scale.Top(), boVertical};

  DrawBandedBar(canvas, strip, FDisplayValue, FLook);
  DrawUprightScale(canvas, scale, ticks, reach, area.Left + 1, look);
  DrawMarker(canvas, strip);
}

void TKVBar::DrawHScale(TCanvas* canvas, const TRect& area, const TBarScale& scale,
                        const TLabelRoom& labelRoom) const {
  const TBarTicks ticks = FitLyingTicks(scale, FLook.LabelValueFont, area.Left, area.Right);
  const TTickReach reach =
      FitLyingReach(area, PlaceLyingLabels(scale, ticks, FLook.LabelValueFont), labelRoom);
  const TValueStrip strip{{ticks.First(), reach.Edge, ticks.Last(), reach.Minor},
                          scale.Bottom(),
                          scale.Top(),
                          boHorizontal};

  DrawBandedBar(canvas, strip, FDisplayValue, FLook);
  DrawLyingScale(canvas, scale, ticks, reach, labelRoom, psSolid, FLook);
  DrawMarker(canvas, strip);
}

// The major ticks are half as long as the area is high, and centred with the labels' glyphs. Where
// these need more room, the ticks give up to half their length and move to the top. Where labels
// would still not show, the ticks may give up more, down to a few pixels, for the labels to reach
// down beside the read-out and the titles: the longest ticks beneath which the most labels show.
TTickReach TKVBar::FitLyingReach(const TRect& area, const std::vector<TRect>& labels,
                                 const TLabelRoom& labelRoom) const {
  constexpr int kShortestTicks = 4;
  int inkBottom = 0;
  int inkTop = labels.empty() ? 0 : labels.front().Top;
  for (const TRect& label : labels) {
    inkBottom = std::max(inkBottom, label.Bottom);
    inkTop = std::min(inkTop, label.Top);
  }
  // Where labels would touch the titles or the read-out, they may rise by their blank rows.
  const int lift = std::max(0, inkTop - kBarLabelGap);
  const int natural = (area.Bottom + area.Top) / 2 - area.Top;
  const int room = area.Height() - inkBottom - kLabelClearance;
  const auto reachOf = [&](int length) {
    const int edge = area.Top + std::max(0, (room - length) / 2);
    return TTickReach{.Edge = edge, .Minor = edge + length / 2, .Major = edge + length};
  };
  const auto countShown = [&](const TTickReach& reach) {
    return std::ranges::count_if(labels, [&](const TRect& label) {
      return FitsRoom(label.Offset({0, reach.Major - reach.LabelLift}), labelRoom);
    });
  };

  TTickReach best = reachOf(std::max(natural / 2, std::min(natural, room)));
  auto most = countShown(best);
  for (int length = natural; length >= std::min(natural, kShortestTicks); --length) {
    for (const int rise : {0, lift}) {
      TTickReach reach = reachOf(length);
      reach.LabelLift = rise;
      if (const auto shown = countShown(reach); shown > most) {
        best = reach;
        most = shown;
      }
    }
  }
  return best;
}

void TKVBar::DrawMarker(TCanvas* canvas, const TValueStrip& strip) const {
  if (FShowMarker) DrawMarkerTriangle(canvas, strip, FMarkerValue, FMarkerColor);
}
