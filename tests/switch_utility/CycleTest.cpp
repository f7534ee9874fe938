/*
 * Tests how the main form's poll and button follow a controller through plugging, power loss,
 * faults and use by another program. The Cycle tests tick the poll by hand, click the button and
 * compare what the form shows with an expected Face. Many also look into the simulated memory,
 * because the form's claim and the stored setting can differ. The last two tests do without the
 * bench and cover a poll under its own message box and the light bar's sweep.
 */
#include "UtilityBench.h"
#include "platform/ui/Screen.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;

constexpr std::uint8_t kReadModulePage = 58;
constexpr std::uint8_t kWriteSettings = 57;

constexpr char kEnable[] = "Enable Surgefeed Feature";

Face Off(bool enabled = true) {
  return {"Zentrac Connected", "Surgefeed Feature Disabled", kEnable, enabled};
}
Face On(bool enabled = true) {
  return {"Zentrac Connected", "Surgefeed Feature Enabled", "Disable Surgefeed Feature", enabled};
}
Face Absent(bool enabled) { return {"Zentrac Not Connected", "", kEnable, enabled}; }

void TurnOn(SimulatedMemory& memory) { memory.SetSurgefeed(true); }

class Cycle : public UtilityBench {
 protected:
  // The window is frozen during the next exchange, so a click made then has to wait its turn.
  void ClickDuringTheNextExchange() {
    Controller.OnFrame = [this, clicked = false](const SimulatedFrame&) mutable {
      // The hook runs for each frame, but just the first one posts a click. The post is served
      // once the event loop runs again, after the exchange.
      if (std::exchange(clicked, true)) return;
      Application().Post([this] { Form.MainButton->OnClick(Form.MainButton); });
    };
  }

  Face ServeWaitingClicks() {
    Application().ProcessMessages();
    return GetFace();
  }
};

TEST_F(Cycle, ConnectsOnOneTickAndEnablesTheButtonOnTheNext) {
  EXPECT_EQ(GetFace(), (Face{"Zentrac Connected", "", "", false}));
  EXPECT_EQ(Tick(), Absent(false));

  Controller.EditMemory(TurnOn);
  Controller.SetPlugged(true);
  EXPECT_EQ(Tick(), On(false));
  // The button is still disabled, so this click must do nothing; had it worked, the feature would
  // now be off.
  EXPECT_EQ(ClickButton(), On(false));
  EXPECT_TRUE(Controller.GetMemory().IsSurgefeedOn());
  EXPECT_EQ(Tick(), On());
}

TEST_F(Cycle, AClickSwitchesOneBitOfTheFirstControllerUnderTheHourglass) {
  Second.SetPlugged(true);
  ASSERT_EQ(PlugIn(Controller), Off());
  const SimulatedMemory off = Controller.GetMemory();
  SimulatedMemory on = off;
  TurnOn(on);
  std::vector<TCursor> cursors;
  // Set after PlugIn, so that the list holds the frames of the switch and not those of connecting.
  Controller.OnFrame = [&](const SimulatedFrame&) { cursors.push_back(Screen().GetCursor()); };

  EXPECT_EQ(ClickButton(), On());
  Controller.OnFrame = nullptr;
  EXPECT_THAT(cursors, ElementsAre(crHourGlass, crHourGlass));
  EXPECT_EQ(Screen().GetCursor(), crArrow);
  // Comparing the whole memory also catches a switch that changes anything besides the feature.
  EXPECT_TRUE(Controller.GetMemory() == on);
  EXPECT_FALSE(Second.GetMemory().IsSurgefeedOn());

  EXPECT_EQ(Tick(), On());
  EXPECT_EQ(ClickButton(), Off());
  EXPECT_TRUE(Controller.GetMemory() == off);
}

