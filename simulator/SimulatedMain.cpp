#include "simulator/SimulatedBus.h"
#include "switch_utility/Utility.h"

int main() {
  SimulatedController controller;
  SimulatedBus bus(SimulatedBus::Pace::RealTime);
  bus.Attach(controller);
  RunUtility(bus);
}
