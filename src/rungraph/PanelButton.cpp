/*
 * Mouse messages drive two flags, FMouseInside and FPressed, which together with FDown settle the
 * outer bevel that PaintAt draws. The first move over the button takes the capture, so that later
 * moves arrive from outside it too and the button can tell when the pointer has left. Event
 * handlers may destroy the button, so code that goes on after Fire first looks at its result or at
 * a TWeak. Paint and PaintToCanvas share PaintAt and differ in the bounds and font they pass.
 */
#include "rungraph/PanelButton.h"

#include <cmath>

#include "common/Rounding.h"
#include "platform/ui/Screen.h"
#include "platform/ui/model/Publish.h"
#include "rungraph/InRect.h"

namespace {

constexpr TColor kBevelLight = RGB(0xF0, 0xF0, 0xF0);
constexpr TColor kDarkHatch = RGB(0x0A, 0x0A, 0x0A);

TFont Turned(TFont font, int orientation) {
  // Integer division drops the odd tenths, so 455 becomes 450 and the font stands at the same
  // whole degree that TTurnedCaption reckons with.
  font.Orientation = orientation / 10 * 10;
  return font;
}

// The extents of a caption at an angle. They are reckoned with 0.01745 radians to the degree, so a
// right angle is not quite one.
struct TTurnedCaption {
  // The height is that of a "W", so it does not vary with the letters of the caption.
  TTurnedCaption(const TFont& font, const AnsiString& caption, int orientation)
      : Size{MeasureText(font, caption).Width, MeasureText(font, "W").Height} {
    const int degrees = orientation / 10;
    Sine = std::sin(degrees * 0.01745);
    Cosine = std::cos(degrees * 0.01745);
  }

  // The text's own width and height are both projected on the axis. A 40 by 10 caption at 90
  // degrees is about 10 wide and 40 high.
  double Width() const { return Size.Width * Cosine + Size.Height * Sine; }
  double Height() const { return Size.Width * Sine + Size.Height * Cosine; }

  // Where the text starts when it is centred.
  TPoint StartIn(const TRect& bounds) const {
    // Text climbs from its start as the angle grows, so the start must lie lower by that climb.
    // With a 40 by 10 caption in bounds 100 high, the start is at 45 for 0 degrees (rise -10) and
    // at about 70 for 90 degrees (rise near 40).
    const double rise = Size.Width * Sine - Size.Height * Cosine;
    return {TruncateToPixel((bounds.Width() - Width()) * 0.5 + bounds.Left),
            TruncateToPixel((bounds.Height() + rise) * 0.5 + bounds.Top)};
  }

  TSize Size;
  double Sine;
  double Cosine;
};

void DrawPanelBevel(TCanvas* canvas, TRect& rect, TBevelCut cut, int width) {
  const TPanelBevelColors colors = PanelBevelColors(cut);
  // Frame3D shrinks the rectangle by the width it has drawn, so the caller's next frame falls
  // inside this one.
  Frame3D(canvas, rect, colors.TopLeft, colors.BottomRight, width);
}

}  // namespace

TPanelBevelColors PanelBevelColors(TBevelCut cut) {
  // Every cut but bvLowered gets the raised colours, bvNone included, which PaintAt passes for a
  // flat button at design time.
  if (cut == bvLowered) return {clBtnShadow, clBtnHighlight};
  return {kBevelLight, clBtnShadow};
}

TPanelButton::TPanelButton(TComponent* owner) : TPanel(owner) { SetBevelOuter(bvNone); }

const TClassInfo& TPanelButton::Class() {
  using T = TPanelButton;
  // Built on the first call, so the parent's class information is ready whatever the order in
  // which static objects are initialised.
  static const TClassInfo info =
      Publish<T>("TPanelButton", TPanel::Class())
          .Property("Font", &T::GetFont, &T::SetFont)
          .Property("Down", &T::GetDown, &T::SetDown, false)
          .Property("Orientation", &T::GetOrientation, &T::SetOrientation, 0)
          .Property("Transparent", &T::GetTransparent, &T::SetTransparent, false)
          .Field("Style", &T::Style, pbsButton)
          .Field("DropdownMenu", &T::DropdownMenu)
          .Field("OnCtrlClick", &T::OnCtrlClick)
          .Field("OnRightClick", &T::OnRightClick)
          .Field("OnMove", &T::OnMove)
          .Field("OnMouseEnter", &T::OnMouseEnter)
          .Field("OnMouseExit", &T::OnMouseExit);
  return info;
}

void TPanelButton::Loaded() {
  TPanel::Loaded();
  // Once loading is over FDown alone decides the bevel, whatever it was before.
  SetBevelOuter(FDown ? bvLowered : bvNone);
}

void TPanelButton::SetDown(bool down) {
  FDown = down;
  // Down wins over hovering. A button let up under the pointer or during a press goes to raised,
  // not flat.
  SetBevelOuter(down ? bvLowered : FMouseInside || FPressed ? bvRaised : bvNone);
}

