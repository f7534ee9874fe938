/*
 * Keeps a panel's gauges in FLayout and takes the selection from it afresh for each command and
 * drag. A gauge enters through AddGauge, which tags it, hooks its events and records its bounds;
 * its events come back through Handler and find their gauge by that tag. Snapping, aligning and
 * the end of a drag call FLayout.Refresh, so that later scaling in WMSize starts from current
 * records. Setting bounds can run the host's code, which may destroy gauges or the panel, hence
 * the weak pointers tested before members are used again. The background is a bitmap that Draw
 * renders and Paint copies.
 */
#include "gauges/editor/EditorPanel.h"

#include <algorithm>

#include "common/Rounding.h"
#include "gauges/bar/KVBar.h"
#include "platform/core/Text.h"
#include "platform/core/Trace.h"
#include "platform/ui/Screen.h"
#include "platform/ui/model/Publish.h"

namespace {

constexpr int kMinGripSize = 5;
constexpr int kMaxGripSize = 15;
constexpr int kMaxGridSpacing = 49;
// The background is drawn this much larger than the panel, which can then grow without a redraw.
constexpr double kRoomToGrow = 1.5;

// Draws one row of the grid and repeats it: a fine grid has too many points to draw singly.
void DrawGrid(TBitmap& bitmap, int spacing, TColor points, TColor background) {
  TBitmap row({bitmap.GetWidth(), spacing});
  TCanvas* canvas = row.GetCanvas();
  canvas->Brush.SetColor(background);
  canvas->FillRect(row.GetRect());
  canvas->Pen = {.Color = points, .Width = 2};
  // The spacing must be at least 1, which SetGridSpacing ensures; with 0 neither this loop nor the
  // one below would advance.
  for (int x = 0; x < row.GetWidth(); x += spacing) {
    // The dot at y = spacing is centred just past the row's last line, so what the wide pen spills
    // upwards is kept. It completes the top of the dot that the next copy of the row begins with.
    for (int y : {0, spacing}) canvas->Line({x, y}, {x, y});
  }
  for (int y = 0; y < bitmap.GetHeight(); y += spacing) bitmap.GetCanvas()->Draw({0, y}, row);
}

}  // namespace

TEditorPanel::TEditorPanel(TComponent* owner) : TPanel(owner) { RegisterClasses<TKVBar>(); }

TEditorPanel::~TEditorPanel() {
  ClearClipboard();
  // Done here, while FLayout is alive and the Notification override is still in force, since a
  // freed gauge reports back to the panel.
  Destroy(FLayout.GetGauges());
}

const TClassInfo& TEditorPanel::Class() {
  using T = TEditorPanel;
  static const TClassInfo info =
      Publish<T>("TEditorPanel", TPanel::Class())
          .StoredIf("PopupMenu",
                    [](const T& panel) { return panel.GetPopupMenu() != panel.FEditorMenu.get(); })
          .Property("GripColor", &T::GetGripColor, &T::SetGripColor, clBlue)
          .Property("ColorBackground", &T::GetColorBackground, &T::SetClrBkgrnd, clWhite)
          .Property("ShowGridpoints", &T::GetShowGridpoints, &T::SetGridpoints, true)
          .Property("GridpointSpacing", &T::GetGridpointSpacing, &T::SetGridSpacing, 10)
          .Property("GridpointColor", &T::GetGridpointColor, &T::SetClrGridpoint, clBlack)
          .Property("EditMode", &T::GetEditMode, &T::SetEditMode, true)
          .Property("PanelResizing", &T::GetPanelResizing, &T::SetPanelResizing, false)
          .Field("GripShape", &T::GripShape, gsCircle)
          .Property("GripSize", &T::GetGripSize, &T::SetGripSize, 0)
          .Field("OnGaugeClick", &T::OnGaugeClick)
          .Field("OnGaugeDblClick", &T::OnGaugeDblClick)
          .Field("OnPanelClick", &T::OnPanelClick);
  return info;
}

