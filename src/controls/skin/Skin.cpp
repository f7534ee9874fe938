#include "controls/skin/Skin.h"

namespace {

TRect DrawCut(TCanvas* canvas, const TRect& rect, TBevelCut cut, int width,
              const TSkinColors& colors) {
  if (cut == bvRaised) return DrawBevel(canvas, rect, width, colors.Dark, colors.Light);
  if (cut == bvLowered) return DrawBevel(canvas, rect, width, colors.Light, colors.Dark);
  return rect;
}

}  // namespace

void DrawFace(TCanvas* canvas, const TRect& rect, GradKind kind, const TSkinColors& colors) {
  // A gradient between equal colours draws nothing, which would leave the old picture standing.
  if (ColorToRGB(colors.Face) == ColorToRGB(colors.Grad)) kind = GradKind::gSolid;
  canvas->Pen = {};
  canvas->Brush = {};
  FillFace(canvas, rect, kind, colors.Face, colors.Grad);
}

void DrawOutline(TCanvas* canvas, const TRect& rect, TColor color) {
  canvas->Brush = TBrush(color);
  canvas->FrameRect(rect);
}

TRect DrawBevels(TCanvas* canvas, TRect rect, const TBevels& bevels, const TSkinColors& colors) {
  rect = DrawCut(canvas, rect, bevels.Outer, bevels.Width, colors);
  return DrawCut(canvas, rect, bevels.Inner, bevels.Width, colors);
}

void DrawSkin(TCanvas* canvas, const TRect& rect, const TSkin& skin, const TBevels& bevels) {
  DrawFace(canvas, rect, skin.Fill, skin.Colors);
  if (skin.Border == BorderKind::bBevel) DrawBevels(canvas, rect, bevels, skin.Colors);
  if (skin.Border == BorderKind::bSolid) DrawOutline(canvas, rect, skin.Colors.Border);
}

void DrawShadowedCaption(TCanvas* canvas, const TRect& clip, TPoint at, std::string_view text,
                         TColor shadow, TColor color) {
  canvas->Brush.SetStyle(bsClear);
  canvas->Font.Color = shadow;
  canvas->TextRect(clip, at + TPoint{1, 1}, text);
  canvas->TextRect(clip, at + TPoint{2, 1}, text);
  canvas->Font.Color = color;
  canvas->TextRect(clip, at, text);
}
