// The run graph's store: the runs, what each axis shows, and the range of the data on each axis.
//
// A host fills the catalogue, the units and AxisOffers. To add a run it appends it to Runs and
// fires OnAddRun; to remove all it empties Runs and fires OnClearRuns. The graph handles both, and
// fires its own OnRequestData when the host has to fill Lines and PlotLine anew.
#pragma once

#include "rundata/GraphInfo.h"

// Which ends of an axis's range a manual limit sets, rather than the data.
struct TManualEnds {
  bool Min = false;
  bool Max = false;
};

class TGphData : public TDllData {
 public:
  static constexpr float kDefaultMinXStep = 0.01F;

  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }

  // A count of what doesn't exist is 0. A smaller count drops the runs or channels beyond it; a
  // larger one creates nothing.
  int GetNumRuns() const { return static_cast<int>(Runs.size()); }
  void SetNumRuns(int count);
  int GetNumChan(int run) const;
  void SetNumChan(int run, int count);
  int GetNumPoints(int run, int channel) const;
  void SetNumPoints(int run, int channel, int count);

  // The later runs move down one place. False when there is no such run.
  bool DeleteRun(int index);

  // Null, or 0, when there is no such thing.
  TPen* GetRunPen(int run, int pen) const;
  TChannel* GetLine(int run, int slot) const;
  int GetChannelLine(int run, int channel) const;
  // Whether some channel has that PlotLine; for 0, whether any channel is plotted. The second
  // looks only at the first `runs` runs.
  bool IsLineUsed(int line) const { return IsLineUsed(line, GetNumRuns()); }
  bool IsLineUsed(int line, int runs) const;

  // The extents of each of the run's lines over its current gear.
  void CalcRunExtents(int run);
  // AxisMax, AxisMin, ManualEnds and MinXStep from the lines' extents. Every axis gets a finite
  // range. The stand-in extents of a line without samples count only for an end that no line with
  // samples, nor a manual limit, sets. The second looks only at the first `runs` runs.
  void CalcAxisRanges() { CalcAxisRanges(GetNumRuns()); }
  void CalcAxisRanges(int runs);
  float GetAxisMax(int axis) const { return ItemOr(AxisMax, axis); }
  float GetAxisMin(int axis) const { return ItemOr(AxisMin, axis); }

  static bool ValidFloat(double value) { return ::ValidFloat(value); }

  std::array<float, kNumAxes> AxisMax{};
  std::array<float, kNumAxes> AxisMin{};
  float MinXStep = kDefaultMinXStep;  // also the smallest span that any axis may have
  float BufferPercent = 0;
  std::array<int, kNumAxes> AxisCatalogIndex{};
  std::array<bool, kNumAxes> AxisManual{};  // the axis's channel has manual limits in some run
  std::array<TManualEnds, kNumAxes> ManualEnds{};

  std::array<TStringList, 3> HostLists;
  std::vector<std::byte> HostBuffer;

  TNotifyEvent OnAddRun;
  TNotifyEvent OnClearRuns;
  TNotifyEvent OnRequestData;

 private:
  TChannel* GetChannel(int run, int channel) const;
};