void TEditorPanel::Loaded() {
  Redraw();
  TPanel::Loaded();
  BuildMenu();
  // ScaleTo measures against this size. A panel that is not loaded gets it in Record instead.
  FLayout.SetOriginalSize(GetClientSize());
}

// Earlier versions wrote a panel that was the root of its file with its menu: a menu without a name
// or items (the items are the menu's). Such a menu can be neither named nor filled by a form, so
// leaving out every one of them loses nothing of a host's.
std::vector<bool> TEditorPanel::FindOwnParts(const std::vector<TFileEntry>& entries) const {
  std::vector<bool> parts;
  std::ranges::transform(entries, std::back_inserter(parts), [](const TFileEntry& entry) {
    return entry.Name.empty() && !entry.HasChildren && entry.ClassName == TPopupMenu::Class().Name;
  });
  return parts;
}

void TEditorPanel::BuildMenu() {
  FEditorMenu = std::make_unique<TPopupMenu>(this);
  FEditorMenu->MarkAsPart();
  const auto add = [this](const char* caption, void (TEditorPanel::*command)()) {
    FEditorMenu->Add(caption, [this, command](TObject*) { (this->*command)(); });
  };
  add("Delete", &TEditorPanel::DeleteChildren);
  add("Snap to Grid", &TEditorPanel::SnapToGrid);
  add("Select All", &TEditorPanel::SelectAll);
  TMenuItem* align = FEditorMenu->Add("Align");
  // The captions must stand in the order of TGaugeAlignment: the tag counts from 1, so "Height",
  // the third, becomes TGaugeAlignment::Height.
  for (int tag = 1; const char* caption : {"Top", "Left", "Height", "Width"}) {
    const auto alignment = static_cast<TGaugeAlignment>(tag);
    align->Add(caption, [this, alignment](TObject*) { AlignGauges(alignment); })->SetTag(tag++);
  }
  add("Copy", &TEditorPanel::CopySelected);
  add("Cut", &TEditorPanel::CutSelected);
  add("Paste", &TEditorPanel::PasteClipboard);
  SetPopupMenu(FEditorMenu.get());
}

// Settings

void TEditorPanel::SetEditMode(bool editing) {
  if (!Change(FEditMode, editing)) return;
  for (TKVMainGauge* gauge : FLayout.GetGauges()) gauge->SetBorderActive(editing);
}

// Reaches the gauges already placed, unlike SetGripSize, which affects later ones.
void TEditorPanel::SetGripColor(TColor color) {
  if (!Change(FGripColor, color)) return;
  for (TKVMainGauge* gauge : FLayout.GetGauges()) gauge->SetGripColor(color);
}

void TEditorPanel::SetGripSize(int size) {
  FGripSize = std::clamp(size, kMinGripSize, kMaxGripSize);
}

void TEditorPanel::SetClrBkgrnd(TColor color) {
  if (Change(FColorBackground, color)) Redraw();
}

void TEditorPanel::SetGridpoints(bool show) {
  if (Change(FShowGridpoints, show)) Redraw();
}

void TEditorPanel::SetClrGridpoint(TColor color) {
  if (Change(FGridpointColor, color)) Redraw();
}

void TEditorPanel::SetGridSpacing(int spacing) {
  // The range is tested before Change stores anything, so a refused value such as 0 or 50 leaves
  // the old spacing in place.
  if (spacing >= 1 && spacing <= kMaxGridSpacing && Change(FGridpointSpacing, spacing)) Redraw();
}

// The background and the panel's size

void TEditorPanel::Draw() {
  // A panel 200 wide gets a bitmap 300 wide, so Paint needs no new one until the panel is wider
  // than 300.
  FPanelBitmap.SetSize({Truncate(GetWidth() * kRoomToGrow), Truncate(GetHeight() * kRoomToGrow)});
  if (FShowGridpoints && FEditMode) {
    DrawGrid(FPanelBitmap, FGridpointSpacing, FGridpointColor, FColorBackground);
  } else {
    FPanelBitmap.GetCanvas()->Brush.SetColor(FColorBackground);
    FPanelBitmap.GetCanvas()->FillRect(FPanelBitmap.GetRect());
  }
}