TEST_F(Cycle, AFailedSwitchClaimsNothingAndTheNextPollTellsTheTruth) {
  PlugIn(Controller);
  Controller.AddFault({FaultKind::WriteRefused, kWriteSettings});
  EXPECT_EQ(ClickButton(), Off());
  EXPECT_EQ(Screen().GetCursor(), crArrow);
  EXPECT_EQ(Tick(), Off());

  Controller.ClearFaults();
  Controller.AddFault({FaultKind::MissingAck, kWriteSettings});  // stored, but never confirmed
  EXPECT_EQ(ClickButton(), Off());
  // The write was stored although its confirmation got lost, so the form learns of it when the
  // poll reads the controller.
  EXPECT_EQ(Tick(), On());
}

TEST_F(Cycle, ClickingAgainAfterUnconfirmedSwitchesNeverUndoesThem) {
  PlugIn(Controller);
  Controller.AddFault({FaultKind::MissingAck, kWriteSettings});
  for (int click = 0; click < 3; ++click) {
    EXPECT_EQ(ClickButton(), Off());
    // The button still offers to enable, so each click has to write "on". Flipping the stored
    // state instead would give on, off, on, and fail at the second click.
    EXPECT_TRUE(Controller.GetMemory().IsSurgefeedOn()) << click;
  }
}

TEST_F(Cycle, AClickThatWaitedCountsOnlyIfTheButtonStillSaysTheSame) {
  PlugIn(Controller);
  ClickDuringTheNextExchange();
  Tick();
  ASSERT_EQ(ServeWaitingClicks(), On());

  Controller.SetPowered(false);
  ASSERT_EQ(Tick().Button, kEnable);
  Controller.SetPowered(true);
  // This click is made while the button says Enable, but the same tick finds the feature on and
  // changes the caption to Disable. Obeying the click now would switch off what the user wanted
  // on.
  ClickDuringTheNextExchange();
  Tick();
  ASSERT_EQ(ServeWaitingClicks(), On()) << "during a reconnect";

  // The real click turns the feature off. The waiting one was made under the caption Disable, so
  // it must not turn the feature on again.
  ClickDuringTheNextExchange();
  ClickButton();
  EXPECT_EQ(ServeWaitingClicks(), Off()) << "during a switch";
}

TEST_F(Cycle, ADoubleClickSwitchesOnce) {
  PlugIn(Controller);
  DoubleClickMouse(*Form.MainButton, {100, 15});
  // A second switch would have brought the form back to Off.
  EXPECT_EQ(GetFace(), On());
}

TEST_F(Cycle, AClickAfterUnpluggingSaysSo) {
  PlugIn(Controller);
  Controller.SetPlugged(false);
  EXPECT_EQ(Tick(), Absent(true));

  EXPECT_EQ(ClickButton(), Absent(true));
  EXPECT_THAT(Boxes.Take(),
              ElementsAre(FieldsAre("No Zentrac Connected", "Error", ElementsAre(mrOk))));
  EXPECT_EQ(Screen().GetCursor(), crArrow);
}

TEST_F(Cycle, FollowsTheVehiclesPower) {
  PlugIn(Controller);
  Controller.SetPowered(false);
  EXPECT_EQ(Tick(), (Face{"No Power to Zentrac", "", kEnable, true}));
  ClickButton();
  EXPECT_EQ(Boxes.Take().size(), 1U);

  Controller.SetPowered(true);
  EXPECT_EQ(Tick(), Off());
}

TEST_F(Cycle, AControllerThatAnswersOnlyTheSecondAttemptIsConnected) {
  Controller.EditMemory(TurnOn);
  // The fault is used up by one read, so the retry within the same tick gets its answer.
  Controller.AddFault({.Kind = FaultKind::NoAnswer, .Command = kReadModulePage, .Count = 1});
  Controller.SetPlugged(true);
  EXPECT_EQ(Tick(), On(false));
}

TEST_F(Cycle, WaitsForAControllerInUseAndTriesNoOther) {
  Controller.SetPlugged(true);
  Second.SetPlugged(true);
  Zentrac3Usb otherProgram(Bus);
  ASSERT_EQ(otherProgram.Connect(Path), drOk);
  // Second is free, but the form must report the first controller as busy and not move on to it.
  EXPECT_EQ(Tick(), (Face{"Error Opening Device 0", "", "", false}));

  otherProgram.Disconnect();
  EXPECT_EQ(Tick(), Off(false));
}

