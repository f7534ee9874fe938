/*
 * Paints the bar in two layers and turns mouse presses into values. BuildBmp copies the background
 * layer, renewed only when dirty or resized, and draws ticks, caption and caret over it; Paint
 * copies the result to the screen. Rebuild renews the upper layer alone, SkinChanged both. Drawing
 * leaves FBarRect and FCaretRect behind, and the mouse methods read them to tell a drag from a
 * step. Event handlers may destroy the control, so a method that goes on after running one first
 * checks a TWeak to it.
 */
#include "controls/progressbar/KVGradProgressBar.h"

#include "controls/skin/UsualProperties.h"
#include "platform/core/Clock.h"
#include "platform/ui/Application.h"

namespace {

// The pause between two steps of a held press, so at most about ten steps a second.
constexpr std::chrono::milliseconds kStepInterval{100};
constexpr int kBarMargin = 2;
constexpr int kCaptionIndent = 8;

}  // namespace

TKVGradProgressBar::TKVGradProgressBar(TComponent* owner) : TSkinned(owner) { SetSize({100, 25}); }

const TClassInfo& TKVGradProgressBar::Class() {
  using T = TKVGradProgressBar;
  // ValueMax has to be read before ValueMin. The other way round, a scale of 200 to 500 would lose
  // its 200: SetValueMin refuses it against the initial maximum of 100 and keeps nothing for
  // later.
  static const TClassInfo info = WithUsualProperties(
      Publish<T>("TKVGradProgressBar", TSkinned::Class())
          .Republish({"ColorFace", "ColorGrad", "ColorDark", "ColorLight"})
          .Property("ColorBorder", &T::GetColorBorder, &T::SetColorBorder, cl3DDkShadow)
          .Property("ColorMarkerDark", &T::GetColorMarkerDark, &T::SetColorMarkerDark, clBackground)
          .Property("ColorMarkerLight", &T::GetColorMarkerLight, &T::SetColorMarkerLight,
                    clBackground)
          .Property("ColorRange", &T::GetColorRange, &T::SetColorRange, clActiveCaption)
          .Property("DrawBorder", &T::GetDrawBorder, &T::SetDrawBorder, true)
          .Property("RangeStart", &T::GetRangeStart, &T::SetRangeStart, 25)
          .Property("RangeStop", &T::GetRangeStop, &T::SetRangeStop, 75)
          .Property("TickColor", &T::GetTickColor, &T::SetTickColor, clBlack)
          .Property("TickCount", &T::GetTickCount, &T::SetTickCount, 10)
          .Property("ValueCurrent", &T::GetValueCurrent, &T::SetValueCurrent, 50)
          .Property("ValueMax", &T::GetValueMax, &T::SetValueMax, 100)
          .Property("ValueMin", &T::GetValueMin, &T::SetValueMin, 0)
          .Property("ShowCarret", &T::GetShowCarret, &T::SetShowCarret, true)
          .Property("ShowTicks", &T::GetShowTicks, &T::SetShowTicks, true)
          .Property("ShowBar", &T::GetShowBar, &T::SetShowBar, true)
          .Property("BarGradientDirection", &T::GetBarGradDir, &T::SetBarGradDir,
                    GradDir::gVertical)
          .Property("TickFreq", &T::GetTickFreq, &T::SetTickFreq, 10)
          .Field("StepSize", &T::StepSize, 5)
          .Property("Orientation", &T::GetOrientation, &T::SetOrientation, kvboHorz)
          .Field("OnCanDragCaret", &T::OnCanDragCaret)
          .Field("OnChange", &T::OnChange)
          .Republish({"BevelInner", "BevelOuter", "BevelWidth", "Caption"}));
  return info;
}

void TKVGradProgressBar::Loaded() {
  // For a scale of -50 to -10, SetValueMax puts -10 aside because the minimum is still 0,
  // SetValueMin then takes -50, and here -10 fits above it.
  if (FLoadedValueMax) SetValueMax(*std::exchange(FLoadedValueMax, std::nullopt));
  TSkinned::Loaded();
}

void TKVGradProgressBar::SetValueCurrent(int value) {
  if (!Change(FValueCurrent, value)) return;
  Rebuild();
  // Fired last, with the new caret already in the bitmap. The handler may destroy the control, so
  // no member may be touched after it.
  Fire(OnClick, this);
}

void TKVGradProgressBar::SetValueMax(int value) {
  // Strictly greater, because TProgressScale divides by the span between the two ends. Outside
  // loading, a refused value is simply dropped.
  if (value > FValueMin) {
    Restyle(FValueMax, value);
  } else if (IsLoading()) {
    FLoadedValueMax = value;
  }
}

