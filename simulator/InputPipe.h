// Carries input reports from a simulated controller to the one thread that reads them.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>

#include "platform/hid/HidBus.h"

class InputPipe {
 public:
  // Each time the cable is plugged in begins a new session. A reader belongs to one of them.
  using Session = unsigned;

  void Push(THidReport report);
  std::optional<THidReport> TryTake();
  // Without a time-out it waits until a report comes, the session ends or a stop is requested.
  THidInput Take(THidReport& report, Session session,
                 std::optional<std::chrono::milliseconds> timeout, const std::stop_token& stop);

  // Makes the reader's wait run out, as it does on a device that has nothing to say.
  void PushSilence() { Push({}); }
  // Returns when the reader has dealt with every report and come back for more.
  void WaitUntilDrained(Session session);

  Session GetSession() const;
  void EndSession();

 private:
  mutable std::mutex FMutex;
  std::condition_variable_any FChanged;
  std::deque<THidReport> FReports;
  Session FSession = 0;
  bool FReaderIsWaiting = false;
};
