// The samples of a trend chart: time stamps, each with one value for every line. All the room is
// taken at the start, so recording never allocates.
#pragma once

#include <span>
#include <vector>

class TSampleStore {
 public:
  TSampleStore(int lines, int capacity)
      : FTimes(capacity), FValues(lines, std::vector<double>(capacity)) {}

  // Begins a sample, whose values are those that last stood in its place until they are set. The
  // store is no ring: a stamp of 0, or one too many, drops all the samples before it.
  void Append(double time) {
    if (time == 0 || FCount == FTimes.size()) Clear();
    FTimes[FCount++] = time;
  }
  void SetNewest(int line, double value) { FValues[line][FCount - 1] = value; }
  void Clear() { FCount = 0; }

  std::span<const double> GetTimes() const { return {FTimes.data(), FCount}; }
  std::span<const double> GetValues(int line) const { return {FValues[line].data(), FCount}; }

 private:
  std::vector<double> FTimes;
  std::vector<std::vector<double>> FValues;  // by line
  std::size_t FCount = 0;
};
