/*
 * Works the panel editor as a user does, with clicks, drags and the popup menu, and reads back the
 * bounds, selection and tags of its gauges. The fixture loads the panel from form text and then
 * puts three bars on it at fixed places, from which most expected numbers follow. The form creates
 * these bars, while the panel places them and destroys them with itself. Further tests paste
 * gauges and compare their pictures and published values, resize the panel, and destroy gauges or
 * the panel midway.
 */
#include "gauges/bar/KVBar.h"
#include "gauges/bar/KVMultiBar.h"
#include "gauges/dial/KVGauge.h"
#include "gauges/editor/EditorPanel.h"
#include "gauges/trend/KVTrend.h"
#include "gauges/trend/KVTrendLite.h"
#include "platform/ui/Menu.h"
#include "platform/ui/model/ClassInfo.h"
#include "platform/ui/model/FormFile.h"
#include "support/Pictures.h"
#include "support/UiTest.h"
#include "support/UserInput.h"

namespace {

using testing::ElementsAre;

// In a gauge's own coordinates. The fixture's bars are at least 60 x 70, so a drag from here moves
// a bar and does not catch a grip at its edge.
constexpr TPoint kBody{30, 30};

// A panel of 300 x 250 that was loaded from a form, with three bars on it.
class EditorPanelTest : public UiTest {
 protected:
  TEditorPanel& Load() {
    RegisterClasses<TEditorPanel>();
    ReadForm(Form, R"({"class": "TForm", "children": [{"class": "TEditorPanel", "name": "Editor",
                      "properties": {"Left": 40, "Top": 10, "Width": 300, "Height": 250}}]})",
             "editor.json");
    return static_cast<TEditorPanel&>(*Form.FindComponent("Editor"));
  }
  template <class Gauge = TKVBar>
  Gauge& Add(TPoint at, TSize size = {60, 70}) {
    Gauge* gauge = Form.Create<Gauge>();
    Editor.AddGauge(gauge, TRect::At(at, size));
    return *gauge;
  }
  // Right-clicks close to the bottom right corner, which the gauges of these tests leave free. A
  // failed ASSERT_TRUE returns from Choose alone, so the calling test still runs on.
  void Choose(std::string_view caption) {
    ClickMouse(Editor, {295, 245}, mbRight);
    ASSERT_TRUE(ChooseMenuItem(caption));
  }
  std::array<bool, 3> Selection() const {
    return {A.GetSelected(), B.GetSelected(), C.GetSelected()};
  }
  std::array<TPoint, 3> Corners() const {
    return {A.GetBoundsRect().TopLeft(), B.GetBoundsRect().TopLeft(), C.GetBoundsRect().TopLeft()};
  }
  // "class tag" of each gauge that shows.
  TStringList Shown() const {
    TStringList shown;
    for (const TControl* gauge : Editor.GetControls()) {
      if (!gauge->GetVisible()) continue;
      shown.push_back(gauge->GetClass().Name + ' ' + std::to_string(gauge->GetTag()));
    }
    return shown;
  }

  // The order of these members matters: Add uses Editor, so Editor must be initialized before the
  // bars. The bars get the tags 1, 2 and 3.
  TEditorPanel& Editor = Load();
  TKVBar& A = Add({14, 30});
  TKVBar& B = Add({95, 12}, {60, 90});
  TKVBar& C = Add({186, 55}, {80, 70});
};

// A panel made root of a file keeps its gauges there, and neither its menu nor what it holds to
// paste. Files written before held the menu, nameless and without items.
TEST_F(EditorPanelTest, FileOfAPanelHoldsItsGaugesAndNotItsMenuOrClipboard) {
  RegisterClasses<TKVBar, TPopupMenu, TMenuItem>();
  TEditorPanel panel(nullptr);
  ReadForm(panel, R"({"class": "TEditorPanel"})", "plain.json");
  const std::size_t own = panel.GetComponents().size();
  TKVBar* bar = panel.Create<TKVBar>();
  bar->SetName("Bar");
  panel.AddGauge(bar);
  // Puts something on the clipboard before the panel is written. If that got into the file, the
  // count would exceed own + 1, where the one is Bar.
  panel.SelectAll();
  panel.CopySelected();
  const AnsiString written = WriteForm(panel);

  TEditorPanel read(nullptr);
  ReadForm(read, written, "panel.json");
  EXPECT_EQ(read.GetComponents().size(), own + 1) << written;
  EXPECT_NE(read.FindComponent("Bar"), nullptr) << written;

  TEditorPanel older(nullptr);
  ReadForm(older, R"({"class": "TEditorPanel", "children": [{"class": "TPopupMenu"},
      {"class": "TPopupMenu", "name": "Extra", "children": [{"class": "TMenuItem"}]}]})",
           "older.json");
  EXPECT_EQ(older.GetComponents().size(), own + 2);  // the host's menu and its item
  EXPECT_NE(older.FindComponent("Extra"), nullptr);
}

