/*
 * Turns a needle's fractional sizes into pixels and draws it. The dial sets the hub position,
 * RefSize and angle beforehand; GetShape derives the corner points from them at each drawing, so
 * nothing computed is kept. Setters report real changes through two events, one for the needle and
 * one for the hub, so that an owner can redraw the part concerned.
 */
#include "gauges/dial/Needle.h"

#include "common/Rounding.h"
#include "gauges/dial/DialAngles.h"
#include "platform/ui/model/Publish.h"

TNeedle::TNeedle(TComponent*) : FHubColor(clGray), FAccents(clGray) {}

const TClassInfo& TNeedle::Class() {
  static const TClassInfo info =
      Publish<TNeedle>("TNeedle")
          .Property("HubColor", &TNeedle::GetHubColor, &TNeedle::SetHubClr, clGray)
          .Property("Color", &TNeedle::GetColor, &TNeedle::SetNdlClr, clWhite)
          .Property("Accents", &TNeedle::GetAccents, &TNeedle::SetMrkClr, clGray)
          .Property("Length", &TNeedle::GetLength, &TNeedle::Setlength, 0)
          .Property("Width", &TNeedle::GetWidth, &TNeedle::Setwidth, 0)
          .Property("HubSize", &TNeedle::GetHubSize, &TNeedle::Sethubsize, 0);
  return info;
}

// Setting the colour it already has fires nothing, and the same test guards the other setters.
void TNeedle::SetNdlClr(TColor color) {
  if (Change(FColor, color)) Fire(OnNeedleChange, this);
}

void TNeedle::SetMrkClr(TColor color) {
  if (Change(FAccents, color)) Fire(OnNeedleChange, this);
}

void TNeedle::Setlength(double length) {
  if (Change(FLength, length)) Fire(OnNeedleChange, this);
}

void TNeedle::Setwidth(double width) {
  if (Change(FWidth, width)) Fire(OnNeedleChange, this);
}

void TNeedle::SetOutRad(double distance) {
  if (Change(FOutRad, distance)) Fire(OnNeedleChange, this);
}

void TNeedle::SetHubClr(TColor color) {
  if (Change(FHubColor, color)) Fire(OnHubChange, this);
}

void TNeedle::Sethubsize(double diameter) {
  if (Change(FHubSize, diameter)) Fire(OnHubChange, this);
}

TNeedleShape TNeedle::GetShape() const {
  const TPoint hub{HubX, HubY};
  const double length = RefSize * FLength;
  const double reach = RefSize * FOutRad;
  const double halfWidth = RefSize * FWidth * 0.5;
  // The negative distance puts the tail across the hub from the point. With RefSize 200 and the
  // default sizes, length is 100, reach 75 and halfWidth 6, so the tail lies 25 - 6 * kDepth
  // pixels behind the hub.
  const TPoint tail = DialPoint(hub, -(length - reach - halfWidth * TBarbs::kDepth), FNdlAngl);
  const TBarbs corners(tail, halfWidth, FNdlAngl);
  return {DialPoint(hub, reach, FNdlAngl), tail, corners.Left, corners.Right,
          TruncateToPixel(length)};
}

void TNeedle::Draw(TBitmap* bitmap, TColor color) const {
  const TNeedleShape shape = GetShape();
  TCanvas* canvas = bitmap->GetCanvas();
  canvas->SetColors(color);
  canvas->Pen.Width = 0;
  DrawWedge(canvas, shape.Point, shape.Length, shape.LeftCorner, shape.RightCorner);

  // The accents follow the wedge, which would otherwise cover them.
  canvas->Pen.Color = FAccents;
  canvas->Line(shape.Point, shape.Tail);
  canvas->Line(shape.Tail, shape.LeftCorner);
  canvas->Line(shape.Tail, shape.RightCorner);
}

void TNeedle::DrawHub(TBitmap* bitmap) const {
  TCanvas* canvas = bitmap->GetCanvas();
  canvas->SetColors(FHubColor);
  // Adding 0.5 before truncating rounds the radius to the nearest pixel: 10.5 becomes 11, and 10.4
  // becomes 10.
  canvas->Ellipse(CircleBox({HubX, HubY}, TruncateToPixel(RefSize * FHubSize * 0.5 + 0.5)));
}

// The one-argument Draw arrives here too, because it calls this virtual overload with the needle's
// own colour.
void TNeedleTwo::Draw(TBitmap* bitmap, TColor color) const {
  TNeedle::Draw(bitmap, color);
  DrawHub(bitmap);
}
