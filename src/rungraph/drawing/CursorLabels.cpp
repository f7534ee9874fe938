/*
 * Collects the values at the cursor and lays out their texts: Place picks a side for each read-out
 * in turn, and SeparateReadouts then moves those sharing a side up or down in repeated rounds
 * until nothing moves or the rounds run out.
 */
#include "rungraph/drawing/CursorLabels.h"

#include <cstdlib>

#include "common/Rounding.h"

namespace {

constexpr std::size_t kMaxDataLabels = 100;
// Labels on one spot can push each other to and fro for ever.
constexpr int kMaxSeparationRounds = 1000;

bool PushApart(TReadout& earlier, TReadout& later, int textHeight) {
  const int distance = std::abs(later.LeaderEnd.Y - earlier.LeaderEnd.Y);
  if (earlier.LeaderEnd.X != later.LeaderEnd.X || distance > textHeight) return false;

  // With a text height of 12 and a distance of 5, each moves 7 / 2 + 1 = 4, leaving 13, just
  // beyond the height. The anchors decide who goes up, so leaders tend not to cross.
  const int push = (textHeight - distance) / 2 + 1;
  const int down = earlier.Anchor.Y < later.Anchor.Y ? push : -push;
  earlier.LeaderEnd.Y = ClampPixel(earlier.LeaderEnd.Y - down);
  later.LeaderEnd.Y = ClampPixel(later.LeaderEnd.Y + down);
  return true;
}

}  // namespace

void TDataLabels::Add(TDataLabel label) {
  if (FLabels.size() < kMaxDataLabels) FLabels.push_back(std::move(label));
}

TReadout TReadoutPlacer::Place(double anchorX, int anchorY, int textWidth) {
  const double gap = FLeaderLength + 1 + GetPadding();
  bool onLeft = FNextOnLeft;
  if (FPlot.Left >= anchorX - gap - textWidth) onLeft = false;
  // Tested last, so the left side wins when neither has room.
  if (FPlot.Right <= anchorX + gap + textWidth) onLeft = true;
  FNextOnLeft = !onLeft;

  return {
      .Anchor = {TruncateToPixel(anchorX), anchorY},
      .LeaderEnd = {TruncateToPixel(anchorX + (onLeft ? -FLeaderLength : FLeaderLength)), anchorY},
      .TextLeft = TruncateToPixel(onLeft ? anchorX - gap - textWidth : anchorX + gap),
      .OnLeft = onLeft};
}

void SeparateReadouts(std::span<TReadout> readouts, int textHeight) {
  bool moved = true;
  for (int round = 0; moved && round < kMaxSeparationRounds; ++round) {
    moved = false;
    for (std::size_t i = 0; i < readouts.size(); ++i) {
      for (TReadout& later : readouts.subspan(i + 1)) {
        moved |= PushApart(readouts[i], later, textHeight);
      }
    }
  }
}