void TPanelButton::SetOrientation(int angle) {
  FOrientation = angle;
  FCaptionFont = Turned(FCaptionFont, angle);
  Invalidate();
}

// The caption is placed by Orientation, so it is also drawn at that angle, whatever the font says.
void TPanelButton::SetFont(const TFont& font) {
  FCaptionFont = Turned(font, FOrientation);
  Invalidate();
}

void TPanelButton::SetTransparent(bool transparent) {
  if (!Change(FTransparent, transparent)) return;
  // A transparent button skips PaintFace and so does not cover its whole area, which is what
  // csOpaque would promise. FTransparent must be stored before RenewParams, because CreateParams
  // reads it.
  ControlStyle.Set(csOpaque, !transparent);
  RenewParams();
}

int TPanelButton::CaptionWidth() const {
  // Past a right angle the cosine is negative and the sum can be too, about -40 for a 40 by 10
  // caption at 180 degrees, so the sign is dropped.
  return Truncate(std::abs(TTurnedCaption(FCaptionFont, GetCaption(), FOrientation).Width()));
}

int TPanelButton::CaptionHeight() const {
  return Truncate(std::abs(TTurnedCaption(FCaptionFont, GetCaption(), FOrientation).Height()));
}

int TPanelButton::GrayScale(TColor color) {
  // A plain mean without weights: pure red gives 255 / 3 = 85. The sum is taken as int, so it
  // cannot overflow a byte.
  return (GetRValue(color) + GetGValue(color) + GetBValue(color)) / 3;
}

void TPanelButton::SetHovering(bool hovering) {
  // The flag and the capture change together; WMMouseMove relies on the capture to learn that the
  // pointer has left.
  FMouseInside = hovering;
  SetCaptureControl(hovering ? this : nullptr);
}

// A button that is held down stays lowered whatever the mouse does.
void TPanelButton::ShowBevel(TBevelCut cut) {
  if (!FDown) SetBevelOuter(cut);
}

bool TPanelButton::BeginHover() {
  SetHovering(true);
  ShowBevel(bvRaised);
  // The handler comes last because it may destroy the button, after which no member may be
  // touched.
  return Fire(OnMouseEnter, this);
}

void TPanelButton::WMMouseMove(const TWMMouse& message) {
  if (!GetEnabled()) return;
  BringToFront();
  // False means that the button is gone, so the method leaves without reading another member.
  if (!FMouseInside && !BeginHover()) return;

  const bool inside = InRect(GetClientRect(), message.Position);
  if (FPressed) {
    // A pressed button keeps the capture when the pointer leaves; the bevel just shows whether a
    // release now would fall inside.
    ShowBevel(inside ? bvLowered : bvRaised);
  } else if (!inside) {
    // Hovering ends before OnMouseExit fires, so the handler finds the capture given up and the
    // bevel settled.
    SetHovering(false);
    ShowBevel(bvNone);
    if (FTransparent) ReDisplay();
    Fire(OnMouseExit, this);
  }
}

void TPanelButton::WMLButtonDown(const TWMMouse& /*message*/) {
  if (!GetEnabled()) return;
  // The whole drag runs inside this call, so a pbsDrag button never sets FPressed here.
  if (Style == pbsDrag) return FollowMouse();
  FPressed = true;
  SetMouseCapture(true);  // no move may have come since the last release gave it up
  SetBevelOuter(bvLowered);
}

// Outside its parent, a button that the user drags could not be grabbed again. One larger than the
// parent lies at its left or top edge.
TPoint TPanelButton::WithinParent(TPoint place) const {
  if (!GetParent()) return place;
  return PlaceWithin(TRect::At(place, {GetWidth(), GetHeight()}), GetParent()->GetClientRect());
}

void TPanelButton::KeepInsideParent() {
  const TPoint place = WithinParent(GetBoundsRect().TopLeft());
  // A button that already lies inside gets no SetBounds, and so no needless move.
  if (place != GetBoundsRect().TopLeft()) SetBounds(place.X, place.Y, GetWidth(), GetHeight());
}

void TPanelButton::FollowMouse() {
  if (!Fire(OnStartDrag, this)) return;
  // The hover capture is given up for the time of DragWindow and taken again once the drag is
  // over.
  SetHovering(false);
  // Moving can fire OnMove through WMMove, and that handler may destroy the button during the
  // drag.
  const TWeak alive(this);
  DragWindow();
  if (!alive) return;
  SetHovering(true);
  Fire(OnEndDrag, this, GetParent(), GetBoundsRect().TopLeft());
}

