/*
 * Checks the magnifier, a small window over the graph that enlarges the surroundings of the point
 * where the cursor crosses one line. PlaceCursor sets the cursor and redraws the graph, and the
 * box with it. The tests then ask Position which values lie at the picture's edges, or count
 * coloured pixels in a snapshot. Choose plays a popup menu to switch the run or the channel. The
 * last test covers the places that this box and the quick move box keep in the registry.
 */
#include "platform/shell/Registry.h"
#include "rungraph/GraphFixture.h"
#include "support/PublishedProperties.h"

namespace {

// The picture is 120 x 80.
class MagBoxTest : public GraphTest {
 protected:
  // The title lies above the picture, so rows counted from the top of the box are this much larger
  // than rows of the picture.
  static constexpr int kTitle = 14;

  MagBoxTest() { Graph.Magnifyer = Graph.DisplayCursor = true; }

  void PlaceCursor(double x) {
    Model.Cursor = {.On = true, .X = x};
    Graph.DrawGraph();
  }

  TRange<double> XWindow() const { return {Box.Position(0, 0), Box.Position(0, 120)}; }
  // Pixels grow downwards, so the lowest value is at the bottom, row 80 + 14 = 94, and the highest
  // at row 14.
  TRange<double> YWindow() const { return {Box.Position(1, 80 + kTitle), Box.Position(1, kTitle)}; }
  int CountIn(const TRect& area, TColor color) const {
    // The area is given in the picture's coordinates; the offset skips the title and the leftmost
    // column.
    return CountPixels(Box.Snapshot(), color, area.Offset({1, kTitle}));
  }

  // Picks the item at that place of a menu of six.
  std::vector<bool> Choose(int place, void (TMagBox::*handler)(TObject*)) {
    TPopupMenu menu(nullptr);
    for (int i = 0; i < 6; ++i) {
      TMenuItem* item = menu.Add(std::to_string(i), std::bind_front(handler, &Box));
      item->RadioItem = true;
      // Only the first item starts out checked, so the returned checks show whether the handler
      // moved the mark.
      item->Checked = i == 0;
    }
    Box.SetPopupMenu(&menu);
    ClickMouse(Box, {60, 50}, mbRight);
    EXPECT_TRUE(ChooseMenuItem(std::to_string(place)));
    std::vector<bool> checks;
    for (const TMenuItem* item : menu.GetItems()) checks.push_back(item->Checked);
    return checks;
  }