TEST_F(EditorPanelTest, GivesAPlacedGaugeItsGripsAndRoomForItsConstraints) {
  Editor.SetGripSize(20);
  Editor.SetGripColor(clLime);
  Editor.GripShape = gsSquare;
  auto* boxed = Form.Create<TKVBar>();
  boxed->SetConstraints({.MinWidth = 50});
  // The width of 10 is below the minimum of 50, so the right edge moves from 20 to 10 + 50 = 60.
  Editor.AddGauge(boxed, {10, 150, 20, 190});
  auto* plain = Form.Create<TKVBar>();
  // Added without a rectangle, the gauge keeps its red circles although the panel is set to lime
  // squares.
  Editor.AddGauge(plain);

  const auto grips = [](const TKVBar& bar) {
    return std::tuple(bar.GetGripSize(), bar.GetGripColor(), bar.GripShape);
  };
  EXPECT_EQ(boxed->GetBoundsRect(), (TRect{10, 150, 60, 190}));
  EXPECT_EQ(grips(*boxed), std::tuple(15, clLime, gsSquare));
  EXPECT_EQ(grips(*plain), std::tuple(15, clRed, gsCircle));
  EXPECT_EQ(grips(A), std::tuple(8, clLime, gsCircle));
}

TEST_F(EditorPanelTest, ClicksSelect) {
  std::vector<TObject*> clicked;
  Editor.OnGaugeClick = [&](TObject* gauge) { clicked.push_back(gauge); };
  ClickMouse(A, kBody);
  // With Shift a click toggles: C joins A, and the next click takes A out again. OnGaugeClick
  // fires for that one too.
  ClickMouse(C, kBody, mbLeft, {ssShift});
  EXPECT_THAT(Selection(), ElementsAre(true, false, true));
  ClickMouse(A, kBody, mbLeft, {ssShift});
  EXPECT_THAT(Selection(), ElementsAre(false, false, true));
  EXPECT_THAT(clicked, ElementsAre(&A, &C, &A));

  TObject* opened = nullptr;
  Editor.OnGaugeDblClick = [&](TObject* gauge) { opened = gauge; };
  DoubleClickMouse(A, kBody);
  EXPECT_EQ(opened, &A);
  EXPECT_THAT(Selection(), ElementsAre(true, false, false));

  Choose("Select All");
  ClickMouse(B, kBody);
  EXPECT_THAT(Selection(), ElementsAre(false, true, false));
  ClickMouse(Editor, {20, 200});
  EXPECT_THAT(Selection(), ElementsAre(false, false, false));
}

TEST_F(EditorPanelTest, ADragMovesTheSelectionWithEachGaugeKeptInside) {
  A.SetSelected(true);
  C.SetSelected(true);
  // A goes from {14, 30} to {64, 130}. C would get to 186 + 50 = 236, but it is 80 wide on a panel
  // of 300, so it stops at 220. Each gauge is limited by itself, so A still moves the full 50.
  DragMouse(A, kBody, kBody + TPoint{50, 100});
  EXPECT_THAT(Corners(), ElementsAre(TPoint{64, 130}, TPoint{95, 12}, TPoint{220, 155}));
  EXPECT_THAT(Selection(), ElementsAre(true, false, true));

  // Once the button is up, a mere move must not carry A any further.
  MoveMouse(A, {20, 20});
  DragMouse(B, kBody, kBody + TPoint{5, 0});
  EXPECT_THAT(Corners(), ElementsAre(TPoint{64, 130}, TPoint{100, 12}, TPoint{220, 155}));
  EXPECT_THAT(Selection(), ElementsAre(false, true, false));
}

TEST_F(EditorPanelTest, AGripResizesItsGaugeAlone) {
  Editor.SelectAll();
  const auto corners = Corners();
  // The point is 4 pixels above the lower edge of a bar 70 high, on its bottom grip. Pulling it
  // down by 40 makes the height 110.
  DragMouse(A, {30, 66}, {30, 106});
  EXPECT_EQ(A.GetHeight(), 110);
  EXPECT_EQ(Corners(), corners);
  EXPECT_THAT(Selection(), ElementsAre(true, true, true));
}

