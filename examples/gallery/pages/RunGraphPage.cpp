/*
 * Hosts a run graph: it supplies runs, fills the graph's menus and keeps a label box of its own.
 * Menu actions on the graph go through AddCommand, which runs the action and then has the graph
 * initialise itself again, while AddChoice also stores a condition for the item's check mark. The
 * constructor's order matters: the form resource binds the graph and menus that the later steps
 * use. The boxes come last, and the handlers that may run earlier test for that.
 */
#include "gallery/pages/RunGraphPage.h"

#include "gallery/pages/DynoRuns.h"
#include "platform/core/Text.h"
#include "platform/ui/model/Publish.h"
#include "platform/widgets/Panel.h"

TRunGraphPage::TRunGraphPage(TComponent* owner) : TForm(owner) {
  RegisterClasses<TPanel>();
  ReadFormResource(*this, "RunGraphPage");
  FillViewMenu(*GraphMenu);
  FillLabelMenu(*GraphMenu->Add("&Labels"));
  FillToolMenu(*GraphMenu->Add("&Tools"));
  FillScaleMenu(*GraphMenu->Add("&Scales"));
  FillRunMenu(*GraphMenu->Add("R&uns"));
  FillExportMenu(*GraphMenu->Add("&Export"));

  FillDynoCatalog(*Graph->GetData());
  Graph->SetAxisChannels(
      std::array<std::uint32_t, 5>{dcEngineSpeed, dcPower, dcTorque, dcAirFuel, dcBoost});
  Graph->GetData()->AxisManual[LeftAxisOf(1)] = true;
  Graph->SetRatio(0, 2.4F);
  for (int i = 0; i < 3; ++i) AddRun();
  SetUpBoxes();
}

const TClassInfo& TRunGraphPage::Class() {
  using T = TRunGraphPage;
  static const TClassInfo info =
      Publish<T>("TRunGraphPage", TForm::Class())
          .Member("Graph", &T::Graph)
          .Member("RunList", &T::RunList)
          .Member("GraphMenu", &T::GraphMenu)
          .Member("MagnifierMenu", &T::MagnifierMenu)
          .Handler("MagnifierMenuPopup", &T::MagnifierMenuPopup)
          .Handler("GraphUpdateCustomLabels", &T::GraphUpdateCustomLabels)
          .Handler("GraphRequestData", &T::GraphRequestData)
          .Handler("GraphMenuPopup", &T::GraphMenuPopup);
  return info;
}

void TRunGraphPage::GraphRequestData(TObject*) { PlotChosenChannels(*Graph->GetData()); }

void TRunGraphPage::GraphMenuPopup(TObject*) {
  // The conditions are asked afresh at each opening, so the marks are right even when something
  // other than the menu has changed the graph.
  for (const auto& [item, chosen] : FChecks) item->Checked = chosen();
}

// An item's place in its menu tells the magnifier the run or the line, so all are always there.
// A form may bind this to an event that comes before the page has filled the menu.
void TRunGraphPage::MagnifierMenuPopup(TObject*) {
  const std::vector<TMenuItem*> entries = MagnifierMenu->GetItems();
  if (entries.size() < 3) return;  // the runs, the lines and the switch
  const TGphData& data = *Graph->GetData();
  const TMagBox& magnifier = *Graph->GetMagBox();
  // The item's index is the run's number. An item without a run is hidden and not removed, as
  // removal would shift the numbers of those after it.
  for (TMenuItem* item : entries[0]->GetItems()) {
    const TRunData* run = data.GetRun(item->GetMenuIndex());
    item->Visible = run != nullptr;
    item->Caption = run ? run->Caption : "";
    item->Checked = item->GetMenuIndex() == magnifier.CurrentRun;
  }
  for (TMenuItem* item : entries[1]->GetItems()) {
    const int slot = item->GetMenuIndex();
    // There are two lines to a graph, so with two graphs only slots 0 to 3 can show. GetLine may
    // return nothing for a slot, and that hides its item too.
    item->Visible = slot < 2 * Graph->GetNumGraphs() && data.GetLine(magnifier.CurrentRun, slot);
    // Names are looked up one entry further on: slot 0 takes its name from entry 1.
    item->Caption = ItemOr(data.CatalogNames, Graph->GetModel().AxisButtons.GetEntry(slot + 1));
  }
  entries[2]->Checked = magnifier.followData;
}

