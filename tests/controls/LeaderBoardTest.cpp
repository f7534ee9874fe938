/*
 * Tests a leader board in three steps: the layout functions with fixed numbers, the search for the
 * largest fitting font, and the placed control. The drawing test recomputes the layout from the
 * picture's size and looks for each text's colour in its box, so it relies on the layout test for
 * the numbers themselves. The last test covers how places are stored and bounded.
 */
#include <climits>

#include "controls/leaderboard/KVLeaderBoard.h"
#include "controls/leaderboard/LeaderBoardLayout.h"
#include "support/Pictures.h"
#include "support/UiTest.h"

namespace {

TEST(LeaderBoardLayout, DividesTheBoardAndEachPlace) {
  const TLeaderBoardLayout board = LayOutLeaderBoard({150, 100});
  EXPECT_EQ(board.Header, (TRect{3, 2, 147, 11}));
  EXPECT_EQ(board.Title, (TRect{3, 12, 147, 20}));
  EXPECT_EQ(board.Places, (TRect{3, 20, 147, 90}));
  EXPECT_EQ(board.Message, (TRect{3, 90, 147, 98}));
  // The places are 70 high, so five rows get 14 each and row 4 starts at 20 + 4 * 14 = 76.
  EXPECT_EQ(GetPlaceRow(board.Places, 4, 5), (TRect{3, 76, 147, 90}));

  // Of the width of 205 the number takes about a tenth and the name six tenths; the score gets the
  // rest, so rounding leaves no gap at the right.
  const TPlaceLayout place = LayOutPlace({10, 100, 215, 140});
  EXPECT_EQ(place.Number, (TRect{10, 102, 30, 120}));
  EXPECT_EQ(place.Name, (TRect{30, 102, 153, 120}));
  EXPECT_EQ(place.Score, (TRect{153, 102, 215, 120}));
  EXPECT_EQ(place.Description, (TRect{30, 120, 215, 136}));
}

TEST(LeaderBoard, ChoosesTheLargestFontThatFits) {
  TBitmap bitmap;
  TCanvas* canvas = bitmap.GetCanvas();
  const auto fits = [&](int size, TSize box) {
    canvas->Font.SetSize(size);
    const TSize text = canvas->TextExtent("Winner");
    // The text must be lower than the box and leave a twentieth of its own width spare.
    return text.Height < box.Height && text.Width + text.Width / 20 <= box.Width;
  };
  for (const TSize box : {TSize{1000, 40}, {60, 400}, {130, 31}}) {
    const int size = TKVLeaderBoard::CalcMaxFontSize(canvas, "Winner", box.Width, box.Height);
    // The font is left at the size found; this must be checked before fits changes it.
    EXPECT_EQ(canvas->Font.GetSize(), size);
    EXPECT_TRUE(fits(size, box));
    EXPECT_FALSE(fits(size + 1, box));
  }
  // 1 is the smallest answer, given when nothing fits and also for an empty text.
  EXPECT_EQ(TKVLeaderBoard::CalcMaxFontSize(canvas, AnsiString(99, 'W'), 5, 40), 1);
  EXPECT_EQ(TKVLeaderBoard::CalcMaxFontSize(canvas, "", 500, 400), 1);
}

class LeaderBoardTest : public UiTest {
 protected:
  LeaderBoardTest() {
    Board.SetColorFace(clBlack);
    Board.SetColorGrad(clBlack);
  }

  TKVLeaderBoard& Board = Place<TKVLeaderBoard>({0, 0, 600, 500});
};

TEST_F(LeaderBoardTest, DrawsEachTextInItsBoxAndItsFont) {
  const auto bold = [](TColor color) { return TFont{.Style = {fsBold}, .Color = color}; };
  Board.SetFontHeader(bold(clRed));
  Board.SetFontTitle(bold(clBlue));
  Board.SetFontPlace(bold(clLime));
  Board.SetFontName(bold(clYellow));
  Board.SetFontScoreValue(bold(clAqua));
  Board.SetFontScoreUnit(bold(RGB(1, 2, 3)));
  Board.SetFontCompany(bold(clFuchsia));
  Board.SetCaption("Header");
  Board.Message = "Message";
  Board.SetPlaceData(1, "Name", "Team", "152", "hp");
  // A place without a name draws nothing: the bounds below cover the whole picture, so its number,
  // score or description would push them out of the boxes of place 1.
  Board.SetPlaceData(2, "", "Without a name", "1", "hp");

  const TBitmap picture = Board.Snapshot();
  const TLeaderBoardLayout board = LayOutLeaderBoard(picture.GetSize());
  const TPlaceLayout place = LayOutPlace(GetPlaceRow(board.Places, 1, 5));
  for (const auto& [color, box] : {std::pair{clRed, board.Header},
                                   {clLime, place.Number},
                                   {clYellow, place.Name},
                                   {clAqua, place.Score},
                                   {clFuchsia, place.Description}}) {
    const TRect ink = BoundsOfColor(picture, color);
    EXPECT_EQ(ink.Intersected(box), ink);
    EXPECT_GT(ink.Height(), box.Height() / 3);
    const bool flushLeft = color == clYellow || color == clFuchsia;
    EXPECT_NEAR(flushLeft ? ink.Left : ink.Center().X, flushLeft ? box.Left : box.Center().X, 5);
  }
  // Title and message share one font, so blue is counted in each box rather than bounded.
  EXPECT_GT(CountPixels(picture, clBlue, board.Title), 0);
  EXPECT_GT(CountPixels(picture, clBlue, board.Message), 0);
  EXPECT_EQ(CountPixels(picture, RGB(1, 2, 3)), 0);
}

TEST_F(LeaderBoardTest, HoldsOnlyThePlacesItHas) {
  for (const int index : {-1, 4, 5}) Board.SetPlaceData(index, "Name", "Desc", "Value", "Unit");
  EXPECT_EQ((TStringList{Board.GetPlaceName(4), Board.GetPlaceDesc(4), Board.GetPlaceValue(4),
                         Board.GetPlaceUnit(4), Board.GetPlaceName(-1), Board.GetPlaceName(5)}),
            (TStringList{"Name", "Desc", "Value", "Unit", "", ""}));

  Board.SetNumPlaces(5);
  // Setting the count it already has keeps the data, while the next call, with a different count,
  // leaves this place empty.
  EXPECT_EQ(Board.GetPlaceName(4), "Name");
  Board.SetNumPlaces(INT_MAX);
  EXPECT_EQ(Board.GetPlaceName(4), "");
  for (const int count : {0, -3}) {
    Board.SetNumPlaces(count);
    Board.SetPlaceData(0, "Name", "", "", "");
    EXPECT_EQ(Board.GetPlaceName(0), "");
  }
}

}  // namespace
