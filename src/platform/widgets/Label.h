// A text without a window. It starts transparent, and sized to its caption.
#pragma once

#include <array>

#include "platform/ui/Control.h"

enum TTextLayout { tlTop, tlCenter, tlBottom };
// The names stand in the order of the values above, so a new layout needs its name at the same
// place.
constexpr auto EnumNames(TTextLayout) { return std::array{"tlTop", "tlCenter", "tlBottom"}; }

class TCustomLabel : public TGraphicControl {
 public:
  explicit TCustomLabel(TComponent* owner);

  // Offers the five properties below.
  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }

  TAlignment GetAlignment() const { return FAlignment; }
  void SetAlignment(TAlignment alignment);
  TTextLayout GetLayout() const { return FLayout; }
  void SetLayout(TTextLayout layout);
  bool GetAutoSize() const { return FAutoSize; }
  void SetAutoSize(bool autoSize);
  bool GetWordWrap() const { return FWordWrap; }
  void SetWordWrap(bool wrap);
  // There is no field for this: the control style holds it, so a change of csOpaque elsewhere
  // changes this property too.
  bool GetTransparent() const { return !ControlStyle.Contains(csOpaque); }
  void SetTransparent(bool transparent);

 protected:
  void Paint() override;
  void Loaded() override;
  // A new caption or font changes the measured text, so both refit the label rather than just
  // repaint it.
  void CMTextChanged() override { Refit(); }
  void CMFontChanged() override { Refit(); }

 private:
  TStringList GetLines() const;
  void Refit();

  TAlignment FAlignment = taLeftJustify;
  TTextLayout FLayout = tlTop;
  // While this is set, Refit replaces the height, and without wrapping the width too.
  bool FAutoSize = true;
  // Breaks lines at the current width, which Refit therefore keeps.
  bool FWordWrap = false;
};

class TLabel : public TCustomLabel {
 public:
  using TCustomLabel::TCustomLabel;

  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }
};