// Likewise, the page's own label box comes after its first runs.
void TRunGraphPage::GraphUpdateCustomLabels(TObject*) {
  if (!FNotes) return;
  const TGphData& data = *Graph->GetData();
  // The number of rows is set first, because the loop asks for the labels of each row.
  FNotes->SetNumLabels(data.GetNumRuns());
  for (int row = 0; row < data.GetNumRuns(); ++row) {
    const TRunData& run = *data.GetRun(row);
    FNotes->GetNameLabel(row)->SetFont(Graph->MultiLabelFont);
    FNotes->GetNameLabel(row)->SetCaption(run.Caption + ": ");
    FNotes->GetValueLabel(row)->SetCaption(run.RunTexts[4] + ", at " + run.RunTexts[3]);
  }
  FNotes->CheckLabels();
  FNotes->Show();
}

void TRunGraphPage::SetUpBoxes() {
  FNotes = Graph->AddLabel();

  // Until the user has moved them, both lie in the graph's corner.
  const auto startAt = [](TControl& box, TPoint place) {
    // A box at exactly 0, 0 counts as not yet moved; any other position is left alone.
    if (box.GetLeft() == 0 && box.GetTop() == 0) {
      box.SetBoundsRect(TRect::At(place, box.GetClientSize()));
    }
  };
  TMagBox* magnifier = Graph->GetMagBox();
  startAt(*Graph->GetQuickMoveBox(), {720, 130});
  startAt(*magnifier, {500, 240});

  // Binding the magnifier as the first argument lets its own member functions serve as click
  // handlers. The captions stay blank here because MagnifierMenuPopup writes them at each opening,
  // and it also relies on the order in which the three entries are added below.
  const auto addChoices = [&](const char* caption, int count, auto handler) {
    TMenuItem& menu = *MagnifierMenu->Add(caption);
    for (int i = 0; i < count; ++i) {
      menu.Add("", std::bind_front(handler, magnifier))->RadioItem = true;
    }
    menu.GetItems().front()->Check();
  };
  addChoices("&Run", kMaxRuns, &TMagBox::RunChanged);
  addChoices("&Channel", kNumYAxes, &TMagBox::ChannelChanged);
  MagnifierMenu->Add("&Follow the line", std::bind_front(&TMagBox::SetFollowData, magnifier));
}

void TRunGraphPage::AddRun() {
  TGphData& data = *Graph->GetData();
  // The magnifier's menu has just kMaxRuns items for runs, so a further run could not be chosen
  // there. A full list makes the command do nothing.
  if (data.GetNumRuns() == kMaxRuns) return;
  // FRunsMade counts the runs ever made, not those present: after the first three runs, 0 to 2,
  // the next gets 3 even if one was deleted.
  data.Runs.push_back(MakeDynoRun(FRunsMade++));
  // The run was pushed straight into the list, so the event has to be raised by hand.
  data.OnAddRun(&data);
}

void TRunGraphPage::DeleteSelectedRuns() {
  // Rows and runs share their numbers, and deleting run 1 turns run 2 into run 1. Going from the
  // end keeps the numbers still to be visited valid.
  for (int run = RunList->GetItemCount() - 1; run >= 0; --run) {
    if (RunList->IsSelected(run)) Graph->DeleteRun(run);
  }
}

