/*
 * Reads a form from its resource, fills its controls with sample data and answers their events.
 * Class publishes the members and handlers by name for the resource, so the constructor has to
 * read the resource before it touches a control. After that, the tabs choose the curves in the
 * graph, the check boxes set its options, and the status bar reports the scale, the enrichment and
 * the dragged point.
 */
#include "gallery/pages/ControlsPage.h"

#include "controls/KVGradButton.h"
#include "controls/KVGradGroupBox.h"
#include "controls/KVGradLabel.h"
#include "controls/KVGradPanel.h"
#include "platform/core/Text.h"

namespace {

// These are indices into the list that the constructor passes to SetPanels, so both must keep the
// same order.
enum StatusPanel { kScalePanel, kEnrichmentPanel, kPointPanel };

constexpr int kPoints = 9;
constexpr float kRpm[kPoints] = {1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000};

// Values[i] belongs to kRpm[i]. Tab is the index of the tab that shows the series, and Min and Max
// go to the graph as its range.
struct TSeries {
  int Tab;
  const char* Axis;
  TColor Color;
  float Min;
  float Max;
  float Values[kPoints];
};

constexpr TColor kAmber = RGB(255, 170, 50);
constexpr TColor kSky = RGB(90, 190, 255);
constexpr TSeries kSeries[] = {
    {0, "Power (hp)", kAmber, 0, 150, {9, 22, 40, 61, 85, 108, 126, 135, 129}},
    {0, "Torque (Nm)", kSky, 0, 150, {64, 78, 95, 109, 121, 128, 128, 120, 102}},
    {1, "Fuel trim (%)", kAmber, -20, 20, {-4, 2, 9, 14, 11, 5, -2, -6, -3}},
    {2, "Air : fuel", kSky, 10, 16, {14.6F, 14.1F, 13.2F, 12.7F, 12.9F, 13.1F, 13, 12.8F, 12.6F}}};

// The button's three states differ only in the colour of the disc.
TBitmap CloseGlyph(TColor disc) {
  TBitmap glyph({23, 23});
  TCanvas* canvas = glyph.GetCanvas();
  canvas->SetColors(disc);
  canvas->Ellipse(glyph.GetRect());
  canvas->Pen = {.Color = RGB(240, 244, 250), .Width = 2};
  canvas->Line({7, 7}, {16, 16});
  canvas->Line({16, 7}, {7, 16});
  return glyph;
}

}  // namespace

TControlsPage::TControlsPage(TComponent* owner) : TForm(owner) {
  // The page has no members of these four classes, so they are registered by hand, before the
  // resource is read.
  RegisterClasses<TKVGradButton, TKVGradGroupBox, TKVGradLabel, TKVGradPanel>();
  // The control pointers are null until this call, and everything below uses them.
  ReadFormResource(*this, "ControlsPage");
  CloseButton->SetGlyphUp(CloseGlyph(RGB(70, 88, 116)));
  CloseButton->SetGlyphOver(CloseGlyph(RGB(214, 72, 60)));
  CloseButton->SetGlyphDown(CloseGlyph(RGB(140, 40, 34)));
  Status->SetPanels({{"Resize the window", 170}, {"", 170}, {"Drag a point of the graph"}});
  FillBoard();
  FillGrid();
  // This handler and EnrichmentClick are called directly, so the graph and the status bar have
  // content before the user does anything. EnrichmentClick needs the panels set above.
  ShowCurves(this);
  EnrichmentClick(this);
  Resizer->Initialize();  // again, now that the status bar has its panels
}

