// The two X positions between which the areas under the lines are measured.
#pragma once

#include <optional>
#include <utility>

class TAreaBracket {
 public:
  explicit TAreaBracket(bool takesClicks = false) : FTakesClicks(takesClicks) {}

  // From Start to Discard, clicks in a graph place the bounds.
  void Start() { *this = TAreaBracket(true); }
  void Discard() { *this = TAreaBracket(false); }
  bool TakesClicks() const { return FTakesClicks; }

  bool IsActive() const { return FLeft.has_value(); }
  bool IsComplete() const { return FRight.has_value(); }
  std::optional<float> GetLeft() const { return FLeft; }
  std::optional<float> GetRight() const { return FRight; }

  // Places the left bound, and after that the right one. The two swap to stay in order.
  void Place(float x) {
    (FLeft ? FRight : FLeft) = x;
    if (FRight && *FLeft > *FRight) std::swap(FLeft, FRight);
  }

  // The keys move the right bound, or the left one while that is alone. Only while active.
  float GetMovable() const { return FRight.value_or(*FLeft); }
  void Move(float x) {
    if (!FRight) FLeft.reset();
    Place(x);
  }

 private:
  bool FTakesClicks;
  std::optional<float> FLeft;
  std::optional<float> FRight;
};
