/*
 * Exercises the clock, the worker thread and the system-wide lock against real time, real threads
 * and a real second process. The thread test starts a long sleep and ends it through Stop. The
 * lock tests compare the outcomes of TryTake between two objects and then between a parent and its
 * forked child.
 */
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/SystemLock.h"
#include "platform/core/WorkerThread.h"
#include "support/TestClock.h"

using namespace std::chrono_literals;
using Outcome = TSystemLock::Outcome;

namespace {

TEST(Clock, TheRealOneMovesByAtLeastWhatWasSlept) {
  const std::uint32_t start = GetTickCount();
  Sleep(20ms);
  // Unsigned subtraction gives the right distance even if the tick count wraps to 0 in between.
  EXPECT_GE(GetTickCount() - start, 20U);
}

TEST(WorkerThread, IsWokenFromItsSleepAndWaitedFor) {
  std::atomic<bool> started = false;
  // A plain bool suffices because it is read after Stop, which has to wait for the worker's last
  // write. The flag above is atomic because it is polled while the worker runs.
  bool sleptWell = true;
  TWorkerThread thread;
  ASSERT_TRUE(thread.Start([&](const std::stop_token&) {
    started = true;
    sleptWell = SleepUnlessStopped(24h);
  }));
  EXPECT_TRUE(thread.IsRunning());
  ASSERT_TRUE(Eventually([&] { return started.load(); }));
  thread.Stop();
  EXPECT_FALSE(thread.IsRunning());
  EXPECT_FALSE(sleptWell);
  // The test's own thread has no stop request, so the same call sleeps to its end and returns
  // true.
  EXPECT_TRUE(SleepUnlessStopped(1ms));
}

TEST(SystemLock, TellsLongNamesApartAndHasOneHolderAtATime) {
  // The names differ in their last character, after more than 300 others, so cutting a long name
  // short would make them collide. The process id keeps parallel runs apart.
  const AnsiString stem = std::to_string(getpid()) + AnsiString(300, 'x');
  TSystemLock first, second;
  EXPECT_EQ(first.TryTake(stem + "a"), Outcome::Taken);
  EXPECT_EQ(second.TryTake(stem + "b"), Outcome::Taken);
  EXPECT_EQ(second.TryTake(stem + "a"), Outcome::HeldElsewhere);
  first.Release();
  EXPECT_EQ(second.TryTake(stem + "a"), Outcome::Taken);
}

TEST(SystemLock, HoldsAgainstAnotherUserAndGoesWithAKilledProcess) {
  constexpr uid_t kNobody = 65534;
  const AnsiString name = "test " + std::to_string(getpid());
  TSystemLock lock;
  const pid_t child = fork();
  if (child == 0) {
    if (geteuid() == 0 && setuid(kNobody) != 0) _exit(1);
    // Stopping while holding the lock tells the parent that it was taken. If it was not, the child
    // exits instead and the WIFSTOPPED check fails.
    if (lock.TryTake(name) == Outcome::Taken) raise(SIGSTOP);
    // _exit skips the exit handlers and the test runner state inherited through fork.
    _exit(1);
  }
  int status = 0;
  waitpid(child, &status, WUNTRACED);
  ASSERT_TRUE(WIFSTOPPED(status));
  EXPECT_EQ(lock.TryTake(name), Outcome::HeldElsewhere);

  kill(child, SIGKILL);
  // The kill is asynchronous, so the child must be reaped before the lock is tried again. No
  // destructor ran in it, so the release has to come from the system.
  waitpid(child, &status, 0);
  EXPECT_EQ(lock.TryTake(name), Outcome::Taken);
}

}  // namespace
