/*
 * Wraps a QTimer as a component whose event stays silent while it is loading or being designed.
 * Both setters go through Restart.
 */
#include "platform/ui/Timer.h"

#include <QTimer>

#include "platform/ui/model/Publish.h"
#include "platform/ui/native/NativeWindow.h"

TTimer::TTimer(TComponent* owner) : TComponent(owner), FTimer(std::make_unique<QTimer>()) {
  FTimer->callOnTimeout([this] {
    if (!IsLoading() && !IsDesigning()) Guarded([this] { Fire(OnTimer, this); });
  });
  Restart();
}

// Defined here because the header only declares QTimer, and unique_ptr needs the full type to
// delete it.
TTimer::~TTimer() = default;

const TClassInfo& TTimer::Class() {
  static const TClassInfo info =
      Publish<TTimer>("TTimer", TComponent::Class())
          .Property("Enabled", &TTimer::GetEnabled, &TTimer::SetEnabled, true)
          .Property("Interval", &TTimer::GetInterval, &TTimer::SetInterval, 1000)
          .Field("OnTimer", &TTimer::OnTimer);
  return info;
}

void TTimer::SetEnabled(bool enabled) {
  if (Change(FEnabled, enabled)) Restart();
}

void TTimer::SetInterval(int milliseconds) {
  if (Change(FInterval, milliseconds)) Restart();
}

void TTimer::Restart() {
  // Stopping first also covers the case where the timer must stay off.
  FTimer->stop();
  if (FEnabled && FInterval > 0) FTimer->start(FInterval);
}
