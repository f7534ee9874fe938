// Puts a simulated controller behind a hidraw node of a umockdev test bed, where the real hidapi
// finds it. A program sees the node when it links `hidraw_client` and either is this process or was
// started by it while the node existed. One node at a time.
#pragma once

#include <memory>

#include "simulator/SimulatedController.h"

class HidrawNode {
 public:
  // Plugged in from the start.
  explicit HidrawNode(SimulatedController& controller);
  ~HidrawNode();

  // No other process's node has it, so that their system-wide locks don't meet.
  const AnsiString& GetPath() const;

  // In turns.
  void Plug();
  void Unplug();

 private:
  struct TestBed;
  const std::unique_ptr<TestBed> FBed;
};
