/*
 * Supplies the built-in texts and looks them up by position, so the order of the list is what ties
 * a text to its TGraphText number.
 */
#include "rungraph/GraphTexts.h"

#include "rundata/GraphInfo.h"

TStringList TGraphTexts::Defaults() {
  // An entry added or moved shifts those after it: "Max" has to stay at 16 and "Select Gear
  // Ratios" at 23.
  return {"NONE",
          "KORVANE RESEARCH",
          "&Solid, Thin",
          "&Solid, Medium",
          "&Solid, Thick",
          "&Dashed",
          "D&otted",
          "Das&h-Dot",
          "Dash-Do&t-Dot",
          "Change this channel",
          "Change this run",
          "Change all runs",
          "Line &Style",
          "Line &Color",
          "AXIS BUTTON",
          "Select colors for this run",
          "Max",
          "Area",
          "CF",
          "Smoothing",
          "Humidity",
          "QuickMove",
          "Magnifyer",
          "Select Gear Ratios",
          "Gear",
          "Gear Ratio",
          "Drum",
          "OK"};
}

AnsiString TGraphTexts::operator[](int index) const { return ItemOr(FTexts, index); }
