// Time as the system sees it: a millisecond counter and waits. Both go through one clock, which a
// test can replace.
#pragma once

#include <chrono>
#include <cstdint>
#include <stop_token>

class TClock {
 public:
  virtual ~TClock() = default;

  virtual std::uint32_t GetTickCount() = 0;
  // Ends early when `stop` is requested.
  virtual void Sleep(std::chrono::milliseconds duration, const std::stop_token& stop) = 0;
};

TClock& GetClock();

// Answers the replacement that was in place. Null selects the real clock.
TClock* ReplaceClock(TClock* clock);

// Milliseconds since an arbitrary moment. The counter wraps every 49.7 days, so compare two ticks
// by their difference.
std::uint32_t GetTickCount();

void Sleep(std::chrono::milliseconds duration);
