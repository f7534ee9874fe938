// The published properties that the three dials share. Each dial declares its own defaults.
#pragma once

#include "gauges/dial/Dial.h"
#include "platform/ui/model/Publish.h"

// Control must derive from TDial and have its own GetBorderSize and SetBSize, since each dial
// keeps its border in a different field. The other accessors are named through TDial, which
// settles which one is meant where a control's other base has a method of the same name, as with
// the marker and alarm of TKVGauge. Properties given no default here are left for the caller to
// complete.
template <class Control>
Publish<Control> PublishDial(AnsiString name, TClassInfo base) {
  // Both parameters were taken by value, so moving them spares a second copy and leaves the
  // caller's base table unchanged.
  Publish<Control> table(std::move(name), std::move(base));
  // The border comes before the fonts, whose heights are kept in proportion to what it leaves.
  table.Property("BorderSize", &Control::GetBorderSize, &Control::SetBSize)
      .Property("DisplayValue", &TDial::GetDisplayValue, &TDial::SetValue)
      .Property("MarkerValue", &TDial::GetMarkerValue, &TDial::SetMrkerVal)
      .Property("SizeAlarmRing", &TDial::GetSizeAlarmRing, &TDial::SetDiamAlm)
      .Property("SizeOutDiameter", &TDial::GetSizeOutDiameter, &TDial::SetDiamMax)
      .Property("SizeTickExtent", &TDial::GetSizeTickExtent, &TDial::SetDiamTic)
      .Property("SizeArcExtent", &TDial::GetSizeArcExtent, &TDial::SetDiamArc)
      .Property("SizeArcBegin", &TDial::GetSizeArcBegin, &TDial::SetDiamMid)
      .Property("SizeHalfRect", &TDial::GetSizeHalfRect, &TDial::SetHHMult)
      .ReadOnly("HiCautionBegin", &TDial::GetHiCautionBegin)
      .ReadOnly("HiDangerEndVal", &TDial::GetHiDangerEndVal)
      .ReadOnly("LastClickVal", &TDial::GetLastClickVal)
      .Field("LastClickTic", &TDial::LastClickTic)
      .Property("LabelValueFont", &TDial::GetLabelValueFont, &TDial::SetLblValFont)
      .Property("TitleUpperFont", &TDial::GetTitleUpperFont, &TDial::SetTtlUprFont)
      .Property("TitleLowerFont", &TDial::GetTitleLowerFont, &TDial::SetTtlLwrFont)
      .Property("TitleUpper", &TDial::GetTitleUpper, &TDial::SetUpperTitle)
      .Property("TitleLower", &TDial::GetTitleLower, &TDial::SetLowerTitle)
      .Property("ColorBackground", &TDial::GetColorBackground, &TDial::SetClrBkgnd)
      .Property("ColorOuterRing", &TDial::GetColorOuterRing, &TDial::SetClrO_Rng)
      .Property("ColorInside", &TDial::GetColorInside, &TDial::SetClrLblBk, clBlack)
      .Property("ColorHiCaution", &TDial::GetColorHiCaution, &TDial::SetClrHiCtn)
      .Property("ColorHiDanger", &TDial::GetColorHiDanger, &TDial::SetClrHiDgr)
      .Property("ColorTickMarks", &TDial::GetColorTickMarks, &TDial::SetClrVlTic)
      .Property("ColorAlarmOn", &TDial::GetColorAlarmOn, &TDial::SetClrAlmOn)
      .Property("ColorAlarmOff", &TDial::GetColorAlarmOff, &TDial::SetClrAlmOf, clBlack)
      .Property("ColorCaption", &TDial::GetColorCaption, &TDial::SetClrCaption)
      .Property("MarkerColor", &TDial::GetMarkerColor, &TDial::SetClrMrker)
      .Property("ShowHiCautionArc", &TDial::GetShowHiCautionArc, &TDial::SetHiCautionArc)
      .Property("ShowHiDangerArc", &TDial::GetShowHiDangerArc, &TDial::SetHiDangerArc)
      .Property("ShowDigitalDisp", &TDial::GetShowDigitalDisp, &TDial::SetEnable7Seg)
      .Property("AutoNeedleColor", &TDial::GetAutoNeedleColor, &TDial::SetAutoNdlChg)
      .Property("ShowAlarmRing", &TDial::GetShowAlarmRing, &TDial::SetAlarmOn, false)
      .Property("ShowMarker", &TDial::GetShowMarker, &TDial::SetMrkerOn, false)
      .Property("Transparent", &TDial::GetTransparent, &TDial::SetTransparent, false)
      .Property("Sizable", &TDial::GetSizable, &TDial::SetSizable, false)
      .Property("Mode", &TDial::GetMode, &TDial::SetGaugeMode, gmFull)
      .Object("Needle", &TDial::GetNeedle)
      .Object("DigitalDisplay", [](TDial& dial) { return dial.GetDigitalDisplay(); });
  // The table is returned still open: a dial's Class() adds its own properties and defaults before
  // it is stored as a TClassInfo. A class derived from that dial can then declare other defaults
  // over the same names, as RGauge does for BorderSize.
  return table;
}

// Declares one default for several properties.
template <class Control, class Value>
void DeclareDefault(Publish<Control>& table, const Value& value,
                    std::initializer_list<std::string_view> names) {
  // Value is deduced once for the whole list, so a list should hold properties of one type, and
  // the argument should have that type: 0.0 for doubles, false for switches, a TColor for colours.
  // Each name must already be in the table or in the base table it started from.
  for (std::string_view name : names) table.Default(name, value);
}
