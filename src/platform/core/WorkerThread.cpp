#include "platform/core/WorkerThread.h"

#include <sys/resource.h>
#include <unistd.h>

#include <system_error>
#include <utility>

#include "platform/core/Alert.h"
#include "platform/core/Clock.h"

namespace {

thread_local std::stop_token currentStop;

// Only a privileged user is granted this; for the others the thread keeps the normal priority.
void RaisePriority() {
  const auto thread = static_cast<id_t>(gettid());
  setpriority(PRIO_PROCESS, thread, getpriority(PRIO_PROCESS, thread) - 1);
}

}  // namespace

bool TWorkerThread::Start(TBody body) {
  Stop();
  FRunning = true;
  try {
    FThread = std::jthread([this, body = std::move(body)](const std::stop_token& stop) {
      currentStop = stop;
      RaisePriority();
      body(stop);
      FRunning = false;
    });
  } catch (const std::system_error& error) {
    FRunning = false;
    ShowAlert(error.code().message(), "CreateThread Failure");
    return false;
  }
  return true;
}

void TWorkerThread::Stop() {
  if (!FThread.joinable()) return;
  FThread.request_stop();
  FThread.join();
}

bool SleepUnlessStopped(std::chrono::milliseconds duration) {
  GetClock().Sleep(duration, currentStop);
  return !currentStop.stop_requested();
}
