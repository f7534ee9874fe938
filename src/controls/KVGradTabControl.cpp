/*
 * Paints a background and a row of tabs, and turns clicks on that row into changes of the selected
 * tab. The setters store a value and ask for a repaint; the bitmaps are drawn anew at each paint.
 * Paint shares out the control's width among the tabs, and the hit test reads the same tab width.
 * A click passes from MouseDown through FindTabAt to ClickTab, which fires one event before the
 * index changes and one after.
 */
#include "controls/KVGradTabControl.h"

#include "controls/skin/UsualProperties.h"
#include "platform/ui/model/Publish.h"

namespace {

constexpr int kMargin = 5;  // beside the tab row, and round the children
constexpr TSkinColors kActiveColors{.Face = clBtnShadow, .Grad = clBackground};

}  // namespace

TKVGradTabControl::TKVGradTabControl(TComponent* owner) : TBevelledControl(owner) {
  ControlStyle.Include(csAcceptsControls);
  FSkins[kActive].Colors = kActiveColors;
  SetBoarderColor(clWhite);
  SetSize({200, 200});
  SetFont({.Color = clWhite});
}

const TClassInfo& TKVGradTabControl::Class() {
  using T = TKVGradTabControl;
  static const TClassInfo info = [] {
    Publish<T> table("TKVGradTabControl", TBevelledControl::Class());
    // Publishes one property for each role in kFaceRoles. Part and role are captured by value,
    // because the accessors are called long after this loop has ended.
    const auto publishColors = [&](const AnsiString& prefix, Part part, TSkinColors declared) {
      for (const TNamedRole& named : kFaceRoles) {
        const TColorRole role = named.Role;
        table.Property(
            prefix + named.Name, [=](const T& tabs) { return tabs.FSkins[part].Colors.*role; },
            [=](T& tabs, TColor color) { tabs.Recolor(part, role, color); }, declared.*role);
      }
    };
    const auto publishKind = [&](const char* name, Part part, auto kind, auto set) {
      // The declared default is read from a plain TSkin, so it follows when the struct's own
      // initial values change.
      table.Property(
          name, [=](const T& tabs) { return tabs.FSkins[part].*kind; }, set, TSkin{}.*kind);
    };
    publishColors("ColorActive", kActive, kActiveColors);
    publishColors("ColorInactive", kInactive, {});
    publishColors("ColorBackground", kBackground, kActiveColors);
    table.Property("BoarderColor", &T::GetBoarderColor, &T::SetBoarderColor, clWhite);
    publishKind("BgGradient", kBackground, &TSkin::Fill, &T::SetBgGradKind);
    publishKind("ActiveTabGrad", kActive, &TSkin::Fill, &T::SetActiveTabGradKind);
    publishKind("InactiveTabGrad", kInactive, &TSkin::Fill, &T::SetInactiveTabGradKind);
    publishKind("BgBoarder", kBackground, &TSkin::Border, &T::SetBgBoarderKind);
    publishKind("ActiveTabBoarder", kActive, &TSkin::Border, &T::SetActiveTabBoarderKind);
    publishKind("InactiveTabBoarder", kInactive, &TSkin::Border, &T::SetInactiveTabBoarderKind);
    return WithUsualProperties(table.Property("TabHeight", &T::GetTabHeight, &T::SetTabHeight, 20)
                                   .Property("TabWidth", &T::GetTabWidth, &T::SetTabWidth, 75)
                                   .Property("TabIndex", &T::GetTabIndex, &T::SetTabIndex, 0)
                                   .Property("Tabs", &T::FTabs, &T::SetTabs)
                                   .Field("OnChanging", &T::OnChanging)
                                   .Field("OnChange", &T::OnChange)
                                   .Republish({"BevelInner", "BevelOuter", "BevelWidth"}));
  }();
  return info;
}

void TKVGradTabControl::Recolor(Part part, TColorRole role, TColor color) {
  if (Change(FSkins[part].Colors.*role, color)) Invalidate();
}

// The border colour is one setting kept in three skins. GetBoarderColor reads the background's
// copy, so the three have to be written together.
void TKVGradTabControl::SetBoarderColor(TColor color) {
  for (TSkin& skin : FSkins) skin.Colors.Border = color;
  Invalidate();
}

void TKVGradTabControl::SetFill(Part part, GradKind kind) {
  FSkins[part].Fill = kind;
  Invalidate();
}

void TKVGradTabControl::SetBorder(Part part, BoarderKind kind) {
  FSkins[part].Border = kind;
  Invalidate();
}

