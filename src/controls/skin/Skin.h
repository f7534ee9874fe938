// The look that all skinned controls share: a face, the rings or the outline round it, and text
// that casts a shadow.
#pragma once

#include <string_view>

#include "controls/DrawingHelpers.h"
#include "platform/widgets/Panel.h"

struct TSkinColors {
  TColor Face = clBtnFace;
  TColor Grad = clInactiveCaption;
  TColor Dark = clActiveCaption;
  TColor Light = clGradientInactiveCaption;
  TColor Border = cl3DDkShadow;
  TColor Text = clCaptionText;
};

using TColorRole = TColor TSkinColors::*;

// For classes that publish a set of colours for each of several parts.
struct TNamedRole {
  const char* Name;
  TColorRole Role;
};
constexpr TNamedRole kFaceRoles[] = {{"Face", &TSkinColors::Face},
                                     {"Grad", &TSkinColors::Grad},
                                     {"Dark", &TSkinColors::Dark},
                                     {"Light", &TSkinColors::Light}};

struct TBevels {
  TBevelCut Outer = bvLowered;
  TBevelCut Inner = bvRaised;
  int Width = 1;  // rings for each of the two
};

struct TSkin {
  TSkinColors Colors;
  GradKind Fill = GradKind::gVertical;
  BorderKind Border = BorderKind::bBevel;
};

// Covers the whole rectangle, from Face to Grad.
void DrawFace(TCanvas* canvas, const TRect& rect, GradKind kind, const TSkinColors& colors);
void DrawOutline(TCanvas* canvas, const TRect& rect, TColor color);
// Answers what lies inside the rings.
TRect DrawBevels(TCanvas* canvas, TRect rect, const TBevels& bevels, const TSkinColors& colors);
void DrawSkin(TCanvas* canvas, const TRect& rect, const TSkin& skin, const TBevels& bevels);

// In the canvas's font, on a clear brush.
void DrawShadowedCaption(TCanvas* canvas, const TRect& clip, TPoint at, std::string_view text,
                         TColor shadow, TColor color);

// The top-left corner of something of that size in the middle of the box.
constexpr TPoint CenteredIn(const TRect& box, TSize size) {
  return box.TopLeft() + TPoint{ClampedDifference(box.Width(), size.Width) / 2,
                                ClampedDifference(box.Height(), size.Height) / 2};
}
