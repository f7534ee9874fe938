// The system's clock for as long as it exists. Its time stands still except when a test moves it or
// someone sleeps: a sleep is noted, moves the time on by its length, and returns at once.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "platform/core/Clock.h"

// Create it before, and so destroy it after, anything that runs a thread.
class TestClock final : public TClock {
 public:
  TestClock() : FPrevious(ReplaceClock(this)) {}
  ~TestClock() override { ReplaceClock(FPrevious); }

  std::uint32_t GetTickCount() override;
  void Sleep(std::chrono::milliseconds duration, const std::stop_token& stop) override;

  void SetTickCount(std::uint32_t ticks);
  void Advance(std::chrono::milliseconds duration);
  // The length in milliseconds of each sleep since the last call, in order.
  std::vector<int> TakeSleeps();

  // Fired on the sleeping thread at the end of each sleep, to make something happen meanwhile.
  std::function<void(std::chrono::milliseconds duration)> OnSleep;

 private:
  std::mutex FMutex;
  std::uint32_t FTicks = 1'000'000;
  std::vector<int> FSleeps;
  TClock* const FPrevious;
};

// Waits in real time for something that another thread brings about. False after a minute.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition);
