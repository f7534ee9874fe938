// Shows a simulated controller's engine speed on a dial.
#include <cmath>

#include "controller_link/Zentrac3Usb.h"
#include "gauges/dial/KVGauge.h"
#include "platform/ui/Application.h"
#include "platform/ui/Timer.h"
#include "simulator/SimulatedBus.h"

int main() {
  SimulatedController simulated;
  SimulatedBus bus(SimulatedBus::Pace::RealTime);
  Zentrac3Usb controller(bus);
  if (controller.Connect(bus.Attach(simulated)) != drOk || !controller.IsConfigured()) return 1;

  TApplication application;
  TForm* form = application.CreateForm<TForm>();
  form->SetSize({360, 360});

  TKVGauge* dial = form->Create<TKVGauge>();
  dial->SetParent(form);
  dial->SetAlign(alClient);
  dial->SetMaxValue(12);
  dial->SetLowerTitle("rpm x 1000");

  TTimer* poll = form->Create<TTimer>();
  poll->SetInterval(200);
  poll->OnTimer = [&](TObject*) {
    const float rpm = controller.Update() == drOk ? controller.GetChannelValue(ckEngineSpeed) : NAN;
    dial->SetValue(std::isfinite(rpm) ? rpm / 1000 : 0);
    form->SetCaption(std::isfinite(rpm) ? std::to_string(std::lround(rpm)) + " rpm" : "No reading");
  };
  application.Run();
}
