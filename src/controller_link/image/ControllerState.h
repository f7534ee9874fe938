// The state that the host's thread and the logging thread share. They take turns at talking to the
// controller; the one whose turn it is works on a draft of the image, and everyone else sees the
// image as the last turn left it, without waiting.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stop_token>

#include "controller_link/image/ChannelList.h"

class ControllerState {
 public:
  // Lasts for a whole operation, so that not even a read, change and write back is interrupted. A
  // thread may take a turn within its own: a message box or a callback can call back into the link,
  // and every use of the byte stream takes one. Only the outermost turn shows the image to others.
  class [[nodiscard]] Turn {
   public:
    explicit Turn(ControllerState& state);
    // For a thread that is stopped by joining it: asked to stop while it waits, it goes without.
    // Otherwise a host that asks it from within a turn of its own would wait for it for ever.
    Turn(ControllerState& state, const std::stop_token& stop);
    ~Turn();
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;

    bool IsTaken() const { return FTaken; }

   private:
    void Begin();

    ControllerState& FState;
    bool FTaken = true;
  };

  // For a thread that takes turn after turn, and would otherwise keep the others out for good. It
  // returns as soon as that thread is asked to stop: whoever asks may hold the turn that the others
  // wait for, and be waiting for that thread to end.
  void LetOthersGoFirst(const std::stop_token& stop);

  DeviceImage GetImage() const;
  // To be used only during a turn.
  DeviceImage& GetDraft() { return FDraft; }

  void TakeOverFlags(const StatusBlock& status);

  ChannelList Channels;
  std::atomic<bool> Locked = false;  // with a password
  std::atomic<std::int16_t> StatusWord = 0;

 private:
  std::recursive_mutex FTurnMutex;
  int FTurnDepth = 0;  // of the turns that the holder has taken
  // The turns that have ended and the threads that wait for one, for a waiter that must also hear a
  // request to stop.
  std::mutex FWaitMutex;
  std::condition_variable_any FTurnsMoved;
  std::uint64_t FEndedTurns = 0;
  int FWaitingCount = 0;
  DeviceImage FDraft;

  mutable std::mutex FImageMutex;
  DeviceImage FImage;
};
