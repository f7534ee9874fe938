// The samples of a trend chart: time stamps, each with one value for every line. All the room is
// taken at the start, so recording never allocates.
#pragma once

#include <vector>

class TSampleStore {
 public:
  TSampleStore(int lines, int capacity)
      : FTimes(capacity), FValues(lines, std::vector<double>(capacity)) {}

  // Begins a sample, whose values are those that last stood in its place until they are set. A
  // stamp of 0 drops all the samples before it; a full store drops only its oldest one.
  void Append(double time) {
    if (time == 0) Clear();
    if (FCount == FTimes.size()) {
      FOldest = Slot(1);
    } else {
      ++FCount;
    }
    FTimes[Slot(FCount - 1)] = time;
  }
  void SetNewest(int line, double value) { FValues[line][Slot(FCount - 1)] = value; }
  void Clear() { FOldest = FCount = 0; }

  // Samples are counted from the oldest.
  std::size_t GetCount() const { return FCount; }
  double GetTime(std::size_t sample) const { return FTimes[Slot(sample)]; }
  double GetValue(int line, std::size_t sample) const { return FValues[line][Slot(sample)]; }

 private:
  std::size_t Slot(std::size_t sample) const {
    const std::size_t slot = FOldest + sample;
    return slot < FTimes.size() ? slot : slot - FTimes.size();
  }

  std::vector<double> FTimes;
  std::vector<std::vector<double>> FValues;  // by line
  std::size_t FOldest = 0;
  std::size_t FCount = 0;
};
