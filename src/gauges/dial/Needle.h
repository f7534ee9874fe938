// A dial's needle and its hub. Sizes are fractions of a reference size that the dial supplies.
#pragma once

#include "platform/graphics/Bitmap.h"
#include "platform/ui/model/Object.h"

class TComponent;

// A narrow wedge from the point to an arc through the two tail corners.
struct TNeedleShape {
  TPoint Point;
  TPoint Tail;
  TPoint LeftCorner;
  TPoint RightCorner;
  int Length = 0;
};

class TNeedle : public TPersistent {
 public:
  TNeedle() = default;
  // A needle made for a dial has a grey hub and grey accents.
  explicit TNeedle(TComponent* owner);

  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }

  // These fire OnNeedleChange.
  TColor GetColor() const { return FColor; }
  void SetNdlClr(TColor color);
  TColor GetAccents() const { return FAccents; }
  void SetMrkClr(TColor color);
  double GetLength() const { return FLength; }
  void Setlength(double length);
  double GetWidth() const { return FWidth; }
  void Setwidth(double width);
  // From the hub's centre to the needle's point.
  double GetOutRad() const { return FOutRad; }
  void SetOutRad(double distance);

  // These fire OnHubChange.
  TColor GetHubColor() const { return FHubColor; }
  void SetHubClr(TColor color);
  double GetHubSize() const { return FHubSize; }
  void Sethubsize(double diameter);

  double GetNdlAngl() const { return FNdlAngl; }
  void SetNdlAngl(double angle) { FNdlAngl = angle; }

  TNeedleShape GetShape() const;
  void Draw(TBitmap* bitmap) const { Draw(bitmap, FColor); }
  virtual void Draw(TBitmap* bitmap, TColor color) const;
  void DrawHub(TBitmap* bitmap) const;

  int HubX = 0;
  int HubY = 0;
  int RefSize = 0;

  TNotifyEvent OnNeedleChange;
  TNotifyEvent OnHubChange;

 private:
  TColor FColor = clWhite;
  TColor FHubColor = clSilver;
  TColor FAccents = clBlue;
  double FLength = 0.5;
  double FWidth = 0.06;
  double FHubSize = 0.1;
  double FOutRad = 0.375;
  double FNdlAngl = 0;
};

// The same needle, with the hub drawn over it.
class TNeedleTwo : public TNeedle {
 public:
  using TNeedle::Draw;
  using TNeedle::TNeedle;

  void Draw(TBitmap* bitmap, TColor color) const override;
};
