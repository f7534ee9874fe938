#include "controller_link/image/ControllerState.h"

ControllerState::Turn::Turn(ControllerState& state) : FState(state) {
  {
    const std::scoped_lock lock(FState.FWaitMutex);
    ++FState.FWaitingCount;
  }
  FState.FTurnMutex.lock();
  Begin();
}

// The end of a turn is counted under the same lock as is held here from one try to the next wait,
// so that none goes unheard.
ControllerState::Turn::Turn(ControllerState& state, const std::stop_token& stop) : FState(state) {
  std::unique_lock lock(FState.FWaitMutex);
  ++FState.FWaitingCount;
  while (!FState.FTurnMutex.try_lock()) {
    const std::uint64_t ended = FState.FEndedTurns;
    if (!FState.FTurnsMoved.wait(lock, stop, [&] { return FState.FEndedTurns != ended; })) {
      FTaken = false;
      break;
    }
  }
  lock.unlock();
  Begin();
}

void ControllerState::Turn::Begin() {
  if (FTaken) ++FState.FTurnDepth;
  {
    const std::scoped_lock lock(FState.FWaitMutex);
    --FState.FWaitingCount;
  }
  FState.FTurnsMoved.notify_all();
}

ControllerState::Turn::~Turn() {
  if (!FTaken) return;
  {
    const std::scoped_lock turn(std::adopt_lock, FState.FTurnMutex);
    if (--FState.FTurnDepth > 0) return;  // the draft may be half done
    const std::scoped_lock lock(FState.FImageMutex);
    FState.FImage = FState.FDraft;
  }
  {
    const std::scoped_lock lock(FState.FWaitMutex);
    ++FState.FEndedTurns;
  }
  FState.FTurnsMoved.notify_all();
}

void ControllerState::LetOthersGoFirst(const std::stop_token& stop) {
  std::unique_lock lock(FWaitMutex);
  FTurnsMoved.wait(lock, stop, [this] { return FWaitingCount == 0; });
}

DeviceImage ControllerState::GetImage() const {
  const std::scoped_lock lock(FImageMutex);
  return FImage;
}

void ControllerState::TakeOverFlags(const StatusBlock& status) {
  Locked = status.IsLocked();
  StatusWord = status.GetStatusWord();
}
