// A container under a row of tabs of equal width. It has no pages of its own: the host answers
// OnChange by showing what belongs to the selected tab.
#pragma once

#include <array>
#include <optional>

#include "controls/skin/BevelledControl.h"

// Holds a skin for each of its three parts, the tab texts, the size of a tab and the selected
// index. The setters funnel into a few private methods that store the value and ask for a repaint.
// Painting goes from Paint to DrawTab for each tab, with bitmaps supplied by the Build methods.
// Mouse presses take the opposite way, from a point to a tab index and on to the two events.
class TKVGradTabControl : public TBevelledControl {
 public:
  // The values index FSkins, so they have to run from 0 without gaps, and a new part needs a
  // larger array.
  enum Part { kActive, kInactive, kBackground };
  using TChangingEvent = std::function<void(TObject* sender, bool& allowChange)>;

  explicit TKVGradTabControl(TComponent* owner);

  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }

  const TSkin& GetSkin(Part part) const { return FSkins[part]; }
  // The colour setters name a part and a role, and leave the comparison and the repaint to
  // Recolor.
  void SetColorActiveFace(TColor color) { Recolor(kActive, &TSkinColors::Face, color); }
  void SetColorActiveGrad(TColor color) { Recolor(kActive, &TSkinColors::Grad, color); }
  void SetColorActiveDark(TColor color) { Recolor(kActive, &TSkinColors::Dark, color); }
  void SetColorActiveLight(TColor color) { Recolor(kActive, &TSkinColors::Light, color); }
  void SetColorInactiveFace(TColor color) { Recolor(kInactive, &TSkinColors::Face, color); }
  void SetColorInactiveGrad(TColor color) { Recolor(kInactive, &TSkinColors::Grad, color); }
  void SetColorInactiveDark(TColor color) { Recolor(kInactive, &TSkinColors::Dark, color); }
  void SetColorInactiveLight(TColor color) { Recolor(kInactive, &TSkinColors::Light, color); }
  void SetColorBackgroundFace(TColor color) { Recolor(kBackground, &TSkinColors::Face, color); }
  void SetColorBackgroundGrad(TColor color) { Recolor(kBackground, &TSkinColors::Grad, color); }
  void SetColorBackgroundDark(TColor color) { Recolor(kBackground, &TSkinColors::Dark, color); }
  void SetColorBackgroundLight(TColor color) { Recolor(kBackground, &TSkinColors::Light, color); }
  // Unlike the colour setters, these ask for a repaint even when the kind stays the same.
  void SetBgGradKind(GradKind kind) { SetFill(kBackground, kind); }
  void SetActiveTabGradKind(GradKind kind) { SetFill(kActive, kind); }
  void SetInactiveTabGradKind(GradKind kind) { SetFill(kInactive, kind); }
  void SetBgBoarderKind(BoarderKind kind) { SetBorder(kBackground, kind); }
  void SetActiveTabBoarderKind(BoarderKind kind) { SetBorder(kActive, kind); }
  void SetInactiveTabBoarderKind(BoarderKind kind) { SetBorder(kInactive, kind); }
  // Stands for the tabs' borders too, since SetBoarderColor writes the same colour to each skin.
  TColor GetBoarderColor() const { return FSkins[kBackground].Colors.Border; }
  void SetBoarderColor(TColor color);

  int GetTabHeight() const { return FTabSize.Height; }
  void SetTabHeight(int height);
  // Each paint shares out the control's width anew.
  int GetTabWidth() const { return FTabSize.Width; }
  // Does not ask for a repaint: Paint itself calls this, and each paint would then cause another.
  void SetTabWidth(int width) { FTabSize.Width = width; }
  // Any number; with one that names no tab, none is active.
  int GetTabIndex() const { return FTabIndex; }
  void SetTabIndex(int index);
  // Editing the list in place does not repaint.
  TStringList& GetTabs() { return FTabs; }
  const TStringList& GetTabs() const { return FTabs; }
  void SetTabs(const TStringList& tabs);

  void DrawBackground();
  // The background is as large as the client area, the tabs as large as FTabSize; the given bitmap
  // is resized to fit.
  void BuildBGBmp(TBitmap* bitmap) const { BuildBmp(kBackground, GetClientSize(), bitmap); }
  void BuildActiveTabBmp(TBitmap* bitmap) const { BuildBmp(kActive, FTabSize, bitmap); }
  void BuildInactiveTabBmp(TBitmap* bitmap) const { BuildBmp(kInactive, FTabSize, bitmap); }

  // Both are fired by a click only, also by one on the active tab.
  TChangingEvent OnChanging;
  TNotifyEvent OnChange;

 protected:
  TRect GetAlignRect() const override;
  void Paint() override;
  // Paint calls this for one tab after another, from the left, with a rectangle in the control's
  // coordinates. An override takes over the skin as well as the caption.
  virtual void DrawTab(int index, const TRect& rect, bool active);
  void MouseDown(TMouseButton button, TShiftState shift, TPoint position) override;

 private:
  void Recolor(Part part, TColorRole role, TColor color);
  void SetFill(Part part, GradKind kind);
  void SetBorder(Part part, BoarderKind kind);
  void BuildBmp(Part part, TSize size, TBitmap* bitmap) const;
  // Signed, so that it compares with the tab index, which may be negative.
  int GetTabCount() const { return static_cast<int>(FTabs.size()); }
  TRect GetTabRect(int index) const;
  std::optional<int> FindTabAt(TPoint point) const;
  bool ClickTab(int index);

  std::array<TSkin, 3> FSkins;
  // The width lasts until the next paint replaces it; the height stays as set.
  TSize FTabSize{75, 20};
  int FTabIndex = 0;
  TStringList FTabs;
  // The three bitmaps are scratch space kept between paints; their contents are redrawn before
  // each use.
  TBitmap FBgBmp;
  TBitmap FActiveTabBmp;
  TBitmap FInactiveTabBmp;
};
