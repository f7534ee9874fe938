// A panel that acts as a button: flat until the pointer enters it, raised under the pointer and
// lowered while pressed or held down. Its caption can stand at any angle.
#pragma once

#include <array>
#include <cstdint>

#include "platform/ui/Menu.h"
#include "platform/widgets/Panel.h"

enum TPanelButtonStyle : std::uint8_t {
  pbsButton,
  pbsCheck,        // a click toggles Down
  pbsDropDown,     // a click opens DropdownMenu
  pbsDrag,         // the user drags it around its parent
  pbsCodeControl,  // a click leaves the bevel to the owner
};
constexpr auto EnumNames(TPanelButtonStyle) {
  return std::array{"pbsButton", "pbsCheck", "pbsDropDown", "pbsDrag", "pbsCodeControl"};
}

struct TPanelBevelColors {
  TColor TopLeft;
  TColor BottomRight;
};
TPanelBevelColors PanelBevelColors(TBevelCut cut);

class TPanelButton : public TPanel {
 public:
  explicit TPanelButton(TComponent* owner);

  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }

  bool GetDown() const { return FDown; }
  void SetDown(bool down);
  // The caption's angle, counter-clockwise, in tenths of a degree of which only whole degrees show.
  int GetOrientation() const { return FOrientation; }
  void SetOrientation(int angle);
  bool GetTransparent() const { return FTransparent; }
  void SetTransparent(bool transparent);
  // The caption's own font, which never follows the parent's.
  const TFont& GetFont() const { return FCaptionFont; }
  void SetFont(const TFont& font);

  // The extents of the caption as it is turned.
  int CaptionWidth() const;
  int CaptionHeight() const;

  // Paints the button on another canvas, at its bounds.
  void PaintToCanvas(TCanvas* canvas) const;
  // Has what lies under a transparent button shown afresh.
  void ReDisplay() { Invalidate(); }

  // Of the raw value: a system colour is not looked up.
  static int GrayScale(TColor color);

  TPanelButtonStyle Style = pbsButton;
  TWeak<TPopupMenu> DropdownMenu;

  TNotifyEvent OnCtrlClick;  // in place of OnClick, when Ctrl alone is held
  TNotifyEvent OnRightClick;
  TNotifyEvent OnMove;  // only of a transparent pbsDrag button
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseExit;

 protected:
  // These replace the platform's handling: OnMouseMove and its kin are not fired.
  void WMMouseMove(const TWMMouse& message) override;
  void WMLButtonDown(const TWMMouse& message) override;
  void WMLButtonUp(const TWMMouse& message) override;
  void WMRButtonUp(const TWMMouse& message) override;
  void WMMove() override;
  void CMEnabledChanged() override;
  void CMVisibleChanged() override;

  void CreateParams(TCreateParams& params) override { params.Transparent = FTransparent; }
  void Loaded() override;
  void Paint() override;

  // Takes the mouse, rises and fires OnMouseEnter. False when the handler destroyed the button.
  bool BeginHover();

  // The place nearest to `place` at which the button lies inside its parent, as far as it fits.
  TPoint WithinParent(TPoint place) const;
  void KeepInsideParent();

 private:
  void SetHovering(bool hovering);
  void LetGoOfMouse();
  void ShowBevel(TBevelCut cut);
  void FollowMouse();
  bool FireClick(TShiftState keys);
  void FinishClickInside();

  void PaintAt(TCanvas* canvas, const TRect& bounds, const TFont& font) const;
  void PaintFace(TCanvas* canvas, const TRect& face) const;

  TFont FCaptionFont;
  int FOrientation = 0;
  bool FDown = false;
  bool FTransparent = false;
  bool FMouseInside = false;  // the pointer is over the button, which holds the capture
  bool FPressed = false;
};