TEST_F(Cycle, PassesOverTheMakersOtherProducts) {
  // The vendor is the expected one, so the product id alone has to rule this device out.
  SimulatedController other({}, {.Attributes = {kSimulatedVendorId, 0x0131}});
  Bus.Attach(other);
  EXPECT_EQ(Tick(), Absent(false));
}

TEST_F(Cycle, NeverSwitchesAControllerWithALockRecord) {
  Second.EditMemory(TurnOn);
  Second.EditMemory(&SimulatedMemory::AddLockRecord);
  const SimulatedMemory locked = Second.GetMemory();

  // The locked controller is met first by the poll in one round and by a click in the other, while
  // the button is still enabled from the controller before it.
  for (const bool clickBeforeThePoll : {false, true}) {
    Second.SetPlugged(false);
    ASSERT_EQ(PlugIn(Controller), Off());
    Controller.SetPlugged(false);
    Second.SetPlugged(true);
    ASSERT_TRUE(Tick().ButtonEnabled);

    // The feature is set in this memory, yet with a lock record the form shows it as disabled and
    // turns the button off.
    EXPECT_EQ(clickBeforeThePoll ? ClickButton() : Tick(), Off(false));
    EXPECT_EQ(ClickButton(), Off(false));
    EXPECT_TRUE(Second.GetMemory() == locked);
  }
}

TEST_F(Cycle, NothingIsPaintedWhileNothingChanges) {
  PlugIn(Controller);
  Application().ProcessMessages();
  std::vector<TControl*> controls = Form.GetControls();
  controls.push_back(&Form);
  // A marker that any repaint of the control would cover, so finding it later proves that none
  // took place.
  for (TControl* control : controls) control->GetCanvas()->SetPixel({9, 9}, clFuchsia);

  Tick();
  Form.TimerLightBar->OnTimer(Form.TimerLightBar);
  Application().ProcessMessages();
  for (const TControl* control : controls) {
    EXPECT_EQ(control->GetSurface().GetPixel({9, 9}), clFuchsia) << control->GetName();
  }
}

// Its listing fails, which makes a poll of the form end in a message box.
class BrokenBus final : public THidBus {
 public:
  std::optional<std::uint16_t> GetVendorId() const override { return kSimulatedVendorId; }
  std::optional<THidListing> List() override { return std::nullopt; }
  std::unique_ptr<THidConnection> Open(const AnsiString&) override { return nullptr; }
};

TEST(Poll, DoesNotRunAgainUnderItsOwnMessageBox) {
  // Declared first and so destroyed last, it puts back the application's handler, which the test
  // replaces with its own below.
  const MessageBoxes restoresTheHandler;
  BrokenBus bus;
  TFormMainForm form(nullptr, bus);
  int boxes = 0;
  Application().OnMessageBox = [&](const TMessageBox&) {
    // Polls again from inside the first box, as a timer could while a real one is open. If that
    // poll ran, it would show a box of its own and the count would be 2.
    if (++boxes == 1) form.Timer1Timer(form.Timer1);
    return mrOk;
  };

  form.Timer1Timer(form.Timer1);
  EXPECT_EQ(boxes, 1);
  // The block must end with the box: a later poll runs and reports again.
  form.Timer1Timer(form.Timer1);
  EXPECT_EQ(boxes, 2);
}

TEST(LightBar, SweepsUpAndDown) {
  TLightBarSweep sweep;
  std::string levels;
  for (int step = 0; step < 21; ++step) levels += std::to_string(sweep.Step());
  // The level rises to 9 in 9 steps, falls to 0 in 9 more and rises again for the last 3, showing
  // each end once per turn.
  EXPECT_EQ(levels, "123456789876543210123");
}

}  // namespace
