// The boxes that a leader board's texts are fitted into. Arithmetic only.
#pragma once

#include "platform/graphics/Geometry.h"

struct TLeaderBoardLayout {
  TRect Header;
  TRect Title;
  TRect Places;
  TRect Message;
};

struct TPlaceLayout {
  TRect Number;
  TRect Name;
  TRect Score;
  TRect Description;
};

TLeaderBoardLayout LayOutLeaderBoard(TSize size);
// For an index from 0 to below the count.
TRect GetPlaceRow(const TRect& places, int index, int count);
TPlaceLayout LayOutPlace(const TRect& row);
