/*
 * Splits a caption into lines, measures them and paints them on the parent's surface. GetLines
 * feeds both Refit and Paint, so the size that is fitted and the text that is drawn break at the
 * same places. Changes of caption, font, wrapping or automatic sizing go through Refit, while
 * alignment and layout only need a repaint.
 */
#include "platform/widgets/Label.h"

#include <sstream>

#include "platform/ui/model/Publish.h"

namespace {

// Breaks at spaces. A word that is wider than the line stays whole.
void AppendWrapped(TStringList& lines, const AnsiString& paragraph, const TFont& font, int width) {
  // Reading word by word drops indentation and joins runs of spaces into one. This touches only
  // paragraphs too wide for the label, as the others don't come here.
  std::istringstream words(paragraph);
  // Each paragraph starts a line of its own, or its first word would join the previous paragraph.
  // One of nothing but spaces leaves this line empty.
  lines.emplace_back();
  for (AnsiString word; words >> word;) {
    AnsiString& line = lines.back();
    if (line.empty()) {
      line = word;
    } else if (MeasureText(font, line + ' ' + word).Width <= width) {
      line += ' ' + word;
    } else {
      lines.push_back(word);
    }
  }
}

TSize MeasureLines(const TFont& font, const TStringList& lines) {
  TSize block;
  for (const AnsiString& line : lines) {
    const TSize size = MeasureText(font, line);
    // As wide as the widest line and as high as all together: 30 by 13 and 50 by 13 give 50 by 26.
    block = {std::max(block.Width, size.Width), ClampedSum(block.Height, size.Height)};
  }
  return block;
}

}  // namespace

TCustomLabel::TCustomLabel(TComponent* owner) : TGraphicControl(owner) { SetSize({65, 17}); }

const TClassInfo& TCustomLabel::Class() {
  using T = TCustomLabel;
  static const TClassInfo info =
      Publish<T>("TCustomLabel", TGraphicControl::Class())
          .OfferTheRest()
          .Property("Alignment", &T::GetAlignment, &T::SetAlignment, taLeftJustify)
          .Property("AutoSize", &T::GetAutoSize, &T::SetAutoSize, true)
          .Property("Layout", &T::GetLayout, &T::SetLayout, tlTop)
          .Property("Transparent", &T::GetTransparent, &T::SetTransparent, true)
          .Property("WordWrap", &T::GetWordWrap, &T::SetWordWrap, false);
  return info;
}

void TCustomLabel::SetAlignment(TAlignment alignment) {
  if (Change(FAlignment, alignment)) Invalidate();
}

void TCustomLabel::SetLayout(TTextLayout layout) {
  if (Change(FLayout, layout)) Invalidate();
}

void TCustomLabel::SetAutoSize(bool autoSize) {
  if (Change(FAutoSize, autoSize)) Refit();
}

void TCustomLabel::SetWordWrap(bool wrap) {
  if (Change(FWordWrap, wrap)) Refit();
}

void TCustomLabel::SetTransparent(bool transparent) {
  ControlStyle.Set(csOpaque, !transparent);
  Invalidate();
}

// Refit leaves the bounds alone during loading, when only some properties may have been read, so
// the fitting is made up for here.
void TCustomLabel::Loaded() { Refit(); }

TStringList TCustomLabel::GetLines() const {
  TStringList lines;
  // The added line end makes getline answer a last empty line too: "a\n" gives "a" and "", and an
  // empty caption still gives one line.
  std::istringstream text(GetCaption() + '\n');
  for (AnsiString paragraph; std::getline(text, paragraph);) {
    // Captions may end their lines with "\r\n", of which getline removes only the second
    // character.
    if (paragraph.ends_with('\r')) paragraph.pop_back();
    if (FWordWrap && MeasureText(GetFont(), paragraph).Width > GetWidth()) {
      AppendWrapped(lines, paragraph, GetFont(), GetWidth());
    } else {
      lines.push_back(paragraph);
    }
  }
  return lines;
}

// A label that wraps keeps its width, and one that is right-justified its right edge.
void TCustomLabel::Refit() {
  Invalidate();
  if (!FAutoSize || IsLoading()) return;
  TSize size = MeasureLines(GetFont(), GetLines());
  // Shrinking to the widest line would leave less room for wrapping the next caption.
  if (FWordWrap) size.Width = GetWidth();
  // With the right edge at 100, a new width of 30 puts the left edge at 70.
  const int left = FAlignment == taRightJustify
                       ? ClampedDifference(GetBoundsRect().Right, size.Width)
                       : GetLeft();
  SetBounds(left, GetTop(), size.Width, size.Height);
}

void TCustomLabel::Paint() {
  TCanvas* canvas = GetCanvas();
  canvas->Brush = TBrush(GetColor());
  if (!GetTransparent()) canvas->FillRect(GetClientRect());
  canvas->Brush.SetStyle(bsClear);
  canvas->Font = GetFont();
  if (!GetEnabled()) canvas->Font.Color = clGrayText;

  const TStringList lines = GetLines();
  // With a height of 40 and 26 of text, 14 are spare: centred text starts at 7, bottom text at 14.
  // Text higher than the label makes this negative, and those two layouts then start above the top
  // edge.
  const int spare = GetHeight() - MeasureLines(GetFont(), lines).Height;
  int y = FLayout == tlTop ? 0 : FLayout == tlCenter ? spare / 2 : spare;
  for (const AnsiString& line : lines) {
    const TSize size = canvas->TextExtent(line);
    canvas->TextOut({AlignedLeft(FAlignment, 0, GetWidth(), size.Width), y}, line);
    y = ClampedSum(y, size.Height);
  }
}

const TClassInfo& TLabel::Class() {
  static const TClassInfo info =
      Publish<TLabel>("TLabel", TCustomLabel::Class())
          .Republish({"Align", "Alignment", "Anchors", "AutoSize", "Caption", "Color",
                      "Constraints", "Enabled", "Font", "Layout", "ParentColor", "ParentFont",
                      "ParentShowHint", "PopupMenu", "ShowHint", "Transparent", "Visible",
                      "WordWrap"})
          .Republish({"OnClick", "OnDblClick", "OnMouseDown", "OnMouseMove", "OnMouseUp"});
  return info;
}
