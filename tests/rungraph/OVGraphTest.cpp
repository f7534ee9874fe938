/*
 * Drives a whole graph control through the shared fixture and judges it by what comes out: pixels
 * of its picture, the axis ranges shown, registry entries and written forms. A typical test adds
 * runs as rows of line number, first value and last value, then counts or bounds a colour at a
 * spot that At converts from axis units. Setters are checked straight away, whereas a field or the
 * data written directly needs a DrawGraph call first. Later tests feed the control damaged
 * settings, older form files, impossible indexes and handlers that free it.
 */
#include <fstream>

#include "platform/shell/Registry.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Timer.h"
#include "platform/ui/model/FormFile.h"
#include "platform/widgets/Label.h"
#include "rungraph/GraphFixture.h"
#include "rungraph/boxes/MagBox.h"
#include "rungraph/boxes/QMBox.h"
#include "rungraph/drawing/AxisMarks.h"
#include "rungraph/drawing/PlotPainter.h"
#include "support/PublishedProperties.h"
#include "support/TemporaryFolder.h"

namespace {

using OVGraph = GraphTest;

// Blue mixed halfway with white in whole numbers: (0 + 255) / 2 = 127 for red and green, while
// blue stays 255. It is the second colour of the first slot.
constexpr TColor kPaleBlue = RGB(127, 127, 255);

// Calls everything that takes an index, with one that names nothing.
void Misuse(TOVGraph& graph, int index) {
  TPen pen;
  graph.DeleteRun(index);
  graph.SetDataPen(index, 0, pen);
  graph.SetDataPen(0, index, pen);
  graph.SetPenState(0, 0, index);
  graph.DipPen(index, index, &pen);
  graph.SetIDLabel(index, graph.GetIDLabel(index) + graph.GetGraphString(index));
  graph.SetRatio(index, graph.GetRatio(index));
  graph.manScale(index, {});
  graph.SetAxisCaption(index);
  graph.GetChannel(index, 1, 1);
  graph.Zoom(index, 1);
  graph.ManualMove(index, 1);
  graph.DragSplit(index, index);
  graph.SelectLine(clBlue, index);
  // The value that Position gives for the index goes into Graph2Screen, and the resulting point
  // into BoxZoom, so one line takes the index through both conversions and the zoom.
  graph.BoxZoom(graph.Graph2Screen(index, graph.Position(index, index), 0), {index, index});
  // initAxisMenus has no parameter, so the index can reach it through this field alone and has to
  // be stored before the call.
  graph.AxisButton = index;
  graph.initAxisMenus();
}

TEST_F(OVGraph, DrawsEachLineInItsSlotsColourInsideRoundedCorners) {
  Graph.SetColorFade(clYellow);
  Graph.SetColorBackground(clYellow);
  Graph.Radius = 40;
  AddRun({{0, 0, 100}, {1, 100, 0}, {6, 30, 30}});
  AddRun({{0, 90, 90}});
  EXPECT_GT(CountNear(At(75, 75), clBlue), 0);
  EXPECT_GT(CountNear(At(75, 25, 2), kPaleBlue), 0);
  EXPECT_GT(CountNear(At(25, 90), clRed), 0);
  EXPECT_EQ(CountNear(At(5, 90), clRed), 0) << "the first sample is not drawn";

  // One row of pixels along the flat third line at 30, between 50 and 68 on the X axis, where the
  // other two lines do not pass: the first is at 50 or above, and the second comes down to 32 at
  // most.
  const TRect stretch{At(50, 30).X, At(50, 30).Y, At(68, 30).X, At(50, 30).Y + 1};
  const int dashes = CountPixels(Graph.GetPicture(), clBlue, stretch);
  // A solid line would fill the row, and a missing one would leave it empty. The bounds of a third
  // and three quarters accept a dash pattern without fixing its exact lengths.
  EXPECT_TRUE(dashes > stretch.Width() / 3 && dashes < stretch.Width() * 3 / 4) << dashes;
  // The first line climbs to 100 at the right edge and would run through this corner. All nine
  // pixels of the 3 x 3 block are still yellow, so the rounding has cut the line off.
  EXPECT_EQ(CountNear({Plot().Right - 2, Plot().Top + 1}, clYellow, 1), 9);

  // An XChannelID of 0 chooses no channel, and without X values no line can be placed. The data is
  // changed directly here, so the graph must be told to draw again.
  Data.XChannelID = 0;
  Graph.DrawGraph();
  EXPECT_EQ(CountPixels(Graph.GetPicture(), clBlue), 0);
}

TEST_F(OVGraph, AZoomedLineStaysInsideItsGraph) {
  Graph.SetNumGraphs(2);
  AddRun({{0, 0, 100}});
  // The box is 6 units wide but 2 high, and the line has equal X and Y. It therefore enters
  // through the bottom at 44 and leaves through the top at 46, and its ink must end exactly at the
  // plot's edges instead of running into the second graph.
  Graph.BoxZoom(At(42, 46), At(48, 44));
  const TRect line = BoundsOfColor(Graph.GetPicture(), clBlue);
  EXPECT_EQ(line.Top, Plot().Top);
  EXPECT_EQ(line.Bottom, Plot().Bottom);
}

TEST_F(OVGraph, AnAirFuelLineBringsTheBaseline) {
  AddRun({{0, 0, 20}}).Lines[0]->ChannelSubID = TChannel::kAirFuelRatio;
  Graph.DrawGraph();
  const TRect baseline = BoundsOfColor(Graph.GetPicture(), kAFRBaselineColor);
  // The axis shows 0 to 20 and the baseline lies at 13, which is (20 - 13) / 20 = 7/20 of the
  // height below the top.
  EXPECT_NEAR(baseline.Top, Plot().Top + Plot().Height() * 7.0 / 20, 1);
  EXPECT_EQ(baseline.Height(), 1);
  Graph.SetShowAFRBaseline(false);
  EXPECT_EQ(CountPixels(Graph.GetPicture(), kAFRBaselineColor), 0);
}

TEST_F(OVGraph, TheCursorMarksEachLineItCrosses) {
  AddRun({{0, 0, 100}, {1, 20, 20}});
  const TBitmap plain = Graph.GetPicture();
  Graph.DisplayCursor = true;
  Model.Cursor = {.On = true, .X = 45};
  Graph.DrawGraph();
  // At X = 45 the rising line has the value 45 and the flat one 20. The mark of the first is
  // expected 20 pixels to the left of the crossing and that of the second 20 pixels to the right,
  // so the two stay apart.
  EXPECT_EQ(CountNear(At(45, 45) - TPoint{20, 0}, clBlue, 1), 9);
  EXPECT_EQ(CountNear(At(45, 20) + TPoint{20, 0}, kPaleBlue, 1), 9);
  // The value 87 is well away from both lines at this X, so the black found here belongs to the
  // cursor's own line.
  EXPECT_EQ(CountNear(At(45, 87), clBlack), 5);

  // At the very end of the axis the cursor leaves no trace, although it is still on: the whole
  // picture equals the one taken before it was displayed.
  Model.Cursor.X = 100;
  Graph.DrawGraph();
  EXPECT_EQ(Graph.GetPicture(), plain);
}

TEST_F(OVGraph, AHostCanDrawTheValuesOfACursorThatIsNotDisplayed) {
  Model.Cursor = {.On = true, .X = 45};
  AddRun({{0, 0, 100}});
  // The bitmap has the size of the graph's client area, so positions from At hold on it without
  // conversion. DisplayCursor stays unset throughout.
  TBitmap picture(Graph.GetClientSize());
  Graph.addDataLabel(picture.GetCanvas(), 45);
  EXPECT_EQ(BoundsOfColor(picture, clBlue).Center(), (At(45, 45) - TPoint{20, 0}));
  // Drawing for a host must not leave labels behind in the model.
  EXPECT_TRUE(Model.DataLabels.GetAll().empty());
}

// A run recorded with a sensor unplugged draws nothing, and leaves the others' axes as they were.
TEST_F(OVGraph, ARunWithoutSamplesLeavesTheAxesToTheOthers) {
  AddRun({{0, 4, 30}});
  const TAxisRange x = Shown(kXAxis);
  const TAxisRange y = Shown(1);
  ::AddRun(Graph, {{0, kNoSample, kNoSample}});
  // The second kind of empty run has a line with no samples at all, where the one before has
  // samples without values. It is appended as a host would do it: the extents of run 2 are
  // calculated first, and then the graph is notified.
  TRunData& empty = AppendRun(Data);
  AppendLine(empty, 0, {}, {});
  Data.CalcRunExtents(2);
  Data.OnAddRun(&Data);
  Graph.DrawGraph();
  // All three runs count as drawn, so the axes did not stay the same merely because the empty runs
  // were refused.
  ASSERT_EQ(Model.GetDrawnRuns(), 3);
  EXPECT_EQ(Shown(kXAxis), x);
  EXPECT_EQ(Shown(1), y);
}

// Past the coarsest step of the table, the steps widen with the range, so a host's range is kept.
TEST_F(OVGraph, AWideRangeIsShownWithItsLabelsApart) {
  AddRun({{0, 0, 100}});
  Graph.SetAutoScale(false);
  Graph.SetSnapToScale(false);
  Graph.manScale(kXAxis, {0, 1e12F});
  Graph.DrawGraph();
  EXPECT_FALSE(Graph.GetAutoScaling() || Graph.GetSnapToScale());
  EXPECT_EQ(Shown(kXAxis), (TAxisRange{0, 1e12F}));

  // The marks are placed a second time outside the control, from the same scales and plot, because
  // pixels alone would not tell where one label ends and the next begins.
  const TGraphMedium medium = TGraphMedium::Screen(Model);
  const std::vector<TTickLabel> labels = TAxisMarks(Model.Scales, Plot(), medium).PlaceLabels(0);
  ASSERT_GE(labels.size(), 2U);
  for (std::size_t i = 1; i < labels.size(); ++i) {
    const AnsiString text = Model.Scales[kXAxis].FormatLabel(labels[i].Value);
    // The distance has to exceed the width of the text, so neighbouring labels cannot touch.
    // Labels placed in the wrong order would give a negative distance and fail too.
    EXPECT_GT(labels[i].Pixel - labels[i - 1].Pixel, MeasureText(Graph.AxisLabelFont, text).Width)
        << text;
  }
}

TEST_F(OVGraph, AHiddenGraphCatchesUpWhenShown) {
  Graph.Hide();
  Graph.SetSize({300, 200});
  // While hidden, the graph keeps its old picture of 600 x 400. Showing it brings the redraw,
  // which the highlight in the last column of the new width proves.
  EXPECT_EQ(Graph.GetPicture().GetSize(), (TSize{600, 400}));
  Graph.Show();
  EXPECT_EQ(Graph.Snapshot().GetPixel({299, 100}), ColorToRGB(clBtnHighlight));

  Graph.Hide();
  Graph.SetColorGrid(clLime);
  Graph.Show();
  EXPECT_GT(CountPixels(Graph.Snapshot(), clLime), 0);
}

TEST_F(OVGraph, ShowsWhatAFormFileSetAlsoWhenItsSizeStays) {
  ReadForm(Graph, R"({"class": "TOVGraph", "properties": {"ColorGrid": "clLime"}})", "graph");
  EXPECT_GT(CountPixels(Graph.Snapshot(), clLime), 0);
}

TEST_F(OVGraph, EveryChangeOfTheGraphCountScalesTheNewAxes) {
  AddRun({{0, 0, 80}, {4, 0, 8}});
  Graph.SetNumGraphs(2);
  Graph.SetNumGraphs(3);
  EXPECT_EQ(Shown(5).Min, 0);
  EXPECT_LE(Shown(5).Max, 10);
}

TEST_F(OVGraph, TitlesAndSwitchesShowInThePicture) {
  AddRun({{0, 0, 80}});
  Graph.SubTitle = Graph.BottomTitle = "HHHH";
  Graph.SetColorTickMarks(clFuchsia);
  Graph.SetColorShadow(clAqua);
  // Paints one title in lime, measures it and then turns it black, so that the next measurement
  // finds no lime but its own. The setters also bring the redraw that the plain title fields above
  // need.
  const auto drawnIn = [&](void (TOVGraph::*setColor)(TColor)) {
    std::invoke(setColor, Graph, clLime);
    const TRect bounds = BoundsOfColor(Graph.Snapshot(), clLime);
    std::invoke(setColor, Graph, clBlack);
    EXPECT_FALSE(bounds.IsEmpty());
    return bounds;
  };
  const TRect sub = drawnIn(&TOVGraph::SetColorSubTitle);
  EXPECT_NEAR(sub.Center().X, 300, 3);
  EXPECT_LE(drawnIn(&TOVGraph::SetColorMainTitle).Bottom, sub.Top);
  EXPECT_LT(sub.Bottom, Plot().Top);
  EXPECT_GE(drawnIn(&TOVGraph::SetColorBottomTitle).Top,
            Model.AxisButtons[kXAxis].GetBoundsRect().Bottom);

  // The shadow may reach 5 pixels past the plot and the tick marks begin 3 pixels left of it. Each
  // has a colour of its own here, so the bounds cover nothing else.
  EXPECT_EQ(BoundsOfColor(Graph.GetPicture(), clAqua).Right, Plot().Right + 5);
  EXPECT_EQ(BoundsOfColor(Graph.GetPicture(), clFuchsia).Left, Plot().Left - 3);
  Graph.SetShowShadow(false);
  Graph.SetShowTickarks(false);
  EXPECT_EQ(CountPixels(Graph.GetPicture(), clAqua), 0);
  EXPECT_EQ(CountPixels(Graph.GetPicture(), clFuchsia), 0);
}

TEST_F(OVGraph, AHookReplacesTheTexts) {
  EXPECT_EQ(Graph.GetGraphString(27), "OK");
  EXPECT_EQ(Graph.GetGraphString(28), "");
  // The hook fills one text fewer than asked for. Index 27 was the last valid one, so the count is
  // 28, the hook gives indexes 0 to 26, and 27 must then read as empty, not as the old "OK".
  Graph.FLoadStringsHook = [](TStringList& texts, int count) { texts.assign(count - 1, "SAE"); };
  Graph.ReInit();
  EXPECT_EQ(Graph.GetGraphString(0), "SAE");
  EXPECT_EQ(Graph.GetGraphString(27), "");
}

TEST_F(OVGraph, SettingsSurviveARestartAndDamagedOnesGiveTheDefaults) {
  const AnsiString key = "Software\\Tests\\GraphSettings";
  // Loaded reads the settings stored under the key, so each call stands for one start of the
  // program.
  const auto start = [&] {
    auto graph = std::make_unique<TOVGraph>(nullptr);
    graph->RegistryKey = key;
    graph->Loaded();
    return graph;
  };
  {
    // Nothing here saves explicitly. The box fields are written directly and reach the registry
    // when the graph is destroyed at the end of this block, which must happen before the entries
    // below are written.
    const auto first = start();
    first->GetLabelBoxes()[3].XPercent = 62.5;
    first->GetLabelBoxes()[3].GraphIndex = 2;
  }
  TRegistry registry;
  registry.OpenKey(key);
  // The first number in the name is the slot, counted from 0, and the second the colour, counted
  // from 1: "DColor3-2" is read back as GetLineColor(3, 1).
  registry.WriteString("DColor3-2", "clRed");
  registry.WriteString("DColor4-1", "$00123456");
  registry.WriteInteger("DStyle0-2", psDot);
  // From here on the entries are damaged: digits that are not hexadecimal, a style and a graph
  // that do not exist, and a percentage far out of range. Each must give its own default without
  // spoiling the good entries around it.
  registry.WriteString("DColor0-1", "$12G");
  registry.WriteInteger("DStyle0-1", 99);
  registry.WriteInteger("Box1Graph", 77);
  registry.WriteFloat("Box1X", 1e300);
  registry.CloseKey();

  const auto graph = start();
  EXPECT_EQ(graph->GetLabelBoxes()[3].XPercent, 62.5);
  EXPECT_EQ(graph->GetLabelBoxes()[3].GraphIndex, 2);
  EXPECT_EQ(graph->GetLabelBoxes()[1].XPercent, 5);
  EXPECT_EQ(graph->GetLabelBoxes()[1].GraphIndex, 1);
  EXPECT_EQ(graph->GetLineColor(3, 1), clRed);
  EXPECT_EQ(graph->GetLineColor(4, 0), 0x123456);
  EXPECT_EQ(graph->GetLineColor(0, 0), clBlue);
  const TRunData& run = ::AddRun(*graph, {});
  EXPECT_EQ(run.Pens[4].Style, psSolid);
  EXPECT_EQ(run.Pens[5].Style, psDot);

  graph->ResetColors();
  graph->ResetStyles();
  EXPECT_EQ(run.Pens[5].Style, psSolid);
  registry.OpenKey(key);
  // The reset also rewrites the stored entries. Slot 3's second colour is its first mixed with
  // white, (128 + 255) / 2 = 191 = BF for blue and 7F for the rest; it has no name and so is
  // stored as a number.
  EXPECT_EQ(registry.ReadString("DColor3-2"), "$00BF7F7F");
  EXPECT_EQ(registry.ReadString("DColor4-1"), "clMaroon");
  EXPECT_EQ(registry.ReadInteger("DStyle0-2"), 0);
  // Slot 5 had no entries before, and the reset must not create them.
  EXPECT_FALSE(registry.ValueExists("DColor5-1") || registry.ValueExists("DStyle5-1"));
}

TEST(GraphPalette, ComesFromAGoodFileOrElseIsTheColourCube) {
  const TemporaryFolder folder;
  const auto load = [&](char version, char count, std::size_t size) {
    // The header takes 24 bytes: 20 of text, then two bytes each for version and count. One entry
    // of four bytes follows, and resize pads with zeros or cuts. A size of 1048 leaves 1024 bytes
    // after the header, room for 256 entries; 1047 is one byte short and must be refused even
    // though the single entry is complete.
    AnsiString bytes = AnsiString("RIFF....PAL data....") + '\0' + version + count + '\0' + "abcd";
    bytes.resize(size);
    std::ofstream(folder.GetPath() / "test.pal", std::ios::binary) << bytes;
    return LoadPalette(folder.GetPath() / "test.pal");
  };
  const TPalette cube = LoadPalette(folder.GetPath() / "missing.pal");
  EXPECT_EQ(cube.at(0xFF), (TPaletteEntry{255, 255, 255}));
  // 0xE0 has just its top three bits set and gives full red, so those bits carry the red part of
  // the index.
  EXPECT_EQ(cube.at(0xE0), (TPaletteEntry{255, 0, 0}));
  EXPECT_EQ(load(3, 1, 1048), (TPalette{{'a', 'b', 'c', 'd'}}));
  EXPECT_EQ(load(2, 1, 1048), cube);
  EXPECT_EQ(load(3, 0, 1048), cube);
  EXPECT_EQ(load(3, 1, 1047), cube);
}

// A graph made root of a file: a host's components go into it, the graph's own parts (axis
// buttons, label boxes, floating boxes, axis menu) do not, whatever the graph was asked to make.
TEST_F(OVGraph, FileOfAGraphHoldsWhatAHostGaveItAndNotWhatTheGraphMade) {
  RegisterClasses<TTimer, TLabel>();
  const AnsiString plainText = R"({"class": "TOVGraph"})";
  // An untouched graph read from the same text tells how many components the control makes by
  // itself, so the test does not depend on that number.
  TOVGraph plain(nullptr);
  ReadForm(plain, plainText, "plain.json");

  TOVGraph graph(nullptr);
  ReadForm(graph, plainText, "plain.json");
  FillCatalog(graph);
  graph.AddLabel();
  graph.AxisButton = 1;
  ASSERT_NE(graph.initAxisMenus(), nullptr);
  graph.Create<TLabel>()->SetName("Note");
  // The graph owns the timer, which nevertheless lives on the stack. Being declared after the
  // graph, it is destroyed first and leaves its owner in time; the other way round the graph would
  // free it.
  TTimer tick(&graph);  // as a host's member
  tick.SetName("Tick");
  tick.SetInterval(250);
  const AnsiString written = WriteForm(graph);

  TOVGraph read(nullptr);
  ReadForm(read, written, "graph.json");
  EXPECT_EQ(read.GetComponents().size(), plain.GetComponents().size() + 2) << written;
  EXPECT_NE(read.FindComponent("Note"), nullptr) << written;
  const auto* timer = dynamic_cast<const TTimer*>(read.FindComponent("Tick"));
  ASSERT_NE(timer, nullptr) << written;
  EXPECT_EQ(timer->GetInterval(), 250);
}

// Files written before the parts were left out held them, without names, and a file that had been
// read and written again held them twice.
TEST_F(OVGraph, ReadsAnOlderFileThatHeldItsPartsWithoutMakingThemAgain) {
  RegisterClasses<TTimer, TLabel, TPanelButton, TMultiLabel, TQMBox, TMagBox, TPopupMenu>();
  const auto entries = [](std::string_view entry, int count) {
    AnsiString text;
    // A comma follows each entry, the last included, so the text has to be put in front of
    // something else.
    for (int i = 0; i < count; ++i) text += AnsiString(entry) + ",\n";
    return text;
  };
  const AnsiString button =
      R"({"class": "TPanelButton", "properties": {"Caption": "AXIS BUTTON", "Visible": false}})";
  const AnsiString box = R"({"class": "TMultiLabel", "properties": {"Visible": false}})";
  const AnsiString floating =
      R"({"class": "TMagBox"}, {"class": "TQMBox"}, {"class": "TPopupMenu"})";
  const AnsiString host = R"({"class": "TLabel", "name": "Note", "properties": {"Caption": "kept"}},
      {"class": "TTimer", "name": "Tick", "properties": {"Interval": 250}})";
  const auto file = [&](const AnsiString& children) {
    return R"({"class": "TOVGraph", "properties": {"MainTitle": "Dyno"}, "children": [)" +
           children + "]}";
  };

