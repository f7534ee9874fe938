#include "platform/core/Clock.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

class TRealClock final : public TClock {
 public:
  std::uint32_t GetTickCount() override {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(duration_cast<std::chrono::milliseconds>(now).count());
  }

  void Sleep(std::chrono::milliseconds duration, const std::stop_token& stop) override {
    if (!stop.stop_possible()) return std::this_thread::sleep_for(duration);
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any().wait_for(lock, stop, duration, [] { return false; });
  }
};

std::atomic<TClock*> replacement;

}  // namespace

TClock& GetClock() {
  static TRealClock real;
  TClock* const clock = replacement;
  return clock ? *clock : real;
}

TClock* ReplaceClock(TClock* clock) { return replacement.exchange(clock); }

std::uint32_t GetTickCount() { return GetClock().GetTickCount(); }

void Sleep(std::chrono::milliseconds duration) { GetClock().Sleep(duration, {}); }
