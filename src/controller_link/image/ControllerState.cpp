#include "controller_link/image/ControllerState.h"

ControllerState::Turn::Turn(ControllerState& state) : FState(state) {
  ++FState.FWaitingCount;
  FState.FTurnMutex.lock();
  ++FState.FTurnDepth;
  --FState.FWaitingCount;
  FState.FWaitingCount.notify_all();
}

ControllerState::Turn::~Turn() {
  const std::scoped_lock turn(std::adopt_lock, FState.FTurnMutex);
  if (--FState.FTurnDepth > 0) return;  // the draft may be half done
  const std::scoped_lock lock(FState.FImageMutex);
  FState.FImage = FState.FDraft;
}

void ControllerState::LetOthersGoFirst() const {
  while (const int count = FWaitingCount) FWaitingCount.wait(count);
}

DeviceImage ControllerState::GetImage() const {
  const std::scoped_lock lock(FImageMutex);
  return FImage;
}

void ControllerState::TakeOverFlags(const StatusBlock& status) {
  Locked = status.IsLocked();
  StatusWord = status.GetStatusWord();
}