void TRunGraphPage::Preview(const AnsiString& title, TSize size,
                            const std::function<void(TCanvas*)>& draw) {
  // The drawing is done once, into a bitmap that the paint handler captures by value. Repaints
  // therefore neither call draw again nor depend on this function's locals, and later changes to
  // the graph do not reach the preview.
  TBitmap picture(size);
  draw(picture.GetCanvas());
  FPreview.OnPaint = [this, picture](TObject*) { FPreview.GetCanvas()->Draw({}, picture); };
  FPreview.BorderStyle = bsDialog;
  FPreview.Position = poScreenCenter;
  FPreview.SetCaption(title);
  FPreview.SetSize(size);
  // The one preview form is used again for each picture and may still be open, so it has to be
  // told to repaint.
  FPreview.Invalidate();
  FPreview.Show();
}

void TRunGraphPage::FillViewMenu(TMenuItemList& menu) {
  AddCommand(menu, "Zoom &back", [this] { Graph->Unzoom(); });
  AddCommand(menu, "Zoom &forward", [this] { Graph->Rezoom(); });
  AddCommand(menu, "Show &all", [this] { Graph->SetAutoScale(true); });
  menu.Add("-");
  for (TZoomModeType mode : {zmZoom, zmPan}) {
    // The mode is captured by value, since these functions run long after the loop has ended.
    AddChoice(
        menu, mode == zmZoom ? "Drag &zooms" : "Drag &pans",
        [this, mode] { return Graph->ZoomMode == mode; }, [this, mode] { Graph->ZoomMode = mode; });
  }
  menu.Add("-");

  TMenuItem& graphs = *menu.Add("&Graphs");
  for (int count = 1; count <= kMaxGraphs; ++count) {
    AddChoice(
        graphs, IntToStr(count), [this, count] { return Graph->GetNumGraphs() == count; },
        [this, count] { Graph->SetNumGraphs(count); });
  }
  TMenuItem& readouts = *menu.Add("&Read-outs");
  AddSwitch(readouts, "Cursor", &TGraphFields::DisplayCursor);
  AddSwitch(readouts, "Run names at the cursor", &TGraphFields::crsrTitles);
  AddSwitch(readouts, "Units at the cursor", &TGraphFields::crsrTypes);
  AddSwitch(readouts, "Coordinates", &TGraphFields::DisplayCoordinates);
}

void TRunGraphPage::FillLabelMenu(TMenuItemList& menu) {
  constexpr std::array kKinds{"None", "Maxima", "Conditions", "Run names", "Notes", "Areas"};
  // The label kind doubles as the index of its caption, so kKinds must keep the order of the
  // constants from lkNone to lkAreas.
  for (int kind = lkNone; kind <= lkAreas; ++kind) {
    AddChoice(
        menu, kKinds[kind], [this, kind] { return Graph->GetLabelType() == kind; },
        [this, kind] {
          // GraphUpdateCustomLabels shows the notes again when the graph asks for custom labels;
          // without this they would stay on screen under the other kinds.
          FNotes->Hide();
          Graph->SetLabelType(kind);
        });
  }
}

void TRunGraphPage::FillToolMenu(TMenuItemList& menu) {
  AddSwitch(menu, "&Quick-move box, when zoomed", &TGraphFields::QuickMove);
  AddSwitch(menu, "&Magnifier, at the cursor", &TGraphFields::Magnifyer);
  menu.Add("-");
  AddCommand(menu, "Measure the &areas between two clicks", [this] {
    Graph->SetLabelType(lkAreas);
    Graph->GetAreaUnderCurve();
  });
  AddCommand(menu, "Show the measured areas...", [this] {
    // The size is read at the click and not when the menu is filled, so it follows the layout of
    // the moment.
    Preview("Areas", Graph->GetModel().Layout.GraphRects[0].Size(),
            [this](TCanvas* canvas) { Graph->DrawAreas(0, canvas); });
  });
}

