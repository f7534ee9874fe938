/*
 * Makes one drop-down button per axis, hidden at first, and captions, sizes and shows it when its
 * axis is drawn. The caption comes from the catalogue entry in the button's Tag, so entries should
 * be set before the drawing calls. Those set the font first, because the button's size is measured
 * from its caption, and the edge they answer tells the caller where the graphs may begin or end.
 */
#include "rungraph/channels/AxisButtons.h"

#include "common/Rounding.h"
#include "platform/core/Text.h"
#include "rungraph/scale/AxisScales.h"

namespace {

// A button is this much larger than its caption.
constexpr double kRoom = 1.2;

}  // namespace

// The upper 16 bits of an id count the instances from zero: 0x00010005 gives " - 2", and
// 0x00000005 gives nothing.
AnsiString InstanceSuffix(const TDllData& data, int entry) {
  const std::uint32_t instance = ItemOr(data.CatalogIDs, entry) >> 16;
  return instance == 0 ? "" : " - " + IntToStr(instance + 1);
}

AnsiString YAxisTitle(const TDllData& data, int axis, int entry, const TFont& font, int height) {
  AnsiString suffix = InstanceSuffix(data, entry);
  if (!suffix.empty() && !IsLeftAxis(axis)) suffix += " ";
  const auto from = [&](const TStringList& texts) {
    return " " + ItemOr(texts, entry) + suffix + " ";
  };
  const AnsiString title = from(data.CatalogTitles);
  // A title 100 pixels long needs 120, less a tolerance of 4, so it is used from a height of 116
  // and gives way to the label at 115. The label is not measured.
  return height + 4.0 < kRoom * MeasureText(font, title).Width ? from(data.CatalogLabels) : title;
}

TAxisButtons::TAxisButtons(TWinControl& graph) {
  for (int axis = 0; axis < kNumAxes; ++axis) {
    FButtons[axis] = std::make_unique<TPanelButton>(&graph);
    TPanelButton& button = *FButtons[axis];
    button.MarkAsPart();
    button.Hide();
    button.Style = pbsDropDown;
    button.SetCursor(crArrow);
    button.SetCaption("AXIS BUTTON");
    // No catalogue has an entry -1, so in the designer the drawing calls leave the fixed caption
    // in place.
    button.SetTag(graph.IsDesigning() ? -1 : 0);
    button.SetColor(clWhite);
    button.SetTransparent(true);
    button.SetFont({.Color = clBlack});
    if (IsYAxis(axis)) button.SetOrientation(IsLeftAxis(axis) ? 900 : 2700);
    button.SetParent(&graph);
  }
}

void TAxisButtons::SetEntriesFrom(const TDllData& data) {
  for (int axis = 0; axis < kNumAxes; ++axis) {
    const std::uint32_t id = axis == kXAxis ? data.XChannelID : data.YChannelIDs[axis - 1];
    for (int entry = 0; entry < data.CatalogCount(); ++entry) {
      // An id that the catalogue lacks leaves the axis's entry as it was, and of duplicates the
      // last wins.
      if (data.CatalogIDs[entry] == id) SetEntry(axis, entry);
    }
  }
}

void TAxisButtons::SetEnabled(bool enabled) {
  for (const auto& button : FButtons) button->SetEnabled(enabled);
}

void TAxisButtons::HideFrom(int axis) {
  for (; axis < kNumAxes; ++axis) FButtons[axis]->Hide();
}

int TAxisButtons::DrawHorzAxisLabel(const TDllData& data, const TFont& font, int width,
                                    int bottom) {
  TPanelButton& button = *FButtons[kXAxis];
  button.SetFont(font);
  // An entry outside the catalogue keeps the old caption, but the button is still placed and
  // shown.
  if (const int entry = button.GetTag(); HasIndex(data.CatalogIDs, entry)) {
    const AnsiString suffix = InstanceSuffix(data, entry);
    button.SetCaption(" " + ItemOr(data.CatalogTitles, entry) + " " +
                      (suffix.empty() ? "" : suffix + " "));
  }

  const TSize size{TruncateToPixel(button.CaptionWidth() * kRoom),
                   TruncateToPixel(button.CaptionHeight() * kRoom)};
  // Half a button's height stays free below. A caption of 100 by 20 makes a button of 120 by 24;
  // with the bottom at 400 it spans 364 to 388.
  const int top = TruncateToPixel(bottom - 1.5 * size.Height);
  button.SetBoundsRect(TRect::At({(width - size.Width) / 2, top}, size));
  button.Show();
  return top;
}

int TAxisButtons::DrawVertAxisLabel(int axis, const TDllData& data, const TFont& font, int width,
                                    const TRect& graph) {
  TPanelButton& button = *FButtons[axis];
  button.SetFont(font);
  if (const int entry = button.GetTag(); HasIndex(data.CatalogIDs, entry)) {
    button.SetCaption(YAxisTitle(data, axis, entry, font, graph.Height()));
  }

  const TSize size{TruncateToPixel(button.CaptionWidth() * kRoom), graph.Height() - 6};
  // Half a button's width stays free on the outer side. In a control 600 wide, a button of 24
  // takes 12 to 36 on the left, with the edge at 36, or 564 to 588 on the right, with the edge at
  // 564.
  const int edge = TruncateToPixel(IsLeftAxis(axis) ? 1.5 * size.Width : width - 1.5 * size.Width);
  const TPoint corner{IsLeftAxis(axis) ? size.Width / 2 : edge, graph.Center().Y - size.Height / 2};
  button.SetBoundsRect(TRect::At(corner, size));
  button.Show();
  return edge;
}
