// The texts that the run graph shows, in one table that a host can replace to translate them.
#pragma once

#include <functional>

#include "platform/core/AnsiString.h"

// The entries that the graph itself reads.
enum TGraphText {
  gtCorrectionStandard = 0,
  gtDefaultTitle = 1,
  gtMax = 16,
  gtArea = 17,
  gtCorrectionFactor = 18,
  gtSmoothing = 19,
  gtHumidity = 20,
  gtQuickMove = 21,
  gtMagnifier = 22,
  gtGearDialog = 23,  // the first of five
};

// Is to add `count` texts to the empty table.
using TLoadStringsEvent = std::function<void(TStringList& texts, int count)>;

class TGraphTexts {
 public:
  static constexpr int kCount = 28;

  static TStringList Defaults();

  // Empty for an entry that the table lacks.
  AnsiString operator[](int index) const;
  void Assign(TStringList texts) { FTexts = std::move(texts); }

 private:
  TStringList FTexts = Defaults();
};