TEST_F(EditorPanelTest, OutsideEditModeTheMouseChangesNothing) {
  Editor.SelectAll();
  // Leaving edit mode also drops the selection made just before.
  Editor.SetEditMode(false);
  const auto corners = Corners();
  DragMouse(A, kBody, {80, 80});
  DragMouse(Editor, {20, 200}, {80, 240});
  EXPECT_EQ(Corners(), corners);
  EXPECT_THAT(Selection(), ElementsAre(false, false, false));
  EXPECT_EQ(Editor.GetLastRectangle(), TRect{});
}

TEST_F(EditorPanelTest, TheRubberBandShowsWhileItIsDrawnAndEndsAtTheEdges) {
  // The dots of the grid would count as ink beside the band.
  Editor.SetGridpoints(false);
  Editor.Update();
  PressMouse(Editor, {50, 140});
  MoveMouse(Editor, {200, 240});
  // Going out and back again shows whether the larger band is erased before the smaller one is
  // drawn.
  MoveMouse(Editor, {90, 180});
  EXPECT_EQ(BoundsOfInk(Editor.GetSurface(), clWhite), (TRect{50, 140, 90, 180}));
  // The corner is held to the panel: x goes from -20 to 0 and y from 500 to 250. As the drag ran
  // leftwards, its start at 50 becomes the right side.
  ReleaseMouse(Editor, {-20, 500});
  EXPECT_EQ(BoundsOfInk(Editor.GetSurface(), clWhite), TRect{});
  EXPECT_EQ(Editor.GetLastRectangle(), (TRect{0, 140, 50, 250}));
}

TEST_F(EditorPanelTest, TheBackgroundAndItsGridCoverAGrownPanel) {
  Editor.SetClrBkgrnd(clTeal);
  // Neither 50 nor 0 changes the spacing of 49, as the dot checked below at {343, 294} shows.
  for (int spacing : {49, 50, 0}) Editor.SetGridSpacing(spacing);
  for (const TSize size : {TSize{400, 350}, TSize{640, 540}}) {
    Editor.SetSize(size);
    // The square is as wide as one step of the grid, so wherever it lies it holds the 4 pixels of
    // exactly one dot. It is wholly in the area that the panel gained.
    const TRect corner{size.Width - 49, size.Height - 49, size.Width, size.Height};
    const TBitmap picture = Editor.Snapshot();
    EXPECT_EQ(CountPixels(picture, clBlack, corner), 4);
    EXPECT_EQ(CountPixels(picture, clTeal, corner), 49 * 49 - 4);
    EXPECT_EQ(picture.GetPixel({7 * 49, 6 * 49}), clBlack);
  }
}

TEST_F(EditorPanelTest, SnapsAndAlignsTheSelection) {
  const auto corners = Corners();
  Choose("Top");
  EXPECT_EQ(Corners(), corners);

  Editor.SelectAll();
  Editor.SetGridSpacing(1);
  Choose("Snap to Grid");
  EXPECT_EQ(Corners(), corners);
  Editor.SetGridSpacing(10);
  Choose("Snap to Grid");
  // Halves round up: 95 becomes 100 and 55 becomes 60, while 14 becomes 10 and 186 becomes 190.
  EXPECT_THAT(Corners(), ElementsAre(TPoint{10, 30}, TPoint{100, 10}, TPoint{190, 60}));

  A.SetSelected(false);
  // B and C get the smaller top and left, 10 and 100, and the larger height and width, 90 from B
  // and 80 from C.
  for (const char* caption : {"Top", "Left", "Height", "Width"}) Choose(caption);
  EXPECT_EQ(A.GetBoundsRect(), (TRect{10, 30, 70, 100}));
  EXPECT_EQ(B.GetBoundsRect(), (TRect{100, 10, 180, 100}));
  EXPECT_EQ(C.GetBoundsRect(), B.GetBoundsRect());
}