  TOVGraph plain(nullptr);
  ReadForm(plain, R"({"class": "TOVGraph"})", "plain.json");
  const std::size_t parts = plain.GetComponents().size();
  // The first file holds 7 + 8 + 3 = 18 nameless parts, which are dropped, and the host's label
  // and timer, which stay. The second holds the 18 twice with the same result. The third has 2
  // buttons and a box beside the two named components, and all 5 stay.
  const struct {
    AnsiString Text;
    std::size_t Components;
  } cases[] = {
      {file(entries(button, 7) + entries(box, 8) + floating + ", " + host), parts + 2},
      {file(entries(button, 7) + entries(box, 8) + floating + ", " + entries(button, 7) +
            entries(box, 8) + floating + ", " + host),
       parts + 2},
      // Without the axis buttons, the nameless components are a host's.
      {file(entries(button, 2) + entries(box, 1) + host), parts + 5},
  };
  for (const auto& [text, components] : cases) {
    TOVGraph graph(nullptr);
    ReadForm(graph, text, "older.json");
    EXPECT_EQ(graph.GetComponents().size(), components) << text;
    EXPECT_EQ(graph.MainTitle, "Dyno");
    const auto* note = dynamic_cast<const TLabel*>(graph.FindComponent("Note"));
    ASSERT_NE(note, nullptr) << text;
    EXPECT_EQ(note->GetCaption(), "kept");
    EXPECT_EQ(note->GetParent(), &graph);
    EXPECT_EQ(std::ranges::count_if(
                  graph.GetComponents(),
                  [](const TComponent* owned) { return dynamic_cast<const TQMBox*>(owned); }),
              1);
  }
}

