/*
 * Checks the graph's data and geometry without asking it to paint: scale steps and labels,
 * call-outs, ranges, removal, interpolation and hit tests. The fixture adds series through the
 * graph and reads most results through the Data reference behind it. Infinite and NaN values stand
 * for invalid points, and an infinite bound for one not given.
 */
#include <gmock/gmock.h>

#include "controls/graph/Curves.h"
#include "controls/graph/HitTests.h"
#include "controls/graph/SimpleGraph.h"
#include "support/Pictures.h"

namespace {

using simple_graph::PointRef;
using simple_graph::Range;
using Values = std::vector<float>;

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNan = std::numeric_limits<float>::quiet_NaN();

// An index names a step. With 0 to 100 on 300 pixels a step of 25 takes exactly 75 and index 10 is
// chosen; one pixel more makes it 75.25, and the next narrower step wins. Empty and reversed
// ranges get 15, the same as 0 to 10000.
TEST(SimpleGraphScale, ChoosesTheWidestStepUpTo75Pixels) {
  struct Case {
    Range Values;
    float Pixels;
    int Index;
    const char* Label;
  };
  const Case cases[] = {{{0, 100}, 300, 10, "1"},     {{0, 100}, 301, 9, "1"},
                        {{0, 1}, 750, 3, "1.3"},      {{0, 1}, 800, 2, "1.25"},
                        {{0, 0.01F}, 300, 0, "1.25"}, {{0, 1e4}, 300, 15, "1"},
                        {{5, 5}, 300, 15, "1"},       {{kInf, -kInf}, 300, 15, "1"}};
  for (const auto& [range, pixels, index, label] : cases) {
    EXPECT_EQ(TSimpleGraph::CalcScaleIndex(range.Min, range.Max, pixels), index) << range.Max;
    EXPECT_EQ(simple_graph::FormatLabel(index, 1.25), label);
  }
}

TEST(SimpleGraphScale, LabelsTheMultiplesOfTheStep) {
  using simple_graph::GetLabelledValues;
  using Labels = std::vector<double>;
  EXPECT_EQ(GetLabelledValues({0, 100}, 10, 300, 1), (Labels{0, 25, 50, 75, 100}));
  EXPECT_EQ(GetLabelledValues({-30, 30}, 10, 300, 1), (Labels{-25, 0, 25}));
  EXPECT_DOUBLE_EQ(GetLabelledValues({0, 1}, 3, 750, 1).back(), 1);
  // Index 15 has no fixed step: it labels this range by 1e9, and 0 to 20000 by 2000 in the next
  // test. The number of labels therefore stays small even near the limits of float.
  EXPECT_EQ(GetLabelledValues({0, 3e9}, 15, 300, 1), (Labels{0, 1e9, 2e9, 3e9}));
  EXPECT_LE(GetLabelledValues({-3e38, 3e38}, 15, 300, 1).size(), 16U);
  for (const Range range : {Range{5, 5}, {9, 1}, {kInf, -kInf}, {0, kInf}, {kNan, 1}}) {
    EXPECT_EQ(GetLabelledValues(range, 15, 300, 1), Labels{});
  }
  // Each label says the multiple itself, and the top one, held a little low, is still labelled.
  const auto texts = [](Range range, int scaleIndex, int pixels) {
    std::vector<AnsiString> texts;
    for (const double value : GetLabelledValues(range, scaleIndex, pixels, 1)) {
      texts.push_back(simple_graph::FormatLabel(scaleIndex, value));
    }
    return texts;
  };
  EXPECT_THAT(texts({0, 1e10}, 15, 300),
              testing::ElementsAre("0", "1000000000", "2000000000", "3000000000", "4000000000",
                                   "5000000000", "6000000000", "7000000000", "8000000000",
                                   "9000000000", "10000000000"));
  // The float nearest to 0.7 lies slightly below it, so a plain comparison with the top of the
  // range would lose this label.
  EXPECT_THAT(texts({0, 0.7F}, 3, 300), testing::Contains("0.7"));
}

TEST(SimpleGraphScale, LeavesEachLabelItsRoom) {
  using simple_graph::GetLabelledValues;
  using Labels = std::vector<double>;
  // range, scale index, pixels, room for a label: the labels
  EXPECT_EQ(GetLabelledValues({0, 100}, 10, 300, 30), (Labels{0, 25, 50, 75, 100}));
  EXPECT_EQ(GetLabelledValues({0, 100}, 10, 300, 1000), (Labels{0, 100}));
  // The step widens until a label fits: 2000 takes 45 of the 450 pixels and satisfies 40, but a
  // room of 50 needs 2500, which takes 56.25.
  EXPECT_EQ(GetLabelledValues({0, 20000}, 15, 450, 40).size(), 11U);  // by 2000
  EXPECT_EQ(GetLabelledValues({0, 20000}, 15, 450, 50).at(1), 2500);
  EXPECT_EQ(GetLabelledValues({0, 1e10}, 15, 450, 80).at(1), 2e9);
  EXPECT_DOUBLE_EQ(GetLabelledValues({0, 1}, 3, 300, 50).at(1), 0.2);
  EXPECT_DOUBLE_EQ(GetLabelledValues({0, 1}, 3, 300, 70).at(1), 0.5);  // 0.25 has no "#0.0"

  const Range ranges[] = {{0, 20000}, {0, 1e10}, {-5, 5}, {0, 8000}, {1000, 1000.05F}, {0, 3e38}};
  for (const Range range : ranges) {
    for (const int pixels : {141, 450, 800}) {
      const int scaleIndex = simple_graph::CalcScaleIndex(range, static_cast<float>(pixels));
      for (const int room : {12, 40, 80}) {
        const Labels labels = GetLabelledValues(range, scaleIndex, pixels, room);
        SCOPED_TRACE(testing::Message() << range.Min << " to " << range.Max << " on " << pixels
                                        << " pixels, " << room << " for a label");
        ASSERT_FALSE(labels.empty());
        if (labels.size() == 1) continue;
        EXPECT_GE((labels[1] - labels[0]) * pixels / range.GetSpan(), room * (1 - 1e-9));
      }
    }
  }
}

// The leader first points up to the right, with y growing downwards. At the top edge it turns down
// right, at the right edge down left. In the 20 pixel square no direction is clear, so it keeps
// the first one.
TEST(SimpleGraphCallOut, TurnsClockwiseUntilItIsClearOfTheEdges) {
  using simple_graph::PlaceLeader;
  constexpr TRect kPlot{0, 0, 400, 300};
  EXPECT_EQ(PlaceLeader({200, 150}, 7, kPlot).From, (TPoint{205, 146}));
  EXPECT_EQ(PlaceLeader({200, 150}, 7, kPlot).To, (TPoint{229, 130}));
  EXPECT_EQ(PlaceLeader({200, 0}, 7, kPlot).To, (TPoint{229, 19}));
  EXPECT_EQ(PlaceLeader({400, 150}, 7, kPlot).To, (TPoint{380, 179}));
  EXPECT_EQ(PlaceLeader({200, 150}, 7, {190, 140, 210, 160}).To, (TPoint{229, 130}));
}

class SimpleGraphDataTest : public testing::Test {
 protected:
  // Passes the maximum before the minimum, as AddData takes them. The running red value gives each
  // series its own colour, which shows whose colour an axis takes.
  int Add(const Values& x, const Values& y, const AnsiString& axis = "A",
          Range bounds = {kInf, kInf}, void* tag = nullptr) {
    return Graph.AddData(x.data(), y.data(), static_cast<int>(x.size()), RGB(++FAdded, 0, 0), 1,
                         axis, tag, bounds.Max, bounds.Min);
  }
  Range Bounds(int axis) const { return Data.GetAxes().at(axis).GetDisplayRange(); }

