/*
 * Paints a set of sample shapes, using the pen width last picked from a menu. PenWidthClick only
 * stores the width and invalidates the form; the drawing is left to FormPaint, which assigns pen,
 * brush and font anew, so that nothing carries over from the paint before.
 */
#include "gallery/pages/PlatformPage.h"

#include "platform/core/Text.h"
#include "platform/ui/Menu.h"
#include "platform/ui/model/Publish.h"
#include "platform/widgets/Panel.h"

TPlatformPage::TPlatformPage(TComponent* owner) : TForm(owner) {
  RegisterClasses<TPanel, TPopupMenu>();
  ReadFormResource(*this, "PlatformPage");
}

const TClassInfo& TPlatformPage::Class() {
  using T = TPlatformPage;
  static const TClassInfo info = Publish<T>("TPlatformPage", TForm::Class())
                                     .Member("LabelPointer", &T::LabelPointer)
                                     .Handler("FormPaint", &T::FormPaint)
                                     .Handler("FormMouseMove", &T::FormMouseMove)
                                     .Handler("PenWidthClick", &T::PenWidthClick);
  return info;
}

void TPlatformPage::FormPaint(TObject*) {
  TCanvas* canvas = GetCanvas();
  canvas->Pen = {.Color = clNavy, .Width = FPenWidth};
  canvas->Brush = TBrush(clGradientActiveCaption);
  canvas->Rectangle({30, 70, 130, 170});
  canvas->RoundRect({150, 70, 250, 170}, {30, 30});
  canvas->Ellipse({270, 70, 370, 170});
  canvas->Pie({390, 70, 490, 170}, {490, 90}, {490, 150});
  canvas->Brush = TBrush(clNavy, bsDiagCross);
  canvas->Polygon(std::array<TPoint, 3>{{{30, 290}, {80, 195}, {130, 290}}});

  // The style's number also picks the row: psSolid, which is 0, is drawn at height 200 and
  // psDashDotDot, which is 4, at 288.
  for (int style = psSolid; style <= psDashDotDot; ++style) {
    canvas->Pen.Style = static_cast<TPenStyle>(style);
    canvas->Line({150, 200 + 22 * style}, {250, 200 + 22 * style});
  }

  // Without a fill, the turned texts do not blot out one another where they meet.
  canvas->Brush.SetStyle(bsClear);
  canvas->Font = GetFont();
  for (int degrees = 0; degrees < 360; degrees += 60) {
    // Orientation counts in tenths of a degree, so 60 degrees are 600. The leading spaces in the
    // text keep the six labels clear of their common centre.
    canvas->Font.Orientation = degrees * 10;
    canvas->TextOut({380, 245}, Format("     %d\u00B0", degrees));
  }
}

void TPlatformPage::FormMouseMove(TObject*, TShiftState, TPoint position) {
  LabelPointer->SetCaption(Format("%d, %d", position.X, position.Y));
}

// Each item of the pen menu carries its width as its tag. A form may bind this elsewhere.
void TPlatformPage::PenWidthClick(TObject* sender) {
  const auto* item = dynamic_cast<TMenuItem*>(sender);
  if (!item) return;
  FPenWidth = item->GetTag();
  Invalidate();
}