const TClassInfo& TControlsPage::Class() {
  using T = TControlsPage;
  // Built once, at the first call. The strings are the names that the form resource uses, so a
  // change here needs the same change there.
  static const TClassInfo info = Publish<T>("TControlsPage", TForm::Class())
                                     .Member("Resizer", &T::Resizer)
                                     .Member("CloseButton", &T::CloseButton)
                                     .Member("Tabs", &T::Tabs)
                                     .Member("Graph", &T::Graph)
                                     .Member("Board", &T::Board)
                                     .Member("Enrichment", &T::Enrichment)
                                     .Member("Markers", &T::Markers)
                                     .Member("Editable", &T::Editable)
                                     .Member("Grid", &T::Grid)
                                     .Member("Status", &T::Status)
                                     .Handler("CloseClick", &T::CloseClick)
                                     .Handler("ShowCurves", &T::ShowCurves)
                                     .Handler("OptionClick", &T::OptionClick)
                                     .Handler("EnrichmentClick", &T::EnrichmentClick)
                                     .Handler("GraphDrag", &T::GraphDrag)
                                     .Handler("ResizerResize", &T::ResizerResize)
                                     .Handler("ResizerCanChildResize", &T::ResizerCanChildResize);
  return info;
}

void TControlsPage::FillBoard() {
  Board->SetPlaceData(0, "Mara Lindqvist", "Northgate Tuning", "135.2", "hp");
  Board->SetPlaceData(1, "Tomas Okafor", "Redline Works", "131.8", "hp");
  Board->SetPlaceData(2, "Ines Carvalho", "Harbour Cycles", "128.4", "hp");
  Board->SetPlaceData(3, "Jun Takeda", "Privateer", "124.9", "hp");
  Board->SetPlaceData(4, "Elias Brandt", "Redline Works", "119.5", "hp");
}

void TControlsPage::FillGrid() {
  const TStringList rows[] = {{"rpm", "3000", "6000", "9000"},
                              {"20 %", "+2", "0", "-1"},
                              {"60 %", "+6", "+3", "-2"},
                              {"100 %", "+9", "+5", "-3"}};
  for (int row = 0; row < std::ssize(rows); ++row) {
    // SetCell takes the column first, while the table is indexed by row first.
    for (int col = 0; col < std::ssize(rows[row]); ++col) Grid->SetCell(col, row, rows[row][col]);
  }
}

void TControlsPage::CloseClick(TObject*) { Close(); }

void TControlsPage::ShowCurves(TObject*) {
  // Holds back updates while the old curves go and the new ones come, and has to be released at
  // the end.
  Graph->SetLockUpdate(true);
  Graph->ClearData();
  for (const TSeries& series : kSeries) {
    // With tab 1 chosen, only the fuel trim and the air to fuel ratio get past this line.
    if (series.Tab != Tabs->GetTabIndex()) continue;
    // Both arrays are constants that live as long as the program, so the pointers stay valid. The
    // maximum goes before the minimum.
    Graph->AddData(kRpm, series.Values, kPoints, series.Color, 2, series.Axis, nullptr, series.Max,
                   series.Min);
  }
  Graph->SetLockUpdate(false);
}

void TControlsPage::OptionClick(TObject*) {
  // Both boxes are read again whichever was clicked, so one handler can serve the two.
  Graph->ShowDataMarkers = Markers->GetChecked();
  Graph->SetTrackData(Editable->GetChecked());
  Graph->Invalidate();
}

void TControlsPage::EnrichmentClick(TObject*) {
  Status->SetPanelText(kEnrichmentPanel, Format("Enrichment %d %%", Enrichment->GetValueCurrent()));
}

void TControlsPage::GraphDrag(TObject*, int line, int point, float& value) {
  const float rpm = Graph->GetPointsByIndex(line)->X[point];
  // The value is a reference but is only read here, so the drag goes on with what the graph passed
  // in.
  Status->SetPanelText(kPointPanel, Format("%.0f at %.0f rpm", value, rpm));
}

void TControlsPage::ResizerResize(float heightMult, float widthMult) {
  // The factors arrive with the height first and are shown with the width first.
  Status->SetPanelText(kScalePanel, Format("Scaled %f \u00D7 %f", widthMult, heightMult));
}

// Glyphs don't scale, so their button only moves.
void TControlsPage::ResizerCanChildResize(TObject* child, bool&, bool& resize) {
  // Only the close button gets false. The unnamed move flag keeps the value it came with.
  resize = child != CloseButton;
}
