/*
 * Keeps simulated time as a counter behind a mutex, moved by sleeps and by the test, so that code
 * with delays runs through them at once. Eventually alone measures real time.
 */
#include "support/TestClock.h"

#include <thread>
#include <utility>

using namespace std::chrono_literals;

std::uint32_t TestClock::GetTickCount() {
  const std::scoped_lock lock(FMutex);
  return FTicks;
}

void TestClock::Sleep(std::chrono::milliseconds duration, const std::stop_token&) {
  {
    const std::scoped_lock lock(FMutex);
    FTicks += static_cast<std::uint32_t>(duration.count());
    FSleeps.push_back(static_cast<int>(duration.count()));
  }
  // Called after the lock is released, because the mutex is not recursive: a handler that calls
  // Advance or GetTickCount would otherwise deadlock.
  if (OnSleep) OnSleep(duration);
}

void TestClock::SetTickCount(std::uint32_t ticks) {
  const std::scoped_lock lock(FMutex);
  FTicks = ticks;
}

void TestClock::Advance(std::chrono::milliseconds duration) {
  const std::scoped_lock lock(FMutex);
  FTicks += static_cast<std::uint32_t>(duration.count());
}

std::vector<int> TestClock::TakeSleeps() {
  const std::scoped_lock lock(FMutex);
  return std::exchange(FSleeps, {});
}

bool Eventually(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 1min;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}
