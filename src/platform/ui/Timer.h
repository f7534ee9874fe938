// Fires OnTimer from the message loop at an interval. It starts enabled, at 1000 ms.
#pragma once

#include <memory>

#include "platform/ui/model/Component.h"

class QTimer;

class TTimer : public TComponent {
 public:
  explicit TTimer(TComponent* owner);
  ~TTimer() override;

  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }

  // A change of either starts the interval anew. An interval of 0 or less never fires.
  bool GetEnabled() const { return FEnabled; }
  void SetEnabled(bool enabled);
  int GetInterval() const { return FInterval; }
  void SetInterval(int milliseconds);

  TNotifyEvent OnTimer;

 private:
  void Restart();

  std::unique_ptr<QTimer> FTimer;
  bool FEnabled = true;
  int FInterval = 1000;
};
