// A stream of samples from a thread that reads the controller without pause, and the part of it
// that the host records. The thread only queues; everything else is for the host's thread.
#pragma once

#include <mutex>

#include "controller_link/DeviceResult.h"
#include "controller_link/image/ChannelList.h"
#include "platform/core/WorkerThread.h"

struct LogSample {
  ChannelId Channel = 0;
  std::uint32_t Time = 0;  // a tick count; once recorded, milliseconds since the recording began
  float Value = 0;         // +infinity for a read that failed
};

class DataLog {
 public:
  // Does nothing while a thread is logging already. Any threads may start and stop at once.
  DeviceResult Start(TWorkerThread::TBody body);
  void StopLogThread();
  bool IsLogging() const { return FThread.IsRunning(); }

  // Forgets the samples of the recording before.
  DeviceResult StartRecording();
  DeviceResult StopRecording();
  // Not once the logging has ended, though the poll that collects its last samples is still to
  // close the recording.
  bool IsRecording() const { return FRecording && IsLogging(); }
  // Samples have been collected since the recording stopped.
  bool IsRecordingComplete() const { return FRecordingComplete; }

  void Queue(const std::vector<LogSample>& samples);
  // Empties the queue into the channels' values and, where they fall within it, the recording. A
  // recording ends with the logging that it is a window of, for whatever reason that ended.
  void Collect(ChannelList& channels);
  // Stops the thread and collects what it queued. A recording ends here too: it is a window of the
  // logging, and samples of a later connection would be timed from a start that isn't theirs.
  void Finish(ChannelList& channels);
  const std::vector<LogSample>& GetRecordedSamples() const { return FRecorded; }

  void ClearQueuedSamples() { TakeQueuedSamples(); }
  void ClearRecordedSamples() { FRecorded.clear(); }

 private:
  std::vector<LogSample> TakeQueuedSamples();
  bool IsWithinRecording(std::uint32_t tick) const;

  std::mutex FQueueMutex;
  std::vector<LogSample> FQueue;
  std::vector<LogSample> FRecorded;
  bool FRecording = false;
  bool FRecordingComplete = false;
  std::uint32_t FStartTick = 0;
  std::uint32_t FStopTick = 0;
  std::mutex FThreadMutex;  // a thread can be joined by only one other
  TWorkerThread FThread;
};
