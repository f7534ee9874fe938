// What a label box shows, for pictures that draw it as plain icons and text.
#pragma once

#include <vector>

#include "rungraph/MultiLabel.h"

struct TLabelPart {
  AnsiString Text;
  TFont Font;
  TPoint At;  // in the box
};

struct TLabelRow {
  const TBitmap* Icon = nullptr;
  TLabelPart Name;
  TLabelPart Value;  // directly after the name
};

// None while the box is hidden, and none for a row that takes no room in the box.
inline std::vector<TLabelRow> VisibleRowsOf(const TMultiLabel& box) {
  const auto partOf = [](const TLabel& label) {
    return TLabelPart{
        .Text = label.GetCaption(), .Font = label.GetFont(), .At = label.GetBoundsRect().TopLeft()};
  };
  std::vector<TLabelRow> rows;
  for (int row = 0; box.GetVisible() && row < box.GetNumLabels(); ++row) {
    const TLabel& name = *box.GetNameLabel(row);
    if (name.GetHeight() == 0 && box.GetValueLabel(row)->GetHeight() == 0) continue;
    rows.push_back({.Icon = box.GetIconImage(row),
                    .Name = partOf(name),
                    .Value = partOf(*box.GetValueLabel(row))});
  }
  return rows;
}
