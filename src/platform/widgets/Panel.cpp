/*
 * Draws a panel as nested frames around a face with a caption. Frame3D shrinks the rectangle it is
 * given, so Paint passes one rectangle through the outer bevel, the border and the inner bevel,
 * and what is left is the face. GetAlignRect works out the same edges without drawing, for placing
 * child controls, so the two must change together.
 */
#include "platform/widgets/Panel.h"

#include "platform/ui/model/Publish.h"

void Frame3D(TCanvas* canvas, TRect& rect, TColor topLeft, TColor bottomRight, int width) {
  canvas->Pen = {};
  // Caps the number of rings, whatever width is asked for.
  const int rings = std::min(width, TBitmap::kMaxSide);
  for (int ring = 0; ring < rings && !rect.IsEmpty(); ++ring) {
    // Right and Bottom lie just outside the rectangle, so the last pixels are one less.
    const TPoint bottomLeft{rect.Left, rect.Bottom - 1};
    const TPoint topRight{rect.Right - 1, rect.Top};
    canvas->Pen.Color = topLeft;
    canvas->Polyline(std::array{bottomLeft, rect.TopLeft(), topRight});
    canvas->Pen.Color = bottomRight;
    // For a rectangle from (0,0) to (10,5), the first line runs (0,4), (0,0), (9,0) and this one
    // (9,0), (9,4), (-1,4), one step past the left edge.
    canvas->Polyline(
        std::array{topRight, TPoint{topRight.X, bottomLeft.Y}, bottomLeft - TPoint{1, 0}});
    // The caller's rectangle shrinks with each ring: a width of 2 turns (0,0)-(10,5) into
    // (2,2)-(8,3).
    rect = rect.Inflated(-1, -1);
  }
}

TCustomPanel::TCustomPanel(TComponent* owner) : TCustomControl(owner) {
  ControlStyle.Include(csAcceptsControls);
  // Paint covers the whole client area, so nothing behind the panel shows through.
  ControlStyle.Include(csOpaque);
  UseDockManager = true;
  SetSize({185, 41});
  SetColor(clBtnFace);
}

const TClassInfo& TCustomPanel::Class() {
  using T = TCustomPanel;
  static const TClassInfo info =
      Publish<T>("TCustomPanel", TCustomControl::Class())
          .OfferTheRest()
          .Property("Alignment", &T::GetAlignment, &T::SetAlignment, taCenter)
          .Property("BevelInner", &T::GetBevelInner, &T::SetBevelInner, bvNone)
          .Property("BevelOuter", &T::GetBevelOuter, &T::SetBevelOuter, bvRaised)
          .Property("BevelWidth", &T::GetBevelWidth, &T::SetBevelWidth, 1)
          .Property("BorderWidth", &T::GetBorderWidth, &T::SetBorderWidth, 0)
          .Field("Locked", &T::Locked, false)
          .Field("UseDockManager", &T::UseDockManager, true);
  return info;
}

void TCustomPanel::SetAlignment(TAlignment alignment) {
  if (Change(FAlignment, alignment)) Invalidate();
}

void TCustomPanel::SetBevelInner(TBevelCut cut) {
  if (Change(FBevelInner, cut)) EdgesChanged();
}

void TCustomPanel::SetBevelOuter(TBevelCut cut) {
  if (Change(FBevelOuter, cut)) EdgesChanged();
}

void TCustomPanel::SetBevelWidth(int width) {
  // A width below 1 is ignored and the old one stays. A panel without a bevel has the cut bvNone
  // instead.
  if (width >= 1 && Change(FBevelWidth, width)) EdgesChanged();
}

void TCustomPanel::SetBorderWidth(int width) {
  if (width >= 0 && Change(FBorderWidth, width)) EdgesChanged();
}

void TCustomPanel::EdgesChanged() {
  Invalidate();
  // The edges decide the room for aligned children, so a repaint alone would leave those where
  // they were.
  Realign();
}

TRect TCustomPanel::GetAlignRect() const {
  // bvSpace counts too: it takes the room of a bevel, though it is drawn in the panel's own
  // colour.
  const int bevels = (FBevelOuter != bvNone) + (FBevelInner != bvNone);
  // Two bevels of width 2 and a border of 3 make an edge of 7 on each side. The sum is made in 64
  // bits, so large widths are clamped instead of overflowing.
  const int edge = ClampToInt(std::int64_t{FBevelWidth} * bevels + FBorderWidth);
  return GetClientRect().Inflated(-edge, -edge);
}

void TCustomPanel::Paint() {
  TCanvas* canvas = GetCanvas();
  TRect face = GetClientRect();
  DrawBevel(face, FBevelOuter);
  Frame3D(canvas, face, GetColor(), GetColor(), FBorderWidth);
  DrawBevel(face, FBevelInner);
  // The edges may have used up a small panel, which leaves no room for a caption.
  if (face.IsEmpty()) return;

  canvas->Brush = TBrush(GetColor());
  canvas->FillRect(face);
  canvas->Brush.SetStyle(bsClear);
  canvas->Font = GetFont();
  const TSize text = canvas->TextExtent(GetCaption());
  // The same helper centres the text vertically, with top and bottom in place of left and right.
  const TPoint at{AlignedLeft(FAlignment, face.Left, face.Right, text.Width),
                  AlignedLeft(taCenter, face.Top, face.Bottom, text.Height)};
  canvas->TextRect(face, at, GetCaption());
}

void TCustomPanel::DrawBevel(TRect& rect, TBevelCut cut) {
  switch (cut) {
    // Lowered and raised differ only in which colour comes first, the one for the top and left
    // sides.
    case bvLowered: Frame3D(GetCanvas(), rect, clBtnShadow, clBtnHighlight, FBevelWidth); break;
    case bvRaised: Frame3D(GetCanvas(), rect, clBtnHighlight, clBtnShadow, FBevelWidth); break;
    case bvSpace: Frame3D(GetCanvas(), rect, GetColor(), GetColor(), FBevelWidth); break;
    // Leaves the rectangle as it is, so the next frame starts at the same place.
    case bvNone: break;
  }
}

const TClassInfo& TPanel::Class() {
  static const TClassInfo info =
      Publish<TPanel>("TPanel", TCustomPanel::Class())
          .Republish({"Align",      "Alignment",      "Anchors",        "BevelInner",
                      "BevelOuter", "BevelWidth",     "BiDiMode",       "BorderWidth",
                      "Caption",    "Color",          "Constraints",    "DockSite",
                      "DragCursor", "DragKind",       "DragMode",       "Enabled",
                      "Font",       "Locked",         "ParentBiDiMode", "ParentColor",
                      "ParentFont", "ParentShowHint", "PopupMenu",      "ShowHint",
                      "TabOrder",   "TabStop",        "UseDockManager", "Visible"})
          .Republish(
              {"OnCanResize", "OnClick",    "OnConstrainedResize", "OnDblClick",  "OnDockDrop",
               "OnDockOver",  "OnDragDrop", "OnDragOver",          "OnEndDock",   "OnEndDrag",
               "OnEnter",     "OnExit",     "OnGetSiteInfo",       "OnMouseDown", "OnMouseMove",
               "OnMouseUp",   "OnResize",   "OnStartDock",         "OnStartDrag", "OnUnDock"});
  return info;
}