void TKVGradProgressBar::SetValueMin(int value) {
  if (value < FValueMax) Restyle(FValueMin, value);
}

void TKVGradProgressBar::SetOrientation(TKVBarOrientation orientation) {
  if (!Change(FOrientation, orientation)) return;
  // Turning a bar of 100 by 25 in the designer makes it 25 by 100. At run time and while a form
  // loads, the size stays as it is.
  if (IsDesigning() && !IsLoading()) SetSize({GetHeight(), GetWidth()});
  SkinChanged();
}

void TKVGradProgressBar::SkinChanged() {
  // Set before Rebuild, because BuildBmp reads it; the size test there would not notice a new
  // colour.
  FBackDirty = true;
  Rebuild();
}

void TKVGradProgressBar::Rebuild() {
  BuildBmp(&FBmp);
  Invalidate();
}

void TKVGradProgressBar::CMTextChanged() {
  // The caption lies in the upper layer, so the background can stay.
  Rebuild();
  if (HandleAllocated()) Update();
}

void TKVGradProgressBar::Paint() {
  // A resize needs no handler of its own: the first paint at the new size finds the bitmap out of
  // step and builds it again.
  if (FBmp.GetSize() != GetClientSize()) BuildBmp(&FBmp);
  GetCanvas()->Draw({}, FBmp);
}

void TKVGradProgressBar::BuildBmp(TBitmap* bitmap) {
  // This comes first because BuildBackBmp also sets FBarRect, which the drawing below is placed
  // by.
  if (FBackDirty || FBackBmp.GetSize() != GetClientSize()) BuildBackBmp(&FBackBmp);
  FBackDirty = false;
  bitmap->SetSize(FBackBmp.GetSize());
  TCanvas* canvas = bitmap->GetCanvas();
  // Covers the whole bitmap and so wipes out the old ticks, caption and caret. The caret is drawn
  // last and lies over the caption.
  canvas->Draw({}, FBackBmp);
  if (FShowTicks) DrawTicks(canvas, FBarRect);
  DrawCaption(canvas, FBarRect);
  if (FShowCarret) DrawMarker(canvas, FBarRect);
}

void TKVGradProgressBar::BuildBackBmp(TBitmap* bitmap) {
  bitmap->SetSize(GetClientSize());
  FBarRect = DrawBackground(bitmap->GetCanvas(), bitmap->GetRect());
  if (FShowBar) DrawBar(bitmap->GetCanvas(), FBarRect);
}

TProgressScale TKVGradProgressBar::GetScale(const TRect& bar) const {
  // Made afresh for each use, so no copy can fall behind the properties. The setters keep the
  // minimum below the maximum, as the scale requires.
  return {bar, FOrientation, FValueMin, FValueMax};
}

// Directions are given for a bar that lies; one that stands turns them.
GradKind TKVGradProgressBar::GetFill(GradDir direction) const {
  if (FOrientation != kvboVert) return ToGradKind(direction);
  return direction == GradDir::gVertical ? GradKind::gHorizontal : GradKind::gVertical;
}

TRect TKVGradProgressBar::DrawBackground(TCanvas* canvas, TRect rect) const {
  DrawFace(canvas, rect, GetFill(GradDir::gVertical), FColors);
  if (FDrawBorder) rect = DrawBevel(canvas, rect, 1, FColors.Border, FColors.Border);
  // The margin takes 2 pixels from each side of what the edges leave, so the bar is 4 narrower and
  // 4 lower than that. In a very small control it can end up empty.
  return ExpandRect(DrawBevels(canvas, rect, GetBevels(), FColors), -kBarMargin);
}

void TKVGradProgressBar::DrawBar(TCanvas* canvas, const TRect& bar) const {
  const std::optional<TRect> band = GetScale(bar).GetBand(FRangeStart, FRangeStop);
  if (!band) return;
  FillFace(canvas, *band, GetFill(FBarGradDir), FColors.Face, FColorRange);
  DrawOutline(canvas, *band, FColorRange);
}

void TKVGradProgressBar::DrawTicks(TCanvas* canvas, const TRect& bar) const {
  canvas->Pen.Color = FTickColor;
  for (const auto& [from, to] : GetScale(bar).GetTicks(FTickFreq)) canvas->Line(from, to);
}