void TEditorPanel::Redraw() {
  Draw();
  Invalidate();
}

void TEditorPanel::Paint() {
  // Also covers a panel whose background has not been drawn yet, as the bitmap is then too small.
  if (FPanelBitmap.GetWidth() < GetWidth() || FPanelBitmap.GetHeight() < GetHeight()) Draw();
  GetCanvas()->Draw({}, FPanelBitmap);
}

// Never passed on: OnResize does not fire, and children are not aligned.
void TEditorPanel::WMSize() {
  // An empty client area would make a scale factor zero, and the layout divides by the factors
  // when it next records a gauge.
  if (!FPanelResizing || GetClientSize().IsEmpty()) return;
  const TWeak<TEditorPanel> self = this;
  SetRedraw(false);
  FLayout.ScaleTo(GetClientSize());
  // A handler of the host may have destroyed the panel during the scaling; no member may be
  // touched then.
  if (!self) return;
  SetRedraw(true);
  RedrawAll();
}

// The rubber band

void TEditorPanel::WMLButtonDown(const TWMMouse& message) {
  if (FEditMode) {
    FDownPoint = message.Position;
    DeselectAll();
  }
  TPanel::WMLButtonDown(message);
}

// Never passed on: OnMouseMove does not fire.
void TEditorPanel::WMMouseMove(const TWMMouse& message) {
  // The keys must be exactly the left button: with Shift or another button held as well, the band
  // is not drawn.
  if (!FEditMode || message.Keys != TShiftState{ssLeft}) return;
  // Copying the background over the panel wipes the band drawn by the previous move; without it
  // the outlines would pile up.
  Paint();
  TCanvas* canvas = GetCanvas();
  // The inverting pen shows up on any background, and the clear brush leaves the inside of the
  // band unfilled.
  canvas->Pen = {.Style = psDot, .Mode = pmNotXor};
  canvas->Brush.SetStyle(bsClear);
  canvas->Rectangle(GetBandTo(message.Position));
}

void TEditorPanel::WMLButtonUp(const TWMMouse& message) {
  if (FEditMode) {
    // Wipes the last band from the screen; its rectangle stays in FLastRect for the host. A click
    // without a drag leaves an empty one.
    Paint();
    FLastRect = GetBandTo(message.Position);
  }
  TPanel::WMLButtonUp(message);
}

TRect TEditorPanel::GetBandTo(TPoint point) const {
  // The band stops at the panel's edges and may be drawn in any direction. On a panel 200 by 100,
  // a drag from (50, 60) to (-20, 90) is clamped to x = 0 and normalized to left 0, top 60, right
  // 50, bottom 90.
  return TRect{FDownPoint.X, FDownPoint.Y, std::clamp(point.X, 0, GetWidth()),
               std::clamp(point.Y, 0, GetHeight())}
      .Normalized();
}

// Placing and removing gauges

void TEditorPanel::AddGauge(TKVMainGauge* gauge) {
  TakeOver(gauge);
  Record(gauge);
}

void TEditorPanel::AddGauge(TKVMainGauge* gauge, const TRect& bounds) {
  TakeOver(gauge);
  gauge->SetGripColor(FGripColor);
  gauge->GripShape = GripShape;
  // Taken before the bounds are set, as a handler that runs then may destroy the gauge or the
  // panel. Recording comes last so that the record holds the bounds the constraints allowed.
  const TWeak<TKVMainGauge> placed = gauge;
  const TWeak<TEditorPanel> self = this;
  gauge->SetBoundsRect(bounds);  // within the gauge's constraints
  if (self && placed) Record(gauge);
}