  TMagBox& Box = *Graph.GetMagBox();
};

TEST_F(MagBoxTest, ShowsWithTheCursorAndClosesOnTheReleaseOfItsButton) {
  AddRun({{0, 0, 100}});
  Graph.SetHeight(390);
  EXPECT_FALSE(Box.GetVisible());
  ClickMouse(Graph, At(50, 20));
  ASSERT_TRUE(Box.GetVisible());
  EXPECT_EQ(Box.GetClientSize(), (TSize{120, 80 + kTitle}));

  // A drag inside the picture does not move the box. Only the second one, which grips the title,
  // does so, by (200, 100).
  DragMouse(Box, {60, 50}, {80, 60});
  DragMouse(Box, {20, 5}, {220, 105});
  EXPECT_EQ(Box.GetBoundsRect().TopLeft(), (TPoint{200, 100}));

  PressMouse(Box, {115, 5});
  EXPECT_TRUE(Box.GetVisible());
  ReleaseMouse(Box, {115, 5});
  EXPECT_FALSE(Graph.Magnifyer);
  EXPECT_FALSE(Box.GetVisible());
}

TEST_F(MagBoxTest, StaysInsideTheGraphWhereverItIsDragged) {
  AddRun({{0, 0, 100}});
  PlaceCursor(50);
  const TSize room = Graph.GetClientSize();
  // The title is pulled by the whole size of the graph, which would carry the box right out of it.
  DragMouse(Box, {20, 5}, {20 + room.Width, 5 + room.Height});
  EXPECT_EQ(Box.GetBoundsRect(), TRect::At({0, 0}, room).Intersected(Box.GetBoundsRect()));
  EXPECT_EQ(Box.GetBoundsRect().Right, room.Width);
  EXPECT_EQ(Box.GetBoundsRect().Bottom, room.Height);
  DragMouse(Box, {20, 5}, {20 - 2 * room.Width, 5 - 2 * room.Height});
  EXPECT_EQ(Box.GetBoundsRect().TopLeft(), (TPoint{0, 0}));

  Box.SetBounds(480, 300, Box.GetWidth(), Box.GetHeight());
  Graph.SetSize({300, 200});
  // At half the graph's size the picture is 60 x 40. The title keeps its 14 pixels, so the box is
  // 54 high and is pushed into the lower right corner.
  EXPECT_EQ(Box.GetBoundsRect(), (TRect{240, 200 - 54, 300, 200}));
}

TEST_F(MagBoxTest, ADragOutOfThePictureLeavesTheGraphAlone) {
  AddRun({{0, 0, 100}});
  ClickMouse(Graph, At(50, 20));
  const double cursor = Model.Cursor.X;
  PressMouse(Box, {60, 50});
  // The moves and the release reach the graph although the press went to the box. Without a press
  // of its own the graph must neither zoom nor move the cursor.
  for (const double value : {60, 70, 80}) MoveMouse(Graph, At(value, value));
  ReleaseMouse(Graph, At(90, 80));
  EXPECT_TRUE(Graph.GetAutoScaling());
  EXPECT_EQ(Model.Cursor.X, cursor);
}

TEST_F(MagBoxTest, TheWindowIsCentredOnTheCrossingAndSizedByTheZoom) {
  AddRun({{0, 0, 200}});
  PlaceCursor(55);
  // Scales set by hand give round numbers: 120 pixels / zoom 4 / 2 per unit = 15 units round 55. A
  // zoom of 0 is raised to 1, so Y shows 80 / 1 / 10 = 8 units round 110, the line's value at 55.
  Model.Scales[kXAxis].PixelsPerUnit = 2;
  Model.Scales[1].PixelsPerUnit = 10;
  Box.ZoomY = 0;
  Box.Draw();
  EXPECT_THAT(XWindow(), IsRange(47.5, 62.5, 1e-9));
  EXPECT_THAT(YWindow(), IsRange(106, 114, 1e-9));
  EXPECT_EQ(Box.ZoomY, 1);

  // The smallest span comes from the data's X step, which says nothing of Y.
  Box.ZoomX = Box.ZoomY = 160;
  // A zoom of 160 alone would leave 0.375 units of X. The limit of 10 steps of 2.5 widens that to
  // 25, while Y keeps its 80 / 160 / 10 = 0.05.
  Data.MinXStep = 2.5F;
  Graph.MinZoomMult = 10;
  Box.Draw();
  EXPECT_THAT(XWindow(), IsRange(42.5, 67.5, 1e-6));
  EXPECT_THAT(YWindow(), IsRange(109.975, 110.025, 1e-6));
}

TEST_F(MagBoxTest, ALineIsEnlargedOnTheScaleOfItsOwnAxis) {
  // With this off, each axis has its own scale: the line up to 2 gets far more pixels per unit
  // than the one up to 200, so using the wrong axis would show.
  Graph.SetForceScale(false);
  AddRun({{0, 0, 200}, {1, 0, 2}});
  PlaceCursor(55);
  Choose(1, &TMagBox::ChannelChanged);
  ASSERT_GT(Model.Scales[2].PixelsPerUnit, 10 * Model.Scales[1].PixelsPerUnit);
  EXPECT_NEAR(YWindow().Span(), 80 / Box.ZoomY / Model.Scales[2].PixelsPerUnit, 1e-6);
  EXPECT_NEAR(YWindow().Center(), 1.1, 1e-6);
  // Equal zooms keep the slope that the line has in the graph.
  const TRect line =
      BoundsOfColor(Box.Snapshot(), RGB(127, 127, 255), TRect{0, 0, 120, 80}.Offset({1, kTitle}));
  // The line rises by 2 over 100 units of X, or 0.02 per unit; the ratio of the scales turns that
  // into pixels. The slope has to be steep enough first, or the tolerance of 2 pixels would let a
  // flat line pass.
  const double slope = 0.02 * Model.Scales[2].PixelsPerUnit / Model.Scales[kXAxis].PixelsPerUnit;
  ASSERT_GT(slope, 0.2);
  EXPECT_NEAR(line.Height(), line.Width() * slope, 2);
}

TEST_F(MagBoxTest, DrawsTheLineWithItsMarkersAndFramesItsSourceInTheGraph) {
  // A silver grid stays out of the count of black pixels at the end.
  Graph.SetColorGrid(clSilver);
  AddRun({{0, 0, 100}});
  AddRun({{0, 50, 50}}).Markers = {5};
  Box.CurrentRun = 1;
  PlaceCursor(50);
  EXPECT_GE(CountIn({0, 39, 115, 41}, clRed), 115);
  // The line gives 20 pixels across this square and the marker's outline 24, less the 2 where they
  // cross.
  EXPECT_EQ(CountIn({50, 30, 70, 50}, clRed), 20 + 24 - 2);
  EXPECT_EQ(CountIn({0, 1, 115, 78}, clBlue), 0);

  const TRect source = TRect{At(XWindow().Min, 0).X, At(0, YWindow().Max).Y, At(XWindow().Max, 0).X,
                             At(0, YWindow().Max).Y + 1};
  // The 120 pixels of the picture at a zoom of 4 stand for 30 in the graph. The strip is one pixel
  // high, the upper edge of the frame, and has to be black from end to end.
  EXPECT_NEAR(source.Width(), 30, 1);
  EXPECT_EQ(CountPixels(Graph.GetPicture(), clBlack, source), source.Width());
}

TEST_F(MagBoxTest, FollowsTheLineOrKeepsTheFirstCrossingUntilAnotherRunIsChosen) {
  AddRun({{0, 0, 100}});
  AddRun({{0, 0, 50}});
  PlaceCursor(35);
  PlaceCursor(5);  // on the first step, which is not drawn
  EXPECT_DOUBLE_EQ(YWindow().Center(), 35);

  TMenuItem follow(nullptr);
  // The item starts checked because the box follows at first. SetFollowData flips both, and from
  // then on the crossing at 35 is kept wherever the cursor goes.
  follow.Checked = true;
  Box.SetFollowData(&follow);
  PlaceCursor(80);
  EXPECT_FALSE(follow.Checked);
  EXPECT_DOUBLE_EQ(YWindow().Center(), 35);

  // Another run needs a new crossing even without following: run 1 is at 40 where X is 80. The
  // move to 20 leaves that alone. Following again takes effect at once, without a drawing, and
  // gives 10.
  EXPECT_THAT(Choose(1, &TMagBox::RunChanged), testing::ElementsAre(0, 1, 0, 0, 0, 0));
  PlaceCursor(20);
  EXPECT_DOUBLE_EQ(YWindow().Center(), 40);
  Box.SetFollowData(&follow);
  EXPECT_DOUBLE_EQ(YWindow().Center(), 10);
}

TEST_F(MagBoxTest, TheCrossingIsSoughtInTheGearThatIsDrawn) {
  // Three gears share the X range from 0 to 12. Gear 1 has samples 3 to 5, so 11 lies midway
  // between 100 and 200. Gear 0 would give 1.5 and gear 2 would give 7.
  TChannel& line = AppendLine(AppendRun(Data), 0, {0, 10, 12, 0, 10, 12, 0, 10, 12},
                              {0, 1, 2, 0, 100, 200, 7, 7, 7});
  *line.Gears = {.SegStart = {0, 3, 6}, .SegEnd = {3, 6, 9}, .CurrentGear = 1};
  // The line went into the data directly, so the extents and the notice to the graph have to
  // follow by hand, in this order, before the drawing.
  Data.CalcRunExtents(0);
  Data.OnAddRun(&Data);
  PlaceCursor(11);
  EXPECT_DOUBLE_EQ(YWindow().Center(), 150);
  EXPECT_GE(CountIn({0, 0, 119, 80}, clBlue), 70);
}

TEST_F(MagBoxTest, AMissingRunOrLineFallsBackSafely) {
  AddRun({{0, 0, 100}, {1, 100, 0}});
  PlaceCursor(30);
  // There is no run 4, so the choice ends at run 0.
  Choose(4, &TMagBox::RunChanged);
  EXPECT_EQ(Box.CurrentRun, 0);
  Choose(1, &TMagBox::ChannelChanged);
  EXPECT_DOUBLE_EQ(YWindow().Center(), 70);
  // A channel without a line leaves none chosen, and the picture is bare background with nothing
  // left of the line before.
  Choose(5, &TMagBox::ChannelChanged);
  EXPECT_EQ(Box.CurrentChannel, -1);
  EXPECT_EQ(CountIn({0, 1, 110, 71}, RGB(0xF1, 0xF1, 0xF1)), 110 * 70);
}

TEST_F(MagBoxTest, ZoomFillsThePictureWithABoxRoundItsCentre) {
  AddRun({{0, 0, 100}});
  PlaceCursor(50);
  // These points are too close to the centre, (60, 40): the first by 3 and 4 pixels, the second by
  // 0 across, which would mean a division by zero. The zoom stays at 4.
  Box.Zoom({57, 36});
  Box.Zoom({60, 0});
  EXPECT_EQ(Box.ZoomX, 4);
  // This box reaches 30 across and 10 up from the centre. Filling 60 and 40 takes factors of 2 and
  // 4, so a zoom of 4 becomes 8 and 16.
  Box.Zoom({90, 30});
  EXPECT_EQ(Box.ZoomX, 8);
  EXPECT_EQ(Box.ZoomY, 16);
}

TEST_F(MagBoxTest, ReportsNaNSamplesOnce) {
  const TRunData& run = AddRun({{0, 0, 100}});
  (*run.Lines[0]->XData)[4] = (*run.Lines[0]->YData)[7] = kNoSample;
  for (const double x : {20, 50, 90}) PlaceCursor(x);
  // Three drawings with two bad samples make one message. The queue is run first, so that messages
  // posted for later are counted too.
  Application().ProcessMessages();
  EXPECT_EQ(Boxes.Take().size(), 1);
}

TEST_F(MagBoxTest, SurvivesHostileValues) {
  AddRun({{0, 0, 100}});
  PlaceCursor(50);
  ExpectSurvivesHostileValues(TMagBox::Class(), [&](TComponent& component) {
    auto& box = static_cast<TMagBox&>(component);
    // The box takes what it draws from its graph, so the parent is set before Draw and
    // FrameSource.
    box.SetParent(&Graph);
    box.Draw();
    TBitmap picture(Graph.GetClientSize());
    box.FrameSource(picture.GetCanvas());
  });
  ExpectSurvivesFormFile(TMagBox::Class(), {"BevelOuter"});
}

TEST(FloatingBoxes, RememberTheirPlacesAsSharesOfTheGraphsWidth) {
  const AnsiString key = "Software\\Test\\FloatingBoxes";
  const auto session = [&](TSize size, const std::function<void(TQMBox&, TMagBox&)>& use) {
    TOVGraph graph(nullptr);
    graph.RegistryKey = key;
    // The size comes before Loaded, since the stored shares are turned into pixels of this graph.
    graph.SetSize(size);
    graph.Loaded();
    use(*graph.GetQuickMoveBox(), *graph.GetMagBox());
  };
  session({400, 900}, [](TQMBox& quickMove, TMagBox& magnifier) {
    quickMove.SetBounds(200, 100, 80, 80);
    magnifier.SetBounds(50, 300, 80, 80);
    magnifier.followData = false;
  });

  TRegistry registry;
  registry.OpenKey(key);
  // The top is a share of the width as well: 100 / 400, not 100 / 900.
  EXPECT_EQ(registry.ReadFloat("QMBoxTop"), 0.25);
  EXPECT_EQ(registry.ReadInteger("FollowData"), 0);
  // Infinity cannot become a pixel position; the box has to come back at the left edge.
  registry.WriteFloat("MagBoxLeft", std::numeric_limits<double>::infinity());
  registry.CloseKey();

  session({600, 400}, [](TQMBox& quickMove, TMagBox& magnifier) {
    // The shares 0.5 and 0.25 of the new width of 600.
    EXPECT_EQ(quickMove.GetBoundsRect().TopLeft(), (TPoint{300, 150}));
    // Its top, 450, would be below the graph.
    EXPECT_EQ(magnifier.GetBoundsRect().TopLeft(), (TPoint{0, 400 - magnifier.GetHeight()}));
    EXPECT_FALSE(magnifier.followData);
  });
}

}  // namespace
