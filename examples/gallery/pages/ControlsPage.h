// Shows every skinned control, inside a resizer panel that scales them with the window.
#pragma once

#include "controls/KVBmpButton.h"
#include "controls/KVGradCheckBox.h"
#include "controls/KVGradTabControl.h"
#include "controls/graph/SimpleGraph.h"
#include "controls/leaderboard/KVLeaderBoard.h"
#include "controls/progressbar/KVGradProgressBar.h"
#include "controls/resizer/ResizerPanel.h"
#include "platform/ui/Form.h"
#include "platform/widgets/StatusBar.h"
#include "platform/widgets/StringGrid.h"

// The public pointers are filled through the names that Class publishes, and are null until the
// constructor has read the form resource. The private handlers are published in the same way, so
// their signatures have to fit the events they answer.
class TControlsPage : public TForm {
 public:
  explicit TControlsPage(TComponent* owner);

  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }

  TResizerPanel* Resizer = nullptr;
  TKVBmpButton* CloseButton = nullptr;
  TKVGradTabControl* Tabs = nullptr;
  TSimpleGraph* Graph = nullptr;
  TKVLeaderBoard* Board = nullptr;
  TKVGradProgressBar* Enrichment = nullptr;
  TKVGradCheckBox* Markers = nullptr;
  TKVGradCheckBox* Editable = nullptr;
  TStringGrid* Grid = nullptr;
  TStatusBar* Status = nullptr;

 private:
  // This and FillGrid use the control pointers, so they can run only after the resource is read.
  void FillBoard();
  void FillGrid();

  void CloseClick(TObject* sender);
  // Ignores its sender, as EnrichmentClick does, so the constructor can call both itself.
  void ShowCurves(TObject* sender);
  void OptionClick(TObject* sender);
  void EnrichmentClick(TObject* sender);
  void GraphDrag(TObject* sender, int line, int point, float& value);
  void ResizerResize(float heightMult, float widthMult);
  void ResizerCanChildResize(TObject* child, bool& move, bool& resize);
};