template <class... Args>
std::function<void(Args...)> TEditorPanel::Handler(void (TEditorPanel::*method)(Args...)) {
  return [self = TWeak<TEditorPanel>(this), method](Args... args) {
    if (self) (self.Get()->*method)(args...);
  };
}

void TEditorPanel::TakeOver(TKVMainGauge* gauge) {
  // Overwrites the host's tag. Numbers count up and are not reused after a deletion, so FindGauge
  // does not mistake a new gauge for an old one.
  gauge->SetTag(FNextTag++);
  gauge->SetParent(this);
  gauge->SetBorderActive(true);
  gauge->Show();
  gauge->SetGripSize(FGripSize);
  gauge->OnMouseDown = Handler(&TEditorPanel::GaugeMouseDown);
  gauge->OnMouseMove = Handler(&TEditorPanel::GaugeMouseMove);
  gauge->OnMouseUp = Handler(&TEditorPanel::GaugeMouseUp);
  gauge->OnClick = Handler(&TEditorPanel::GaugeClicked);
  gauge->OnDblClick = Handler(&TEditorPanel::GaugeDblClicked);
}

void TEditorPanel::Record(TKVMainGauge* gauge) {
  // Must precede the first scaling: ScaleTo does nothing while the original size is empty.
  if (FLayout.GetOriginalSize().IsEmpty()) FLayout.SetOriginalSize(GetClientSize());
  FLayout.Add(gauge);
  gauge->FreeNotification(this);
}

void TEditorPanel::Notification(TComponent* destroyed) {
  TPanel::Notification(destroyed);
  // Which component died does not matter: every record whose weak pointer has become null goes.
  FLayout.DropDestroyed();
}

void TEditorPanel::Destroy(const TGaugeList& gauges) {
  // The list is a snapshot, so removing records does not disturb the loop. Each weak pointer is
  // read when its turn comes, and is null if freeing an earlier gauge destroyed this one too.
  for (TKVMainGauge* gauge : gauges) {
    FLayout.Remove(gauge);
    if (gauge && !gauge->Free()) gauge->SetParent(nullptr);
  }
}

// The selection

void TEditorPanel::SelectAll() {
  for (TKVMainGauge* gauge : FLayout.GetGauges()) gauge->SetSelected(true);
}

void TEditorPanel::DeselectAll() {
  for (TKVMainGauge* gauge : FLayout.GetGauges()) {
    gauge->SetSelected(false);
    gauge->SetTrackMode(tmNone);
  }
}

void TEditorPanel::SelectOnly(TKVMainGauge* gauge) {
  // Must come first, since it deselects this gauge as well.
  DeselectAll();
  gauge->SetSelected(true);
}

void TEditorPanel::DragSelected() {
  // The track mode marks the gauges that GaugeMouseMove carries along; GaugeMouseUp and
  // DeselectAll clear it.
  for (TKVMainGauge* gauge : FLayout.GetSelection()) gauge->SetTrackMode(tmMove);
}

TKVMainGauge* TEditorPanel::FindGauge(TObject* sender) const {
  const auto* component = dynamic_cast<TComponent*>(sender);
  return component ? FLayout.FindByTag(component->GetTag()) : nullptr;
}

void TEditorPanel::GaugeMouseDown(TObject* sender, TMouseButton button, TShiftState shift, TPoint) {
  // Over a grip the gauge shows a sizing cursor, and resizes itself.
  if (button != mbLeft || !FEditMode || Screen().GetCursor() != crArrow) return;
  FMoved = false;
  // Kept in the panel's coordinates, because the gauge itself moves under the pointer during a
  // drag and its own coordinates would shift with it.
  FLastPoint = ScreenToClient(Screen().GetCursorPos());

  TKVMainGauge* gauge = FindGauge(sender);
  if (!gauge) return;
  // Shift toggles the gauge and starts no drag. GaugeMouseUp tests Shift too, or the release would
  // undo the toggle.
  if (shift.Contains(ssShift)) {
    OutputDebugString("Clicked gauge with shift");
    gauge->SetSelected(!gauge->GetSelected());
    return;
  }
  // A press on a selected gauge keeps the group, so that it can be dragged whole. If no drag
  // follows, GaugeMouseUp narrows the selection to this gauge.
  if (!gauge->GetSelected()) SelectOnly(gauge);
  DragSelected();
}

