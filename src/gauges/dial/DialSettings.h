// What a host can set on any dial, and the fixed traits in which the three dials differ.
#pragma once

#include <array>
#include <cstdint>

#include "common/Rounding.h"
#include "gauges/dial/DialScale.h"
#include "platform/graphics/Tools.h"

enum TGaugeModeType : std::uint8_t { gmFull, gmHalf };
constexpr auto EnumNames(TGaugeModeType) { return std::array{"gmFull", "gmHalf"}; }

// A font that keeps its height in proportion to the dial's resize area.
struct TDialFont {
  TFont Font{.Name = "Times New Roman", .Height = 24, .Color = clWhite};
  double Ratio = 0.075;

  TFont ScaledTo(double resizeArea) const {
    TFont scaled = Font;
    scaled.Height = Round(resizeArea * Ratio);  // so that a negative height comes back too
    return scaled;
  }
};

// Each is a fraction of the resize area, and all but HalfRect are diameters.
struct TDialSizes {
  double AlarmRing = 1.0;
  double SelectRing = 0.98;
  double OutDiameter = 0.95;
  double TickExtent = 0.87;
  double ArcExtent = 0.8;
  double ArcBegin = 0.75;
  double HalfRect = 0.27;  // a half dial's depth below its centre, as a fraction of the gauge size
};

struct TDialColors {
  TColor Background = clBlack;
  TColor OuterRing = clSilver;
  TColor Inside = clBlack;
  TColor HiCaution = clYellow;
  TColor HiDanger = clRed;
  TColor TickMarks = clWhite;
  TColor AlarmOn = clRed;
  TColor AlarmOff = clWhite;
  TColor Marker = clTeal;
  TColor Caption = clBackground;
};

struct TDialSettings {
  double DisplayValue = 5;
  double MarkerValue = 6;
  TGaugeModeType Mode = gmFull;
  TDialSweep Sweep = kFullSweep;
  TDialSizes Sizes;
  TDialColors Colors;
  AnsiString TitleUpper;
  AnsiString TitleLower;
  TDialFont LabelFont;
  TDialFont UpperFont;
  TDialFont LowerFont;
  bool ShowHiCautionArc = true;
  bool ShowHiDangerArc = true;
  bool ShowDigitalDisp = true;
  bool AutoNeedleColor = true;
  bool ShowAlarmRing = false;
  bool ShowMarker = false;
  bool Transparent = false;
  bool Sizable = false;  // stored only
};

// The pixels by which a dial's discs and regions reach beyond their exact size.
struct TDialPixelRules {
  double RadiusRounding;  // added before a disc's radius is truncated
  int DiscExcess;         // right of and below a full disc
  int RegionExcess;       // right of and below a region's ellipse
  int BaseRegionExcess;   // right of the base of a half dial's region
};

enum class TDialFaceStyle {
  Banded,    // caution and danger bands, with upright labels inside the ticks
  Sectored,  // a danger sector, with labels along the rim outside the ticks
};

struct TDialTraits {
  std::span<const TDialStep> Steps = kFineDialSteps;
  TDialFaceStyle Face = TDialFaceStyle::Banded;
  TDialPixelRules Pixels;
  bool MarkerRedrawsAll = false;
  bool TickColorWaitsInDesigner = false;  // for the form to finish loading
  bool ReadoutSwitchDrawsWhileLoading = false;
};
