/*
 * Cuts a board's area into strips, the strip of places into equal rows, and a row into the boxes
 * of its texts.
 */
#include "controls/leaderboard/LeaderBoardLayout.h"

#include "common/Rounding.h"

TLeaderBoardLayout LayOutLeaderBoard(TSize size) {
  const auto [width, height] = size;
  const TRect content{width / 50, height / 50, width - width / 25 + width / 50,
                      height - height / 25 + height / 50};
  const auto strip = [&](int top, int bottom) {
    return TRect{content.Left, top, content.Right, bottom};
  };
  // At 500 by 300 the content runs from 6 to 294, so the header takes 6 to 34, the title 37 to 61,
  // the places 61 to 272 and the message 272 to 294.
  const int headerBottom = Truncate(content.Height() * 0.1 + content.Top);
  const int titleTop = headerBottom + height / 100;
  const int titleBottom = Truncate(content.Height() * 0.085 + titleTop);
  const int messageTop = Truncate(content.Bottom - content.Height() * 0.075);
  return {.Header = strip(content.Top, headerBottom),
          .Title = strip(titleTop, titleBottom),
          .Places = strip(titleBottom, messageTop),
          .Message = strip(messageTop, content.Bottom)};
}

TRect GetPlaceRow(const TRect& places, int index, int count) {
  // Whole pixels only: 211 pixels for 5 places give rows of 42 and leave 1 empty below the last.
  const int height = places.Height() / count;
  return TRect::At({places.Left, places.Top + height * index}, {places.Width(), height});
}

TPlaceLayout LayOutPlace(const TRect& row) {
  // The name's edges set those of the other three boxes, so moving it moves them too.
  const TRect name{row.Left + row.Width() / 10, row.Top + row.Height() / 20,
                   Truncate(row.Width() * 0.7 + row.Left), Truncate(row.Height() * 0.5 + row.Top)};
  return {.Number = {row.Left, name.Top, name.Left, name.Bottom},
          .Name = name,
          .Score = {name.Right, name.Top, row.Right, name.Bottom},
          .Description = {name.Left, name.Bottom, row.Right, row.Bottom - row.Height() / 10}};
}
