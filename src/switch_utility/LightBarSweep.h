// The level of a controller's light bar, which climbs to its top and falls back again, for ever.
#pragma once

class TLightBarSweep {
 public:
  static constexpr int kTop = 9;

  // Answers the next level.
  int Step() {
    FLevel += FRising ? 1 : -1;
    if (FLevel == 0 || FLevel == kTop) FRising = !FRising;
    return FLevel;
  }

 private:
  int FLevel = 0;
  bool FRising = true;
};
