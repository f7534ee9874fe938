#include "controller_link/logging/LogThread.h"

#include <limits>

#include "platform/core/Clock.h"

namespace {

constexpr int kMaxFailuresInARow = 6;

bool SampleChannels(ControllerMemory& memory, DataLog& log, const std::stop_token& stop) {
  const ControllerState::Turn turn(memory.State, stop);
  if (!turn.IsTaken()) return false;
  const std::uint32_t time = GetTickCount();
  const bool read = memory.ReadLiveData() == drOk;
  if (read) memory.State.TakeOverFlags(memory.Image.Status);  // as a poll would

  std::vector<LogSample> samples;
  for (const ChannelValue& channel : memory.State.Channels.GetChannels()) {
    const float value = read ? ComputeChannelValue(memory.Image, channel.Id)
                             : std::numeric_limits<float>::infinity();
    samples.push_back({channel.Id, time, value});
  }
  log.Queue(samples);
  return read;
}

}  // namespace

void LogThreadProc(const ComDevice& device, ControllerMemory& memory, DataLog& log,
                   const std::stop_token& stop) {
  int failures = 0;
  while (!stop.stop_requested() && device.IsOpen() && failures < kMaxFailuresInARow) {
    failures = SampleChannels(memory, log, stop) ? 0 : failures + 1;
    memory.State.LetOthersGoFirst(stop);
  }
}
