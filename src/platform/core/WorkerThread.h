// A thread of above-normal priority that is asked to stop and then waited for. It is never killed.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <stop_token>
#include <thread>

class TWorkerThread {
 public:
  using TBody = std::function<void(const std::stop_token& stop)>;

  // Stops an earlier body first. When the system refuses a thread, alerts the user and answers
  // false.
  bool Start(TBody body);
  // Returns once the body has. Not for the body itself to call.
  void Stop();
  // True from before Start returns until the body does. Any thread may ask.
  bool IsRunning() const { return FRunning; }

 private:
  std::atomic<bool> FRunning = false;
  std::jthread FThread;
};

// For code that may run on a worker without knowing it. Answers false, at once, when that worker is
// asked to stop before or during the wait. Other threads are never asked.
bool SleepUnlessStopped(std::chrono::milliseconds duration);
