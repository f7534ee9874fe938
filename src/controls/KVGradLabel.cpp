/*
 * Paints a label as a gradient bitmap, made beforehand, with its text written over it. The setters
 * redraw that bitmap at once through Rebuild, while a change of size is noticed in Paint, which
 * compares the bitmap with the client area. The text is not part of the bitmap: caption and font
 * are read afresh at each paint.
 */
#include "controls/KVGradLabel.h"

#include "platform/ui/model/Publish.h"

TKVGradLabel::TKVGradLabel(TComponent* owner) : TCustomLabel(owner) {
  // An opaque control lets its parent skip the area behind it, which has to be painted when the
  // label is transparent.
  ControlStyle.Exclude(csOpaque);
  SetSize({75, 15});
}

const TClassInfo& TKVGradLabel::Class() {
  using T = TKVGradLabel;
  static const TClassInfo info =
      Publish<T>("TKVGradLabel", TCustomLabel::Class())
          .Property("ColorFace", &T::GetColorFace, &T::SetColorFace, clBtnFace)
          .Property("ColorGrad", &T::GetColorGrad, &T::SetColorGrad, clInactiveCaption)
          .Property("GradientDirection", &T::GetGradDir, &T::SetGradDir, GradDir::gHorizontal)
          .Property("Alignment", &T::GetAlignment, &T::SetAlignment, taLeftJustify)
          .Republish({"Align", "Anchors", "AutoSize", "Caption", "DragKind", "DragMode", "Enabled",
                      "Font", "Layout", "ParentFont", "ShowHint", "PopupMenu", "Transparent",
                      "WordWrap"})
          .Default("Transparent", false)
          .Republish({"OnCanResize", "OnClick", "OnConstrainedResize", "OnDblClick", "OnDragDrop",
                      "OnDragOver", "OnEndDrag", "OnEndDock", "OnMouseDown", "OnMouseMove",
                      "OnMouseUp", "OnResize", "OnStartDock", "OnStartDrag"});
  return info;
}

void TKVGradLabel::SetColorFace(TColor color) {
  if (Change(FColors.Face, color)) Rebuild();
}

void TKVGradLabel::SetColorGrad(TColor color) {
  if (Change(FColors.Grad, color)) Rebuild();
}

void TKVGradLabel::SetGradDir(GradDir direction) {
  FGradDir = direction;
  Rebuild();
}

void TKVGradLabel::SetAlignment(TAlignment alignment) {
  FAlignment = alignment;
  Rebuild();
}

void TKVGradLabel::Rebuild() {
  BuildBmp(&FBmp);
  Invalidate();
}

void TKVGradLabel::BuildBmp(TBitmap* bitmap) const {
  bitmap->SetSize(GetClientSize());
  DrawFace(bitmap->GetCanvas(), bitmap->GetRect(), ToGradKind(FGradDir), FColors);
}

// Layout, WordWrap and ampersands play no part here.
void TKVGradLabel::Paint() {
  // A resize does not pass through the setters, so the bitmap is brought to the new size here,
  // before it is used.
  if (FBmp.GetSize() != GetClientSize()) BuildBmp(&FBmp);
  TCanvas* canvas = GetCanvas();
  if (!GetTransparent()) canvas->Draw({}, FBmp);

  canvas->Font = GetFont();
  // A clear brush keeps what lies behind the letters visible.
  canvas->Brush.SetStyle(bsClear);
  const TSize text = canvas->TextExtent(GetCaption());
  TPoint at = CenteredIn(GetClientRect(), text);
  // Centring has set both coordinates; the other alignments replace X alone, so the text stays in
  // the middle vertically.
  if (FAlignment != taCenter) at.X = AlignedLeft(FAlignment, 0, GetWidth(), text.Width);
  canvas->TextOut(at, GetCaption());
}