void TEditorPanel::GaugeMouseMove(TObject* sender, TShiftState, TPoint) {
  const TPoint pointer = ScreenToClient(Screen().GetCursorPos());
  // A move event may arrive without the pointer having moved. Ignoring it keeps FMoved false, so
  // that a plain click still counts as one.
  if (!FEditMode || pointer == FLastPoint) return;
  FMoved = true;
  const TPoint previous = std::exchange(FLastPoint, pointer);
  const TKVMainGauge* dragged = FindGauge(sender);
  for (TKVMainGauge* gauge : FLayout.GetSelection()) {
    // The gauge under the pointer moves itself and would otherwise move twice. A null entry is a
    // gauge destroyed while an earlier one was being moved.
    if (gauge && gauge != dragged && gauge->GetTrackMode() == tmMove) {
      gauge->MoveBy(pointer, previous);
    }
  }
}

void TEditorPanel::GaugeMouseUp(TObject* sender, TMouseButton button, TShiftState shift, TPoint) {
  if (button != mbLeft || !FEditMode) return;
  // The drag changed bounds without touching the records; unless they catch up here, the next
  // scaling would put the gauges back.
  FLayout.Refresh();
  for (TKVMainGauge* gauge : FLayout.GetGauges()) gauge->SetTrackMode(tmNone);
  TKVMainGauge* clicked = FindGauge(sender);
  if (clicked && !FMoved && !shift.Contains(ssShift)) SelectOnly(clicked);
}

// The menu's commands

void TEditorPanel::DeleteChildren() { Destroy(FLayout.GetSelection()); }

void TEditorPanel::SnapToGrid() {
  const TWeak<TEditorPanel> self = this;
  SnapGauges(FLayout.GetSelection(), FGridpointSpacing);
  // Snapping may have run a handler that destroyed the panel, and FLayout with it.
  if (self) FLayout.Refresh();
}

void TEditorPanel::AlignGauges(TGaugeAlignment alignment) {
  OutputDebugString(Format("Height: %d, Width: %d", GetHeight(), GetWidth()));
  const TWeak<TEditorPanel> self = this;
  AlignGaugesTo(FLayout.GetSelection(), alignment, GetClientSize());
  if (!self) return;
  FLayout.Refresh();
  if (alignment == TGaugeAlignment::Height) Repaint();
}

void TEditorPanel::CopySelected() {
  // The old contents go even if nothing is selected.
  ClearClipboard();
  for (TKVMainGauge* gauge : FLayout.GetSelection()) {
    // CopyGauge returns null for a class it cannot copy; such a gauge is left out of the
    // clipboard.
    if (auto copy = CopyGauge(gauge->GetOwner(), *gauge)) AddToClipboard(std::move(copy));
  }
}

void TEditorPanel::CutSelected() {
  CopySelected();
  DeleteChildren();
}

void TEditorPanel::AddToClipboard(std::unique_ptr<TKVMainGauge> gauge) {
  gauge->MarkAsPart();
  // The copy has the same parent as its source, so it would otherwise appear on top of it.
  // TakeOver shows the pasted copy again.
  gauge->Hide();
  FClipboard.push_back(std::move(gauge));
}

void TEditorPanel::PasteClipboard() {
  for (const auto& entry : FClipboard) {
    // Pastes a copy of the entry, not the entry itself, so the clipboard can be pasted again.
    if (auto copy = CopyGauge(this, *entry)) {
      AddGauge(static_cast<TKVMainGauge*>(Adopt(std::move(copy))));
    }
  }
  Invalidate();
}