TEST_F(OVGraph, SurvivesHostileProperties) {
  ExpectSurvivesFormFile(TOVGraph::Class());
  ExpectSurvivesHostileValues(TOVGraph::Class(), [](TComponent& subject) {
    auto& graph = static_cast<TOVGraph&>(subject);
    // The graph is filled when it has no runs yet, so a callback that meets the same graph again
    // does not pile up more.
    if (graph.GetData()->Runs.empty()) {
      FillCatalog(graph);
      graph.Loaded();
      ::AddRun(graph, {{0, 0, 80}, {1, -5, 5}, {4, 10, 15}}).Markers = {3};
      graph.DisplayCursor = graph.ShowBanner = true;
      graph.GetModel().Cursor = {.On = true, .X = 45};
    }
    graph.DrawGraph();
    TBitmap page(TSize{300, 200});
    graph.DrawGraphTo3(page.GetCanvas(), page.GetRect(), 2);
  });
}

TEST_F(OVGraph, SurvivesHostileIndexesRangesAndData) {
  constexpr int kHuge = std::numeric_limits<int>::max();
  constexpr float kEndless = std::numeric_limits<float>::infinity();
  // The second line spans 6e38, more than a float can hold, so its extent overflows although both
  // ends are finite.
  TRunData& run = AddRun({{0, 0, 80}, {1, -3e38F, 3e38F}, {2, 1, 2}, {3, 1, 2}, {4, 1, 2}});
  run.Markers = {-1, kHuge};
  run.Pens[0].Color = clNone;
  run.Lines[2]->Gears->CurrentGear = 9;
  run.Lines[3]->Gears->SegEnd = {kHuge};
  run.Lines[4]->PlotLine = kHuge;
  // Runs holds pointers, so this entry has no run behind it. It still counts, which is why two
  // runs are expected at the end, after DeleteRun was called with indexes that fit neither.
  Data.Runs.emplace_back();
  Data.CatalogTitles.clear();
  Graph.DisplayCursor = Graph.DisplayCoordinates = true;
  Model.Cursor = {.On = true, .X = 45};

  TBitmap page(TSize{300, 200});
  for (int graphs : {0, 3}) {
    Graph.SetNumGraphs(graphs);
    for (int index : {-1, 99, kHuge, -kHuge - 1}) Misuse(Graph, index);
    // In turn: a limit that is not a number, infinite limits, finite limits whose difference
    // overflows, no extent at all, and limits in reverse order.
    for (TAxisRange range : {TAxisRange{kNoSample, 1},
                             {-kEndless, kEndless},
                             {-3e38F, 3e38F},
                             {1e30F, 1e30F},
                             {5, -5}}) {
      for (bool snap : {true, false}) {
        Graph.SetAutoScale(false);
        Graph.SetSnapToScale(snap);
        for (int axis = 0; axis < kNumAxes; ++axis) Graph.manScale(axis, range);
        Graph.DrawGraph();
        Graph.DrawGraphTo3(page.GetCanvas(), page.GetRect(), 1);
        Graph.DrawGraphToCanvas(page.GetCanvas());
        Drag({300, 60}, {340, 90});
        PressKey(vkDown);
      }
    }
    // The width of this rectangle is twice the largest int, so it does not fit an int either.
    Graph.DrawGraphTo3(page.GetCanvas(), {-kHuge, -kHuge, kHuge, kHuge}, kHuge);
  }
  EXPECT_EQ(Data.GetNumRuns(), 2);
}

TEST_F(OVGraph, AnyHandlerMayDestroyTheGraph) {
  for (TNotifyEvent TOVGraph::*event :
       {&TOVGraph::OnRequestData, &TOVGraph::OnSnapToScaleChange, &TOVGraph::OnAutoScalingChange}) {
    const TWeak<TOVGraph> graph = &Place<TOVGraph>({0, 0, 600, 400});
    FillCatalog(*graph);
    ::AddRun(*graph, {{0, 0, 80}});
    // The weak pointer is declared outside the graph and can still be asked after the handler has
    // freed it.
    graph.Get()->*event = [&](TObject*) { graph->Free(); };
    Drag({200, 100}, {300, 200});
    // An event that the drag has not raised gets a second chance through the fifth item of the
    // axis menu.
    if (graph) graph->initAxisMenus()->GetItems().at(4)->Click();
    EXPECT_FALSE(graph);
  }
}

}  // namespace
