// The skinned push button. Each of its four looks has six colours, is drawn once into a bitmap and
// is from then on only copied.
#pragma once

#include <array>
#include <cstdint>

#include "controls/skin/Skin.h"
#include "platform/ui/ModalResult.h"
#include "platform/ui/WinControl.h"

enum ButtonState : std::uint8_t { bstUp, bstDown, bstOver };

// Removes every "&", doubled ones too.
AnsiString StripAccelChars(AnsiString text);

class TKVGradButton : public TCustomControl {
 public:
  enum class Look { Up = bstUp, Down = bstDown, Over = bstOver, Disabled };
  using Colors = TSkinColors;

  explicit TKVGradButton(TComponent* owner);

  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }

  const Colors& GetColors(Look look) const { return FFaces[Index(look)].Colors; }
  void SetColorUpFace(TColor color) { Recolor(Look::Up, &Colors::Face, color); }
  void SetColorUpGrad(TColor color) { Recolor(Look::Up, &Colors::Grad, color); }
  void SetColorUpDark(TColor color) { Recolor(Look::Up, &Colors::Dark, color); }
  void SetColorUpLight(TColor color) { Recolor(Look::Up, &Colors::Light, color); }
  void SetColorUpBorder(TColor color) { Recolor(Look::Up, &Colors::Border, color); }
  void SetColorUpText(TColor color) { Recolor(Look::Up, &Colors::Text, color); }
  void SetColorDownFace(TColor color) { Recolor(Look::Down, &Colors::Face, color); }
  void SetColorDownGrad(TColor color) { Recolor(Look::Down, &Colors::Grad, color); }
  void SetColorDownDark(TColor color) { Recolor(Look::Down, &Colors::Dark, color); }
  void SetColorDownLight(TColor color) { Recolor(Look::Down, &Colors::Light, color); }
  void SetColorDownBorder(TColor color) { Recolor(Look::Down, &Colors::Border, color); }
  void SetColorDownText(TColor color) { Recolor(Look::Down, &Colors::Text, color); }
  void SetColorOverFace(TColor color) { Recolor(Look::Over, &Colors::Face, color); }
  void SetColorOverGrad(TColor color) { Recolor(Look::Over, &Colors::Grad, color); }
  void SetColorOverDark(TColor color) { Recolor(Look::Over, &Colors::Dark, color); }
  void SetColorOverLight(TColor color) { Recolor(Look::Over, &Colors::Light, color); }
  void SetColorOverBorder(TColor color) { Recolor(Look::Over, &Colors::Border, color); }
  void SetColorOverText(TColor color) { Recolor(Look::Over, &Colors::Text, color); }
  void SetColorDisabledFace(TColor color) { Recolor(Look::Disabled, &Colors::Face, color); }
  void SetColorDisabledGrad(TColor color) { Recolor(Look::Disabled, &Colors::Grad, color); }
  void SetColorDisabledDark(TColor color) { Recolor(Look::Disabled, &Colors::Dark, color); }
  void SetColorDisabledLight(TColor color) { Recolor(Look::Disabled, &Colors::Light, color); }
  void SetColorDisabledBorder(TColor color) { Recolor(Look::Disabled, &Colors::Border, color); }
  void SetColorDisabledText(TColor color) { Recolor(Look::Disabled, &Colors::Text, color); }
  TColor GetColorFocusRect() const { return FColorFocusRect; }
  void SetColorFocusRect(TColor color);

  void BuildBmpUp(TBitmap* bitmap) const { BuildBmp(Look::Up, bitmap); }
  void BuildBmpDown(TBitmap* bitmap) const { BuildBmp(Look::Down, bitmap); }
  void BuildBmpOver(TBitmap* bitmap) const { BuildBmp(Look::Over, bitmap); }
  void BuildBmpDisabled(TBitmap* bitmap) const { BuildBmp(Look::Disabled, bitmap); }
  void DrawCaption(TBitmap* bitmap, const AnsiString& text, TColor shadow, TColor textColor) const;

  // Hands the modal result to the form, and fires OnClick. A disabled button does neither.
  void Click() override;

  TModalResult ModalResult = mrNone;

 protected:
  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, TPoint position) override;
  void MouseMove(TShiftState shift, TPoint position) override;
  void MouseUp(TMouseButton button, TShiftState shift, TPoint position) override;
  void CMMouseLeave() override;
  void WMSetFocus() override;
  void WMKillFocus() override;
  void WMEraseBkgnd() override {}
  // The window stays enabled, and keeps the focus and the mouse input, but no click.
  void CMEnabledChanged() override { Paint(); }
  void CMTextChanged() override { RebuildLooks(); }
  void CMFontChanged() override { RebuildLooks(); }

 private:
  struct Face {
    TSkinColors Colors;
    TBitmap Picture;
    bool Stale = true;
  };

  static std::size_t Index(Look look) { return static_cast<std::size_t>(look); }

  Look GetShownLook() const { return GetEnabled() ? static_cast<Look>(FState) : Look::Disabled; }
  bool IsInside(TPoint point) const;
  void SetState(ButtonState state);
  void Recolor(Look look, TColorRole role, TColor color);
  void RebuildLooks();
  void ShowChange();
  void BuildBmp(Look look, TBitmap* bitmap) const;
  void DrawFocusRect(TBitmap* bitmap) const;

  std::array<Face, 4> FFaces;
  TColor FColorFocusRect = clCaptionText;
  ButtonState FState = bstUp;
  bool FPressed = false;  // the left button went down here and has not come up
  bool FFocused = false;
};
