// Puts runs together the way a host does.
#pragma once

#include "rundata/GphData.h"

constexpr float kNoSample = std::numeric_limits<float>::quiet_NaN();

inline TRunData& AppendRun(TGphData& data, AnsiString caption = "Run") {
  TRunData& run = *data.Runs.emplace_back(std::make_unique<TRunData>());
  run.Caption = std::move(caption);
  return run;
}

// A channel plotted on the line slot, all of it in one gear.
inline TChannel& AppendLine(TRunData& run, int slot, std::vector<float> x, std::vector<float> y) {
  TChannel& line = *run.Channels.emplace_back(std::make_unique<TChannel>());
  line.NumPoints = static_cast<int>(y.size());
  line.XData = std::make_shared<std::vector<float>>(std::move(x));
  line.YData = std::make_shared<std::vector<float>>(std::move(y));
  line.Gears = std::make_shared<TGears>(TGears{{1}, {0}, {line.NumPoints}});
  line.PlotLine = slot + 1;
  run.Lines.at(slot) = &line;
  return line;
}