TEST_F(EditorPanelTest, PastesCopiesOfTheClassesThatCanBeCopied) {
  struct TDerivedBar : TKVBar {
    using TKVBar::TKVBar;
  };
  Editor.SelectAll();
  // The deleted bars had the tags 1 to 3 and the five gauges added next get 4 to 8. Tags are not
  // used again, so the first pasted gauge has 9.
  Choose("Delete");
  Add<TKVTrend>({0, 0});
  Add<TDerivedBar>({0, 0});
  Add<TKVGauge>({20, 30});
  Add<TKVMultiBar>({0, 0});
  Add<TKVTrendLite>({0, 0});
  Editor.SelectAll();
  Choose("Cut");
  EXPECT_THAT(Shown(), ElementsAre());

  Choose("Paste");
  Choose("Paste");
  EXPECT_THAT(Shown(), ElementsAre("TKVGauge 9", "TKVMultiBar 10", "TKVTrendLite 11", "TKVGauge 12",
                                   "TKVMultiBar 13", "TKVTrendLite 14"));
  // {55, 70} is just below the gauges of height 70 at {0, 0}, so a dial is what is found there.
  const auto* dial = dynamic_cast<TKVGauge*>(Editor.ControlAtPos({55, 70}));
  ASSERT_NE(dial, nullptr);
  EXPECT_EQ(dial->GetBoundsRect(), (TRect{20, 30, 80, 100}));
  EXPECT_EQ(dial->GetOwner(), &Editor);
  EXPECT_FALSE(dial->GetSelected());

  // Pasted gauges are not selected, so this copies nothing.
  Choose("Copy");
  Choose("Paste");
  EXPECT_EQ(Editor.GetControls().size(), 6U) << "copying nothing empties the clipboard";
}

// What a gauge shows, and every value that it publishes but its tag, which the panel gives.
struct GaugeLook {
  explicit GaugeLook(TControl& gauge) : Picture(gauge.Snapshot()) {
    for (const TProperty& property : gauge.GetClass().Properties) {
      if (property.Name != "Tag") Values.emplace_back(property.Name, property.Get(gauge));
    }
  }
  // Values are paired by position, so both looks have to come from the same class. at() throws if
  // the other list is shorter.
  void ExpectSameAs(const GaugeLook& other) const {
    for (std::size_t i = 0; i < Values.size(); ++i) {
      EXPECT_TRUE(Values[i] == other.Values.at(i)) << Values[i].first;
    }
    EXPECT_TRUE(Picture == other.Picture);
  }

  TBitmap Picture;
  std::vector<std::pair<AnsiString, TValue>> Values;
};

TEST_F(EditorPanelTest, CutAndPasteGiveBackTheSameGauges) {
  Editor.SelectAll();
  Choose("Delete");
  auto& bar = Add<TKVBar>({10, 10}, {200, 80});
  bar.SetOrient(boHorizontal);
  bar.SetTitle1("Oil");
  bar.SetTitle2("bar");
  bar.SetDLink(dlMarker);
  bar.GetDigitalDisplay()->SetOutlnClr(clRed);
  bar.ReInit();  // a change of the read-out shows with the next drawing
  auto& multi = Add<TKVMultiBar>({10, 95}, {280, 150});
  multi.SetTitle1("Tyres");
  multi.SetTitle2({"Front", "Middle", "Rear"});
  multi.SetCurValue(1, 4);
  multi.SetCurValue(2, 6.5);
  multi.GetDigitalDisplay()->SetFFracHeight(0.1);
  auto& trend = Add<TKVTrendLite>({20, 20}, {260, 160});
  trend.SetTitle1("Boost");
  trend.SetNumLines(2);
  trend.SetTitle2({"Left", "Right"});
  for (int second = 1; second <= 50; ++second) {
    trend.SetCurValue(0, second % 7);
    trend.SetCurValue(1, 8 - second % 5);
    trend.SetTimeIndex(second);
  }
  auto& dial = Add<TKVGauge>({100, 40}, {150, 150});
  dial.SetGaugeMode(gmHalf);
  dial.SetLowerTitle("km/h");
  dial.SetTtlUprFont({.Name = "Courier", .Height = 20});
  dial.GetNeedle()->SetNdlClr(clLime);
  // Taken before the cut, in the order of adding. The loop below counts on pasting in that order,
  // and on the ASSERT to keep i inside the array.
  const GaugeLook looks[] = {GaugeLook(bar), GaugeLook(multi), GaugeLook(trend), GaugeLook(dial)};

  Editor.SelectAll();
  Choose("Cut");
  Choose("Paste");
  ASSERT_EQ(Shown().size(), std::size(looks));
  for (std::size_t i = 0; TControl * pasted : Editor.GetControls()) {
    if (!pasted->GetVisible()) continue;
    SCOPED_TRACE(pasted->GetClass().Name);
    GaugeLook(*pasted).ExpectSameAs(looks[i++]);
  }
}

