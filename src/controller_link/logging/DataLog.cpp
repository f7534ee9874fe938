#include "controller_link/logging/DataLog.h"

#include <utility>

#include "platform/core/Clock.h"

DeviceResult DataLog::Start(TWorkerThread::TBody body) {
  const std::scoped_lock lock(FThreadMutex);
  if (IsLogging()) return drOk;
  if (FRecording) StopRecording();  // of a logging that ended before a poll could tell
  return FThread.Start(std::move(body)) ? drOk : drThreadFailure;
}

void DataLog::StopLogThread() {
  const std::scoped_lock lock(FThreadMutex);
  FThread.Stop();
}

DeviceResult DataLog::StartRecording() {
  if (!IsLogging()) return drNotLogging;
  FRecorded.clear();
  FStartTick = GetTickCount();
  FRecording = true;
  FRecordingComplete = false;
  return drOk;
}

DeviceResult DataLog::StopRecording() {
  if (!FRecording) return drNotRecording;
  FRecording = false;
  FStopTick = GetTickCount();
  return drOk;
}

void DataLog::Queue(const std::vector<LogSample>& samples) {
  const std::scoped_lock lock(FQueueMutex);
  FQueue.insert(FQueue.end(), samples.begin(), samples.end());
}

std::vector<LogSample> DataLog::TakeQueuedSamples() {
  const std::scoped_lock lock(FQueueMutex);
  return std::exchange(FQueue, {});
}

void DataLog::Collect(ChannelList& channels) {
  // Asked before the queue is taken, so that an ended thread has queued all it ever will.
  const bool ended = !IsLogging();
  for (const LogSample& sample : TakeQueuedSamples()) {
    channels.SetValue(sample.Channel, sample.Value);
    if (!IsWithinRecording(sample.Time)) continue;
    FRecorded.push_back({sample.Channel, sample.Time - FStartTick, sample.Value});
  }
  if (FRecording && ended) StopRecording();
  if (!FRecording) FRecordingComplete = true;
}

void DataLog::Finish(ChannelList& channels) {
  StopLogThread();
  Collect(channels);
  if (FRecording) StopRecording();
  FRecordingComplete = true;
}

// Only differences are compared, because the tick count wraps.
bool DataLog::IsWithinRecording(std::uint32_t tick) const {
  const std::uint32_t elapsed = tick - FStartTick;
  return FRecording ? static_cast<std::int32_t>(elapsed) > 0 : elapsed < FStopTick - FStartTick;
}
