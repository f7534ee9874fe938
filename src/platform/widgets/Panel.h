// A container with bevelled edges and a caption.
#pragma once

#include <array>

#include "platform/ui/WinControl.h"

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
constexpr auto EnumNames(TBevelCut) {
  return std::array{"bvNone", "bvLowered", "bvRaised", "bvSpace"};
}

// Draws `width` rings inside the rectangle, and narrows it by them.
void Frame3D(TCanvas* canvas, TRect& rect, TColor topLeft, TColor bottomRight, int width);

class TCustomPanel : public TCustomControl {
 public:
  explicit TCustomPanel(TComponent* owner);

  // Offers the properties below.
  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }

  TAlignment GetAlignment() const { return FAlignment; }
  void SetAlignment(TAlignment alignment);
  TBevelCut GetBevelInner() const { return FBevelInner; }
  void SetBevelInner(TBevelCut cut);
  TBevelCut GetBevelOuter() const { return FBevelOuter; }
  void SetBevelOuter(TBevelCut cut);
  int GetBevelWidth() const { return FBevelWidth; }
  void SetBevelWidth(int width);  // refuses less than 1
  int GetBorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(int width);  // refuses less than 0

  bool Locked = false;  // stored and streamed only

 protected:
  void Paint() override;
  void CMTextChanged() override { Invalidate(); }
  TRect GetAlignRect() const override;

 private:
  void DrawBevel(TRect& rect, TBevelCut cut);
  void EdgesChanged();

  TAlignment FAlignment = taCenter;
  TBevelCut FBevelInner = bvNone;
  TBevelCut FBevelOuter = bvRaised;
  int FBevelWidth = 1;
  int FBorderWidth = 0;
};

class TPanel : public TCustomPanel {
 public:
  using TCustomPanel::TCustomPanel;

  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }
};