  TSimpleGraph Graph{nullptr};
  // Refers into Graph and so has to be declared after it.
  const simple_graph::Data& Data = Graph.GetData();

 private:
  int FAdded = 0;
};

TEST_F(SimpleGraphDataTest, SharesAnAxisAmongTheSeriesOfOneName) {
  EXPECT_EQ(Add({0, 1}, {2, 3}, "Power"), 0);
  EXPECT_EQ(Add({0, 1}, {5, 5}, "power"), 1);
  EXPECT_EQ(Add({0, 1, 2}, {kNan, -1, kInf}, "Power"), 2);
  ASSERT_EQ(Data.GetDrawnAxes(), (std::vector{0, 1}));
  EXPECT_EQ(Data.GetAxes()[0].UseCount, 2);
  EXPECT_EQ(Data.GetAxes()[0].Color, RGB(1, 0, 0));
  // Of the third series -1 alone is valid, and it stretches 2 to 3 downwards. The flat 5, 5 on the
  // other axis is widened by 1 each way, which avoids a span of zero.
  EXPECT_EQ(Bounds(0), (Range{-1, 3}));
  EXPECT_EQ(Bounds(1), (Range{4, 6}));
}

TEST_F(SimpleGraphDataTest, LetsGivenBoundsReplaceWhatCameBefore) {
  Add({0, 1}, {-20, 150});
  Add({0, 1}, {1, 900}, "A", {0, 100});
  EXPECT_EQ(Bounds(0), (Range{0, 100}));
  // With the maximum missing the -500 is ignored too; the data then stretch 0 to 100 as usual, up
  // to 120.
  Add({0, 1}, {50, 120}, "A", {-500, kInf});
  EXPECT_EQ(Bounds(0), (Range{0, 120}));
}

TEST_F(SimpleGraphDataTest, AddsTheDataBorderToTheXRange) {
  // No valid x leaves the range at 0 to 100, the same as after ClearData. Further down x = 100
  // counts although its y is invalid, and a border of 10 % adds 10 at either end.
  Add({kNan}, {1});
  EXPECT_EQ(Data.GetXRange(), (Range{0, 100}));
  Add({0, 50, kInf}, {1, 2, 3});
  Add({100}, {kNan});
  Graph.SetDataBorder(10);
  EXPECT_EQ(Data.GetXRange(), (Range{-10, 110}));
  Graph.ClearData();
  EXPECT_EQ(Data.GetXRange(), (Range{-10, 110}));

  for (int percent = -2; percent <= 42; ++percent) {
    Graph.SetDataBorder(percent);
    EXPECT_EQ(Graph.GetDataBorder(), std::clamp(percent, 0, 40));
  }
}

TEST_F(SimpleGraphDataTest, RemovesEverySeriesThatMatches) {
  int tag = 0;
  Add({0, 1}, {0, 9}, "A", {kInf, kInf}, &tag);
  Add({0, 1}, {0, 99}, "B", {kInf, kInf}, &tag);
  Add({0, 1}, {1, 2}, "B");
  Add({0, 1}, {1, 5}, "B");
  Graph.RemoveData(&tag);
  EXPECT_EQ(Data.GetDrawnAxes(), std::vector{1});
  EXPECT_EQ(Data.GetAxes()[0].UseCount, 0);
  EXPECT_EQ(Bounds(1), (Range{1, 5}));

  Add({0, 1}, {1, 2}, "B");  // takes the id 2 once more
  // Two series bear the id 2 now, and both go. One series is left, so the indexes -1 and 1 lie
  // outside and must be ignored.
  Graph.RemoveData(2);
  for (const int outside : {-1, 1}) Graph.DeleteGraphPoint(outside);
  EXPECT_EQ(Graph.GetPointsByIndex(0)->SeriesId, 3);
  EXPECT_EQ(Graph.GetPointsByIndex(1), nullptr);
}

TEST_F(SimpleGraphDataTest, InterpolatesBetweenValidNeighbours) {
  // At 2.5 the result is 10 + 10 * 1.5 / 2 = 17.5. Infinity means no value: outside the data, next
  // to an invalid neighbour or for a series that does not exist.
  Add({1, 3, 4, 5, 6}, {10, 20, kNan, 0, 8});
  const std::pair<float, float> cases[] = {{1, 10},   {2.5, 17.5}, {3, 20},     {6, 8},
                                           {0, kInf}, {7, kInf},   {3.5, kInf}, {kNan, kInf}};
  for (const auto& [x, y] : cases) EXPECT_EQ(Graph.GetValueAtX(x, 0), y) << x;
  EXPECT_EQ(Graph.GetValueAtX(2, 1), kInf);
}

// Each value is a pixel here, with Y counted upwards from 128.
constexpr TRect kPlot{0, 0, 128, 128};

TEST_F(SimpleGraphDataTest, FindsTheNearestPointWithinTenPixels) {
  Add({0, 64, 70, 100.1F, 128}, {0, 64, 64, 28, 128});
  // A distance of 10 is already too far, 9 is not. At x = 67 two points are equally near and the
  // first wins. The last cursor is 9.9 from 100.1, so the point's place must not be rounded to a
  // pixel first.
  const std::pair<TPoint, PointRef> cases[] = {{{54, 64}, {}},
                                               {{55, 64}, {0, 1}},
                                               {{67, 60}, {0, 1}},
                                               {{68, 60}, {0, 2}},
                                               {{110, 100}, {0, 3}}};
  for (const auto& [cursor, point] : cases) {
    EXPECT_EQ(simple_graph::FindPointAt(Data, kPlot, cursor), point) << cursor.X;
  }
}

TEST_F(SimpleGraphDataTest, FindsTheLastLineWithinSixPixels) {
  Add({0, 60, 128}, {64, kNan, 64}, "A", {0, 128});
  Add({96, 96}, {32, 96}, "A", {0, 128});
  Add({8, 8}, {-50, 200}, "A", {0, 128});
  // The invalid middle point opens no gap at x = 60. At (94, 66) two lines are 2 pixels away and
  // the later one wins. Just past the end of the upright line nothing is hit, nor on the third
  // line, whose values both lie outside the axis.
  const std::pair<TPoint, int> cases[] = {{{60, 59}, 0}, {{60, 58}, -1}, {{60, 64}, 0},
                                          {{94, 66}, 1}, {{97, 30}, -1}, {{9, 20}, -1}};
  for (const auto& [cursor, series] : cases) {
    EXPECT_EQ(simple_graph::FindSeriesAt(Data, kPlot, cursor), series)
        << cursor.X << ' ' << cursor.Y;
  }
  EXPECT_EQ(simple_graph::FindSeriesAt(Data, kPlot, {128, 65}), -1);
}

}  // namespace
