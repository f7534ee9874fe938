// The skinned check box: a caption, and a box of 15 by 15 pixels that shows a cross when checked.
#pragma once

#include "controls/KVGradCustomControl.h"

enum CheckBoxLayout : std::uint8_t { cbRight, cbLeft };
constexpr auto EnumNames(CheckBoxLayout) { return std::array{"cbRight", "cbLeft"}; }

enum CheckBoxState : std::uint8_t { cbUnchecked, cbChecked, cbGrayed };
constexpr auto EnumNames(CheckBoxState) {
  return std::array{"cbUnchecked", "cbChecked", "cbGrayed"};
}

class TKVGradCheckBox : public TKVGradCustomControl {
 public:
  explicit TKVGradCheckBox(TComponent* owner);

  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }

  // Checked and State follow each other, except that a grayed box keeps its Checked.
  bool GetChecked() const { return FChecked; }
  void SetChecked(bool checked);
  CheckBoxState GetState() const { return FState; }
  void SetState(CheckBoxState state);
  CheckBoxLayout GetLayout() const { return FLayout; }
  void SetLayout(CheckBoxLayout layout);

  // Sizes the bitmap and paints the background, unless the control is transparent.
  void BuildBmp(TBitmap* bitmap) const;

  void Click() override;

 protected:
  void WMPaint() override;
  void CMTextChanged() override { Invalidate(); }

 private:
  void DrawCaption();
  void DrawBox();

  TBitmap FBmp;
  bool FChecked = false;
  CheckBoxLayout FLayout = cbLeft;
  CheckBoxState FState = cbUnchecked;
};
