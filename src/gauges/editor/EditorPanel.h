// A panel on which a user lays out gauges. The gauges resize and move themselves; the panel keeps
// the selection, moves the rest of a group along, draws a rubber band for the host to place a new
// gauge in, and offers its commands in a popup menu.
#pragma once

#include <memory>
#include <vector>

#include "gauges/editor/GaugeCommands.h"
#include "platform/ui/Menu.h"
#include "platform/widgets/Panel.h"

class TEditorPanel : public TPanel {
 public:
  explicit TEditorPanel(TComponent* owner);
  ~TEditorPanel() override;

  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }

  // The panel takes over the gauge's Tag and its mouse and click events, and destroys it when it is
  // deleted or the panel dies. A gauge that its owner does not hold is only taken off the panel.
  void AddGauge(TKVMainGauge* gauge);
  // Also gives the gauge these bounds, and the colour and shape of the panel's grips.
  void AddGauge(TKVMainGauge* gauge, const TRect& bounds);
  // The rubber band as it was last released.
  TRect GetLastRectangle() const { return FLastRect; }
  // There is no template format: these store and load nothing, and answer false.
  bool SaveTemplate([[maybe_unused]] const AnsiString& fileName) const { return false; }
  bool LoadTemplate([[maybe_unused]] const AnsiString& fileName) { return false; }

  void SelectAll();
  void DeselectAll();
  // Has the whole selection follow the drag that is beginning.
  void DragSelected();

  // These work on the selection.
  void DeleteChildren();
  void SnapToGrid();
  void AlignGauges(TGaugeAlignment alignment);
  void CopySelected();
  void CutSelected();

  // The clipboard holds hidden copies. Each paste lands where they were made, unselected.
  void AddToClipboard(std::unique_ptr<TKVMainGauge> gauge);
  void ClearClipboard() { FClipboard.clear(); }
  void PasteClipboard();

  // The grid follows a change only when the background is next drawn.
  bool GetEditMode() const { return FEditMode; }
  void SetEditMode(bool editing);
  // Scales the gauges with the panel, from its size at load or, failing that, at the first gauge.
  bool GetPanelResizing() const { return FPanelResizing; }
  void SetPanelResizing(bool scaling) { FPanelResizing = scaling; }

  TColor GetGripColor() const { return FGripColor; }
  void SetGripColor(TColor color);
  int GetGripSize() const { return FGripSize; }
  void SetGripSize(int size);  // kept within 5 to 15, for the gauges placed from now on

  TColor GetColorBackground() const { return FColorBackground; }
  void SetClrBkgrnd(TColor color);
  bool GetShowGridpoints() const { return FShowGridpoints; }
  void SetGridpoints(bool show);
  TColor GetGridpointColor() const { return FGridpointColor; }
  void SetClrGridpoint(TColor color);
  int GetGridpointSpacing() const { return FGridpointSpacing; }
  void SetGridSpacing(int spacing);  // refuses all but 1 to 49

  TGripShape GripShape = gsCircle;
  // The sender of these two is the gauge.
  TNotifyEvent OnGaugeClick;
  TNotifyEvent OnGaugeDblClick;
  TNotifyEvent OnPanelClick;  // stored and streamed only

 protected:
  void Loaded() override;
  void Notification(TComponent* destroyed) override;
  void Paint() override;
  void WMEraseBkgnd() override {}
  void WMSize() override;
  void WMLButtonDown(const TWMMouse& message) override;
  void WMMouseMove(const TWMMouse& message) override;
  void WMLButtonUp(const TWMMouse& message) override;

 private:
  void BuildMenu();
  std::vector<bool> FindOwnParts(const std::vector<TFileEntry>& entries) const override;
  void Draw();
  void Redraw();
  TRect GetBandTo(TPoint point) const;

  void TakeOver(TKVMainGauge* gauge);
  void Record(TKVMainGauge* gauge);
  void Destroy(const TGaugeList& gauges);
  void SelectOnly(TKVMainGauge* gauge);
  // The placed gauge that has the sender's tag.
  TKVMainGauge* FindGauge(TObject* sender) const;
  // An event handler that outlives the panel safely, as it may in a copy that the host has made.
  template <class... Args>
  std::function<void(Args...)> Handler(void (TEditorPanel::*method)(Args...));

  void GaugeMouseDown(TObject* sender, TMouseButton button, TShiftState shift, TPoint position);
  void GaugeMouseMove(TObject* sender, TShiftState shift, TPoint position);
  void GaugeMouseUp(TObject* sender, TMouseButton button, TShiftState shift, TPoint position);
  void GaugeClicked(TObject* sender) { Fire(OnGaugeClick, sender); }
  void GaugeDblClicked(TObject* sender) { Fire(OnGaugeDblClick, sender); }

  TGaugeLayout FLayout;
  std::vector<std::unique_ptr<TKVMainGauge>> FClipboard;
  std::unique_ptr<TPopupMenu> FEditorMenu;  // only a panel that was loaded from a form has one
  int FNextTag = 1;
  bool FEditMode = true;
  bool FPanelResizing = false;
  TColor FGripColor = clBlue;
  int FGripSize = 8;

  TBitmap FPanelBitmap;
  TColor FColorBackground = clWhite;
  bool FShowGridpoints = true;
  TColor FGridpointColor = clBlack;
  int FGridpointSpacing = 10;

  TPoint FDownPoint;  // where the rubber band began
  TRect FLastRect;
  TPoint FLastPoint;    // of the pointer, in a press or a drag on a gauge
  bool FMoved = false;  // since that press
};