void TKVGradProgressBar::DrawCaption(TCanvas* canvas, const TRect& bar) const {
  canvas->Font = GetFont();
  // Measured before the font is turned, since a standing bar needs the same half height to centre
  // the text across its width.
  const int halfText = canvas->TextHeight(GetCaption()) / 2;
  TPoint at{bar.Left + kCaptionIndent, bar.Bottom - bar.Height() / 2 - halfText};
  if (FOrientation == kvboVert) {
    // In tenths of a degree: the text reads upwards, which is why it starts near the bottom.
    canvas->Font.Orientation = 900;
    at = {bar.Center().X - halfText, bar.Bottom - kCaptionIndent};
  }
  DrawShadowedCaption(canvas, bar, at, GetCaption(), FColors.Dark, GetFont().Color);
}

void TKVGradProgressBar::DrawMarker(TCanvas* canvas, const TRect& bar) {
  // Kept for MouseDown and MouseMove, which test the pointer against it.
  FCaretRect = GetScale(bar).GetCaret(FValueCurrent);
  DrawFrame3D(canvas, FCaretRect, FColorMarkerDark, FColorMarkerLight);
  // The second frame lies one pixel inside the first with its colours swapped.
  DrawFrame3D(canvas, ExpandRect(FCaretRect, -1), FColorMarkerLight, FColorMarkerDark);
}

void TKVGradProgressBar::MouseDown(TMouseButton button, TShiftState shift, TPoint position) {
  const TWeak<TControl> alive(this);
  TSkinned::MouseDown(button, shift, position);
  if (!alive || button != mbLeft) return;
  // Must be set before StepWhileHeld, whose loop runs only as long as it holds.
  FHolding = true;
  FDragging = FCaretRect.Contains(position);
  if (FDragging) {
    SetMouseCapture(true);
  } else {
    StepWhileHeld(position, shift.Contains(ssCtrl));
  }
}

// Once at the pressed point, the value swings round it until the button is released.
void TKVGradProgressBar::StepWhileHeld(TPoint pressed, bool fine) {
  const TWeak<TControl> alive(this);
  do {
    // The test also keeps an empty bar away from GetValueAt, which divides by the bar's size.
    if (FBarRect.Contains(pressed)) StepTowards(pressed, fine ? 1 : StepSize);
    // MouseUp is served in here and clears FHolding; a new press on the caret sets FDragging and
    // ends the loop as well. The step or a served message may destroy the control, so no member is
    // read until alive has been tested.
    Application().ProcessMessages();
    Sleep(kStepInterval);
    // Without the capture the release would go elsewhere, and the steps would never end.
  } while (alive && FHolding && !FDragging && GetMouseCapture() && IsShowing());
}

void TKVGradProgressBar::StepTowards(TPoint pressed, int step) {
  const auto target = static_cast<float>(GetScale(FBarRect).GetValueAt(pressed));
  // An equal value counts as above. With steps of 5 from 50 and a press at 62, the value goes 55,
  // 60, 65, 60, 65 and so on.
  const bool down = FValueCurrent >= static_cast<double>(target);
  SetValueCurrent(down ? ClampedDifference(FValueCurrent, step) : ClampedSum(FValueCurrent, step));
}

void TKVGradProgressBar::MouseMove(TShiftState shift, TPoint position) {
  const TWeak<TControl> alive(this);
  TSkinned::MouseMove(shift, position);
  if (!alive) return;
  SetCursor(FCaretRect.Contains(position) ? crHandPoint : crDefault);
  // A menu or a message box takes the capture, and with it the release that would end the drag.
  if (!GetMouseCapture()) FDragging = false;
  // An empty bar has no length to divide by, so a drag over it changes nothing.
  if (FDragging && !FBarRect.IsEmpty()) DragTo(position);
}

void TKVGradProgressBar::DragTo(TPoint position) {
  int value = GetScale(FBarRect).GetDraggedValue(position);
  // The handler gets the value by reference and may alter it, so the comparison comes after the
  // call: setting it back to the current value stops the move.
  if (!Fire(OnCanDragCaret, this, value) || value == FValueCurrent) return;
  const TWeak<TControl> alive(this);
  SetValueCurrent(value);
  // OnClick has already been fired by SetValueCurrent, so a drag raises it before OnChange.
  if (alive) Fire(OnChange, this);
}

void TKVGradProgressBar::MouseUp(TMouseButton button, TShiftState shift, TPoint position) {
  const TWeak<TControl> alive(this);
  TSkinned::MouseUp(button, shift, position);
  if (!alive || button != mbLeft) return;
  // Ends the loop in StepWhileHeld, which is still running further up the stack when a held press
  // is released.
  FHolding = false;
  // The capture is given up only if a drag took it, and FDragging is already false by then.
  if (std::exchange(FDragging, false)) SetMouseCapture(false);
}