TEST_F(EditorPanelTest, ScalesItsGaugesFromTheSizeAtLoad) {
  Editor.SetSize({450, 300});
  EXPECT_EQ(A.GetBoundsRect(), (TRect{14, 30, 74, 100}));

  Editor.SetPanelResizing(true);
  // The factor comes from the loaded size of 300 x 250, not from the 450 x 300 set before, so it
  // is 2 both ways.
  Editor.SetSize({600, 500});
  EXPECT_EQ(A.GetBoundsRect(), (TRect{28, 60, 148, 200}));
  // Changes made at double size count half at the loaded size: this bar returns as {200, 150, 250,
  // 200}, and B, dragged by {10, 20}, ends {5, 10} from its first place.
  const TKVBar& late = Add({400, 300}, {100, 100});
  DragMouse(B, kBody, kBody + TPoint{10, 20});
  Editor.SetSize({0, 0});
  // Neither a size of zero, nor rounding at an uneven factor, nor a click without a drag may alter
  // the bounds that C returns to.
  Editor.SetSize({200, 170});
  ClickMouse(C, {25, 25});
  Editor.SetSize({300, 250});
  EXPECT_THAT(Corners(), ElementsAre(TPoint{14, 30}, TPoint{100, 22}, TPoint{186, 55}));
  EXPECT_EQ(late.GetBoundsRect(), (TRect{200, 150, 250, 200}));

  // The click left C selected. It snaps to {190, 60}, which then doubles to {380, 120}.
  Editor.SnapToGrid();
  Editor.SetSize({600, 500});
  EXPECT_EQ(C.GetBoundsRect(), (TRect{380, 120, 540, 260}));
}

TEST_F(EditorPanelTest, AGaugeHeldAtItsMinimumSizeReturnsToItsOwn) {
  A.SetConstraints({.MinWidth = 55, .MinHeight = 55});
  Editor.SetPanelResizing(true);
  Editor.SetSize({150, 125});
  // Half size would be 30 x 35, so the bar is held at 55 x 55. If the click made that its own
  // size, it would return as 110 x 110.
  ClickMouse(A, kBody);
  Editor.SetSize({300, 250});
  EXPECT_EQ(A.GetBoundsRect(), (TRect{14, 30, 74, 100}));
}

TEST_F(EditorPanelTest, MadeInCodeItHasNoMenuAndScalesFromItsFirstGauge) {
  auto& panel = Place<TEditorPanel>();
  panel.SetPanelResizing(true);
  panel.SetSize({200, 100});
  auto* bar = Form.Create<TKVBar>();
  // The panel measures 200 x 100 when its first gauge arrives, so 400 x 300 is a factor of 2
  // across and 3 down.
  panel.AddGauge(bar, {10, 10, 60, 60});
  panel.SetSize({400, 300});
  EXPECT_EQ(bar->GetBoundsRect(), (TRect{20, 30, 120, 180}));
  EXPECT_EQ(panel.GetPopupMenu(), nullptr);
  EXPECT_GT(CountPixels(panel.Snapshot(), clBlack, TRect{200, 200, 400, 300}), 0);
}

TEST_F(EditorPanelTest, ForgetsAGaugeThatSomeoneElseDestroys) {
  Editor.SelectAll();
  A.Free();
  // Destroys B while the panel is still handling the click on it. C is left with tag 3, still
  // selected, so its copy gets tag 4.
  Editor.OnGaugeClick = [](TObject* gauge) { static_cast<TComponent*>(gauge)->Free(); };
  ClickMouse(B, kBody);
  Editor.SetGripColor(clLime);
  Editor.CopySelected();
  Editor.PasteClipboard();
  EXPECT_THAT(Shown(), ElementsAre("TKVBar 3", "TKVBar 4"));
}

TEST_F(EditorPanelTest, DestroysItsGaugesExceptThoseThatTheHostHolds) {
  TKVBar held(&Form);
  Editor.AddGauge(&held);
  Editor.SelectAll();
  Editor.CopySelected();
  // The bars go with the panel although the form created them, while held lives on the stack and
  // must not be freed. Editor, A, B and C dangle from here on.
  Editor.Free();
  EXPECT_THAT(Form.GetComponents(), ElementsAre(&held));

  held.SetParent(&Form);
  ClickMouse(held, kBody);
}

TEST_F(EditorPanelTest, OffersItsMenuOverTheGaugesToo) {
  ClickMouse(A, kBody, mbRight);
  EXPECT_THAT(OpenMenuCaptions(),
              ElementsAre("Delete", "Snap to Grid", "Select All", "Align", "Copy", "Cut", "Paste"));
}

}  // namespace