void TKVGradTabControl::SetTabHeight(int height) {
  FTabSize.Height = height;
  Invalidate();
}

void TKVGradTabControl::SetTabIndex(int index) {
  FTabIndex = index;
  Invalidate();
}

void TKVGradTabControl::SetTabs(const TStringList& tabs) {
  FTabs = tabs;
  Invalidate();
}

// Keeps aligned children inside the margin and below the tabs: at 200 by 200 with tabs 20 high,
// the area runs from 5 to 195 across and from 25 to 195 down.
TRect TKVGradTabControl::GetAlignRect() const {
  TRect area = ExpandRect(GetClientRect(), -kMargin);
  area.Top = ClampedSum(area.Top, FTabSize.Height);
  return area;
}

// The product is formed in 64 bits and then clamped, so a large index or width cannot overflow an
// int. At a width of 63, tab 2 starts at 5 + 2 * 63 = 131.
TRect TKVGradTabControl::GetTabRect(int index) const {
  return TRect::At({ClampToInt(kMargin + std::int64_t{index} * FTabSize.Width), 0}, FTabSize);
}

void TKVGradTabControl::Paint() {
  const int rowWidth = GetWidth() - 2 * kMargin;
  // A control no wider than its two margins paints nothing, not even the background.
  if (rowWidth <= 0) return;
  DrawBackground();
  // Has to precede the loop, since the tabs' rectangles and bitmaps take their width from here.
  // The division drops the remainder: a width of 200 leaves 190, so three tabs get 63 each and one
  // pixel stays free. The max avoids dividing by zero when there are no tabs.
  SetTabWidth(rowWidth / std::max(GetTabCount(), 1));
  for (int i = 0; i < GetTabCount(); ++i) DrawTab(i, GetTabRect(i), i == FTabIndex);
}

void TKVGradTabControl::DrawBackground() {
  BuildBGBmp(&FBgBmp);
  GetCanvas()->Draw({}, FBgBmp);
}

void TKVGradTabControl::DrawTab(int index, const TRect& rect, bool active) {
  TBitmap& bitmap = active ? FActiveTabBmp : FInactiveTabBmp;
  // The inactive tabs share one bitmap, so it is redrawn for each of them; otherwise the previous
  // tab's caption would still be on it.
  active ? BuildActiveTabBmp(&bitmap) : BuildInactiveTabBmp(&bitmap);
  const AnsiString& caption = FTabs.at(index);
  TCanvas* canvas = bitmap.GetCanvas();
  canvas->Font = GetFont();
  canvas->Brush.SetStyle(bsClear);
  canvas->TextOut(CenteredIn(bitmap.GetRect(), canvas->TextExtent(caption)), caption);
  GetCanvas()->Draw(rect.TopLeft(), bitmap);
}

void TKVGradTabControl::BuildBmp(Part part, TSize size, TBitmap* bitmap) const {
  bitmap->SetSize(size);
  DrawSkin(bitmap->GetCanvas(), bitmap->GetRect(), FSkins[part], GetBevels());
}

std::optional<int> TKVGradTabControl::FindTabAt(TPoint point) const {
  if (point.X <= kMargin || point.X >= GetWidth() - kMargin || point.Y >= FTabSize.Height) {
    return std::nullopt;
  }
  // The tabs adjoin from left to right, so the first whose right edge lies beyond the point is the
  // one hit. At a width of 63, X 70 is past tab 0, which ends at 68, and falls in tab 1.
  for (int i = 0; i < GetTabCount(); ++i) {
    if (point.X < GetTabRect(i).Right) return i;
  }
  return std::nullopt;
}

// Answers false when a handler has destroyed the control.
bool TKVGradTabControl::ClickTab(int index) {
  bool allowChange = true;
  if (!Fire(OnChanging, this, allowChange)) return false;
  // A handler's refusal leaves the index alone but still answers true, because the control exists.
  if (!allowChange) return true;
  // Set before OnChange fires, so that its handler reads the new index.
  SetTabIndex(index);
  if (!Fire(OnChange, this)) return false;
  // Shows what the handler changed without a repaint of its own, such as a list edited in place
  // through GetTabs.
  Invalidate();
  return true;
}

void TKVGradTabControl::MouseDown(TMouseButton button, TShiftState shift, TPoint position) {
  const std::optional<int> tab = FindTabAt(position);
  // After a false answer the object is gone, so neither its members nor the base class may be
  // touched.
  if (tab && !ClickTab(*tab)) return;
  TBevelledControl::MouseDown(button, shift, position);
}
