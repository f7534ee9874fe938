// The main window in front of two simulated controllers, which start unplugged. The form's poll
// timer is stopped: a test ticks it by hand.
#pragma once

#include "simulator/SimulatedBus.h"
#include "support/TestClock.h"
#include "support/UiTest.h"
#include "support/UserInput.h"
#include "switch_utility/MainForm.h"

// What the user is told.
struct Face {
  AnsiString Device;
  AnsiString Feature;
  AnsiString Button;
  bool ButtonEnabled = false;

  bool operator==(const Face&) const = default;
  friend void PrintTo(const Face& face, std::ostream* out) {
    *out << face.Device << " | " << face.Feature << " | " << face.Button
         << (face.ButtonEnabled ? " (enabled)" : " (disabled)");
  }
};

class UtilityBench : public testing::Test {
 protected:
  UtilityBench() {
    Controller.SetPlugged(false);
    Second.SetPlugged(false);
    Bus.Attach(Second);
    for (SimulatedController* controller : {&Controller, &Second}) {
      controller->EditMemory([](SimulatedMemory& memory) { memory.EngineRunning = false; });
    }
    Form.Timer1->SetEnabled(false);
    Form.Show();
    Application().ProcessMessages();
  }

  Face GetFace() const {
    return {Form.LabelDeviceStatus->GetCaption(), Form.LabelSurgefeedStatus->GetCaption(),
            Form.MainButton->GetCaption(), Form.MainButton->GetEnabled()};
  }

  Face Tick() {
    Form.Timer1->OnTimer(Form.Timer1);
    return GetFace();
  }

  // One tick connects, and the next enables the button.
  Face PlugIn(SimulatedController& controller) {
    controller.SetPlugged(true);
    Tick();
    return Tick();
  }

  Face ClickButton() {
    ClickMouse(*Form.MainButton, {100, 15});
    return GetFace();
  }

  TestClock Clock;
  MessageBoxes Boxes;
  SimulatedController Controller;
  SimulatedController Second;
  SimulatedBus Bus;
  const AnsiString Path = Bus.Attach(Controller);
  TFormMainForm Form{nullptr, Bus};
};
