// A link and a simulated controller on the test clock, with a record of the frames between them.
#pragma once

#include <gmock/gmock.h>

#include <utility>

#include "controller_link/Zentrac3Usb.h"
#include "simulator/SimulatedBus.h"
#include "support/TestClock.h"

constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr auto& GetWord = SimulatedMemory::GetWord;
inline constexpr auto& SetWord = SimulatedMemory::SetWord;

// Value limits in module page 0: -30 for tables of type 0 and 20 for type 7. The right checksum is
// 0x0063.
inline void SetLimits(SimulatedMemory& memory, int checksum) {
  SetWord(memory.ModulePages[0], 76, -300);
  SetWord(memory.ModulePages[0], 106, 200);
  SetWord(memory.ModulePages[0], 108, checksum);
}

// The controller's engine stands still, so that its memory changes only when the link writes.
class LinkBench {
 public:
  using Preparation = std::function<void(SimulatedMemory&)>;

  explicit LinkBench(const SimulatedModel& model = {}, const Preparation& prepare = {})
      : Controller(model) {
    Controller.EditMemory([](SimulatedMemory& memory) { memory.EngineRunning = false; });
    if (prepare) Controller.EditMemory(prepare);
    Controller.OnFrame = [this](const SimulatedFrame& frame) {
      const std::scoped_lock lock(FMutex);
      FFrames.push_back(frame);
    };
  }

  SimulatedMemory GetMemory() const { return Controller.GetMemory(); }

  std::vector<SimulatedFrame> TakeFrames() {
    const std::scoped_lock lock(FMutex);
    return std::exchange(FFrames, {});
  }

  std::vector<int> TakeCommands() {
    std::vector<int> commands;
    for (const SimulatedFrame& frame : TakeFrames()) commands.push_back(frame[0]);
    return commands;
  }

  // The sleeps, without the millisecond that follows every frame.
  std::vector<int> TakePauses() {
    std::vector<int> pauses = Clock.TakeSleeps();
    std::erase(pauses, 1);
    return pauses;
  }

  void ForgetTraffic() {
    TakeFrames();
    Clock.TakeSleeps();
  }

 private:
  std::mutex FMutex;
  std::vector<SimulatedFrame> FFrames;

 public:
  TestClock Clock;
  SimulatedController Controller;
  SimulatedBus Bus;
  const AnsiString Path = Bus.Attach(Controller);
  Zentrac3Usb Link{Bus};
};

class ConnectedBench : public LinkBench {
 public:
  explicit ConnectedBench(const SimulatedModel& model = {}, const Preparation& prepare = {})
      : LinkBench(model, prepare) {
    EXPECT_EQ(Link.Connect(Path), drOk);
    EXPECT_TRUE(Link.IsConfigured());
    ForgetTraffic();
  }
};