void TRunGraphPage::FillScaleMenu(TMenuItemList& menu) {
  AddSwitch(menu, "Automatic", &TOVGraph::GetAutoScaling, &TOVGraph::SetAutoScale);
  AddSwitch(menu, "Whole divisions", &TOVGraph::GetSnapToScale, &TOVGraph::SetSnapToScale);
  AddSwitch(menu, "Left and right alike", &TOVGraph::GetForceScale, &TOVGraph::SetForceScale);
  AddCommand(menu, "Reset", [this] { Graph->ResetScale(); });
}

void TRunGraphPage::FillRunMenu(TMenuItemList& menu) {
  AddCommand(menu, "Add a run", [this] { AddRun(); });
  AddCommand(menu, "Delete the selected runs", [this] { DeleteSelectedRuns(); });
  AddCommand(menu, "Choose gears...", [this] { Graph->GetRpmGears(); });
  AddCommand(menu, "Deselect all lines", [this] { Graph->UnselectAll(); });
  menu.Add("-");
  AddCommand(menu, "Black lines", [this] {
    Graph->setBWColors();
    Graph->ResetColors();
  });
  AddCommand(menu, "Coloured lines", [this] {
    Graph->setDefaultColors();
    Graph->ResetColors();
  });
}

void TRunGraphPage::FillExportMenu(TMenuItemList& menu) {
  // Being static, the size can be used in the lambdas without a capture and is still there when
  // they run.
  static constexpr TSize kPage{1188, 840};
  AddCommand(menu, "Metafile...", [this] {
    Preview("Metafile", Graph->GetClientSize(),
            [this](TCanvas* canvas) { canvas->Draw({}, Graph->Metafile()); });
  });
  AddCommand(menu, "Scales and lines...", [this] {
    Preview("Scales and lines", kPage,
            [this](TCanvas* canvas) { Graph->DrawGraphToCanvas(canvas); });
  });
  AddCommand(menu, "Printed page...", [this] {
    Preview("Printed page", kPage, [this](TCanvas* canvas) {
      // A margin of 40 on each side leaves 1108 by 760 of the full page for the graph.
      Graph->DrawGraphTo3(canvas, canvas->GetClipRect().Inflated(-40, -40), 1);
    });
  });
}

TMenuItem* TRunGraphPage::AddCommand(TMenuItemList& menu, const AnsiString& caption,
                                     TCommand command) {
  // The item keeps the command, which works through the page, so the page must outlive its menu
  // items. ReInit comes second so that the graph takes up what the command has changed.
  return menu.Add(caption, [this, command = std::move(command)](TObject*) {
    command();
    Graph->ReInit();
  });
}

void TRunGraphPage::AddChoice(TMenuItemList& menu, const AnsiString& caption, TCondition chosen,
                              TCommand choose) {
  // FChecks holds plain pointers to the items, so an item added here must not be deleted while the
  // page can still open its menu.
  FChecks.emplace_back(AddCommand(menu, caption, std::move(choose)), std::move(chosen));
}

void TRunGraphPage::AddSwitch(TMenuItemList& menu, const AnsiString& caption,
                              bool TGraphFields::*field) {
  // This is a reference to the graph's own field, and the lambdas that capture it refer to that
  // field and not to a local. It is bound when the menu is filled, so Graph must remain the same
  // object afterwards.
  bool& on = Graph->*field;
  AddChoice(
      menu, caption, [&on] { return on; }, [&on] { on = !on; });
}

void TRunGraphPage::AddSwitch(TMenuItemList& menu, const AnsiString& caption,
                              bool (TOVGraph::*get)() const, void (TOVGraph::*set)(bool)) {
  const auto isOn = [this, get] { return (Graph->*get)(); };
  // The state is read at the click, so the item reverses whatever holds then, and the change goes
  // through the graph's setter.
  AddChoice(menu, caption, isOn, [this, set, isOn] { std::invoke(set, Graph, !isOn()); });
}
