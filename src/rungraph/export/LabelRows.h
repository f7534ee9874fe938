// What a label box shows, for pictures that draw it as plain icons and text.
#pragma once

#include <vector>

#include "rungraph/MultiLabel.h"

struct TLabelRow {
  const TBitmap* Icon = nullptr;
  AnsiString Text;  // the name, and directly after it the value
  TFont Font;
  TPoint TextAt;  // in the box
};

// None while the box is hidden.
inline std::vector<TLabelRow> VisibleRowsOf(const TMultiLabel& box) {
  std::vector<TLabelRow> rows;
  for (int row = 0; box.GetVisible() && row < box.GetNumLabels(); ++row) {
    const TLabel& name = *box.GetNameLabel(row);
    rows.push_back({.Icon = box.GetIconImage(row),
                    .Text = name.GetCaption() + box.GetValueLabel(row)->GetCaption(),
                    .Font = name.GetFont(),
                    .TextAt = name.GetBoundsRect().TopLeft()});
  }
  return rows;
}
