// A host of the run graph: it supplies runs, keeps the run list, and offers in the graph's menu the
// operations that only a host calls.
#pragma once

#include <functional>
#include <vector>

#include "platform/ui/Form.h"
#include "rungraph/OVGraph.h"

class TRunGraphPage : public TForm {
 public:
  explicit TRunGraphPage(TComponent* owner);

  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }

  TOVGraph* Graph = nullptr;
  TListView* RunList = nullptr;

 private:
  using TCommand = std::function<void()>;
  using TCondition = std::function<bool()>;

  void GraphRequestData(TObject* sender);
  void GraphMenuPopup(TObject* sender);
  void MagnifierMenuPopup(TObject* sender);
  void GraphUpdateCustomLabels(TObject* sender);

  void SetUpBoxes();
  void AddRun();
  void DeleteSelectedRuns();
  void Preview(const AnsiString& title, TSize size, const std::function<void(TCanvas*)>& draw);

  void FillViewMenu(TMenuItemList& menu);
  void FillLabelMenu(TMenuItemList& menu);
  void FillToolMenu(TMenuItemList& menu);
  void FillScaleMenu(TMenuItemList& menu);
  void FillRunMenu(TMenuItemList& menu);
  void FillExportMenu(TMenuItemList& menu);
  // Each of these items redraws the graph when it has acted.
  TMenuItem* AddCommand(TMenuItemList& menu, const AnsiString& caption, TCommand command);
  void AddChoice(TMenuItemList& menu, const AnsiString& caption, TCondition chosen,
                 TCommand choose);
  void AddSwitch(TMenuItemList& menu, const AnsiString& caption, bool TGraphFields::*field);
  void AddSwitch(TMenuItemList& menu, const AnsiString& caption, bool (TOVGraph::*get)() const,
                 void (TOVGraph::*set)(bool));

  TPopupMenu* GraphMenu = nullptr;
  TPopupMenu* MagnifierMenu = nullptr;
  TMultiLabel* FNotes = nullptr;  // the page's own label box
  std::vector<std::pair<TMenuItem*, TCondition>> FChecks;
  TForm FPreview{nullptr};
  int FRunsMade = 0;
};