void TPanelButton::WMLButtonUp(const TWMMouse& message) {
  if (!GetEnabled()) return;
  // With FMouseInside cleared, the next move counts as a new entry: the button rises and
  // OnMouseEnter fires again after a click.
  SetHovering(false);
  const TWeak alive(this);
  // Unlike for a move, the edges count as outside.
  if (TRect{1, 1, GetWidth(), GetHeight()}.Contains(message.Position)) {
    // A click whose handler destroyed the button must not go on to the bevel or the menu.
    if (FireClick(message.Keys)) FinishClickInside();
  } else if (!FDown) {
    SetBevelOuter(bvNone);
    FireClick(message.Keys);  // a press that ends outside is a click too
  }
  if (!alive) return;
  if (FTransparent) ReDisplay();
  // Cleared last, so that SetDown called during the click still sees a press and shows a check
  // button that goes up as raised.
  FPressed = false;
}

bool TPanelButton::FireClick(TShiftState keys) {
  // The keys must equal Ctrl exactly: Ctrl with Shift gives OnClick, and so does Ctrl when
  // OnCtrlClick has no handler.
  return Fire(keys == TShiftState{ssCtrl} && OnCtrlClick ? OnCtrlClick : OnClick, this);
}

void TPanelButton::FinishClickInside() {
  if (Style == pbsCheck) {
    SetDown(!FDown);
  } else if (Style != pbsCodeControl) {
    SetBevelOuter(bvNone);
  }
  // The menu opens after the bevel has gone flat, so the button does not look pressed while the
  // menu is up.
  if (Style == pbsDropDown && DropdownMenu) DropdownMenu->Popup(Screen().GetCursorPos());
}

void TPanelButton::WMRButtonUp(const TWMMouse& /*message*/) {
  // The order matters: OnRightClick fires even without a popup menu, and the menu is asked for
  // only if the handler left the button alive.
  if (!GetEnabled() || !Fire(OnRightClick, this) || !GetPopupMenu()) return;
  SetHovering(false);
  ShowBevel(bvNone);
  GetPopupMenu()->Popup(Screen().GetCursorPos());
}

void TPanelButton::WMMove() {
  if (!GetEnabled() || Style != pbsDrag || !FTransparent) return;
  ReDisplay();
  Fire(OnMove, this);
}

void TPanelButton::CMEnabledChanged() {
  // WMMouseMove ignores a disabled button, so hovering would otherwise never end and the capture
  // would stay.
  if (!GetEnabled()) LetGoOfMouse();
  TPanel::CMEnabledChanged();
}

void TPanelButton::CMVisibleChanged() {
  if (!GetVisible()) LetGoOfMouse();
  TPanel::CMVisibleChanged();
}

// For a button that will not hear of the pointer leaving it.
void TPanelButton::LetGoOfMouse() {
  // The flags are read before they are cleared. Without a hover or press the bevel is left alone,
  // since it may have been set by other code.
  if (FMouseInside || FPressed) ShowBevel(bvNone);
  FMouseInside = FPressed = false;
  SetMouseCapture(false);
}

void TPanelButton::Paint() { PaintAt(GetCanvas(), GetClientRect(), FCaptionFont); }

void TPanelButton::PaintToCanvas(TCanvas* canvas) const {
  // The bounds are in the parent's coordinates, so the canvas must have its origin where the
  // parent has.
  PaintAt(canvas, GetBoundsRect(), Turned(FCaptionFont, FOrientation));
}

void TPanelButton::PaintAt(TCanvas* canvas, const TRect& bounds, const TFont& font) const {
  TRect face = bounds;
  // Frames are drawn from the outside in, and each call leaves `face` smaller for the next. At
  // design time a flat button gets a frame too, so that it can be seen.
  if (GetBevelOuter() != bvNone || IsDesigning()) {
    DrawPanelBevel(canvas, face, GetBevelOuter(), GetBevelWidth());
  }
  Frame3D(canvas, face, GetColor(), GetColor(), GetBorderWidth());
  if (GetBevelInner() != bvNone) DrawPanelBevel(canvas, face, GetBevelInner(), GetBevelWidth());
  // The frames can use up everything: a button 4 pixels high with a bevel of 1 and a border of 1
  // has no face left.
  if (face.IsEmpty()) return;

  if (!FTransparent) PaintFace(canvas, face);
  if (GetCaption().empty()) return;
  // A clear brush keeps the text from filling its background, so the face shows between the
  // letters. It must follow PaintFace, which sets a solid or hatched brush.
  canvas->Brush.SetStyle(bsClear);
  canvas->Font = font;
  // The caption is centred in the full bounds but clipped to the face, so it never runs over the
  // frames.
  const TPoint start = TTurnedCaption(font, GetCaption(), FOrientation).StartIn(bounds);
  canvas->TextRect(face, start, GetCaption());
}

void TPanelButton::PaintFace(TCanvas* canvas, const TRect& face) const {
  canvas->Brush = TBrush(GetColor());
  canvas->FillRect(face);
  if (GetEnabled()) return;
  // The hatch of a disabled button contrasts with its face: a grey of 192 gets the dark hatch, one
  // of 100 the white.
  canvas->Brush = TBrush(GrayScale(GetColor()) > 127 ? kDarkHatch : clWhite, bsDiagCross);
  canvas->FillRect(face);
}
