// The real program, with hidapi, in a process of its own. It is worked with the mouse, and judged
// only by the screen and by the controller's memory.
#include <QProcess>

#include <sstream>

#include "platform/core/Text.h"
#include "simulator/SimulatedBus.h"
#include "support/Desktop.h"
#include "support/Pictures.h"
#include "support/TestClock.h"
#include "support/UiTest.h"
#include "support/hidraw/HidrawNode.h"
#include "switch_utility/MainForm.h"

namespace {

using SettingsBytes = SimulatedMemory::Block<18>;

// Among these are bytes that a terminal would change, and the feature's neighbouring bits.
constexpr SettingsBytes kOff{1,    0x0A, 0x0D, 0x11, 0x13, 0x1F, 250,  0,    0x03,
                             0x04, 0x7F, 0xFF, 0x1A, 0x5C, 0x80, 0x64, 0xBB, 0xA5};
constexpr SettingsBytes kOn = [] {
  SettingsBytes page = kOff;
  page[16] = 0xBF;
  return page;
}();

class RealProgram : public testing::Test {
 protected:
  RealProgram() {
    Twin.Timer1->SetEnabled(false);
    Controller.EditMemory([](SimulatedMemory& memory) { memory.Settings[0] = kOff; });
  }

  void Start() {
    Program.setProcessChannelMode(QProcess::ForwardedChannels);
    Program.start(UTILITY, {});
    ASSERT_TRUE(Program.waitForStarted());
    Window = Xdotool(Format("search --sync --all --onlyvisible --pid %d --name Zentrac",
                            static_cast<int>(Program.processId())));
    ASSERT_FALSE(Window.empty());
  }

  // Moves the twin to where the program's window is, and answers the place.
  TRect Locate() {
    std::istringstream words(Xdotool("getwindowgeometry --shell " + Window));
    for (AnsiString word; words >> word;) {
      if (word.starts_with("X=")) Twin.SetLeft(std::stoi(word.substr(2)));
      if (word.starts_with("Y=")) Twin.SetTop(std::stoi(word.substr(2)));
    }
    return Twin.GetBoundsRect();
  }

  // Waits until the screen shows these texts, and the button's edge shows it enabled or not.
  [[nodiscard]] bool Shows(const AnsiString& device, const AnsiString& feature, bool enabled) {
    Twin.LabelDeviceStatus->SetCaption(device);
    Twin.LabelSurgefeedStatus->SetCaption(feature);
    Twin.MainButton->SetEnabled(enabled);
    const TBitmap expected = StateOf(Twin.Snapshot());
    return Eventually([&] { return StateOf(DesktopPicture(Locate())) == expected; });
  }

  TBitmap StateOf(const TBitmap& window) const {
    const TRect buttonEdge = TRect::At(Twin.MainButton->GetBoundsRect().TopLeft(), {200, 2});
    TBitmap state(window.GetSize());
    for (const TRect& area : {Twin.LabelDeviceStatus->GetBoundsRect(),
                              Twin.LabelSurgefeedStatus->GetBoundsRect(), buttonEdge}) {
      state.GetCanvas()->CopyRect(area, window, area);
    }
    return state;
  }

  SettingsBytes GetSettings() const { return Controller.GetMemory().Settings[0]; }

  const MessageBoxes NoBoxes;
  // A hidden form like the program's. It tells where things are, and how a state looks.
  SimulatedBus NoDevices;
  TFormMainForm Twin{nullptr, NoDevices};

  SimulatedController Controller;
  HidrawNode Node{Controller};
  QProcess Program;
  AnsiString Window;
};

TEST_F(RealProgram, SwitchesReconnectsMovesAndCloses) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_TRUE(Shows("Zentrac Connected", "Surgefeed Feature Disabled", true));
  EXPECT_EQ(GetSettings(), kOff);

  DesktopClick(*Twin.MainButton, {100, 15});
  ASSERT_TRUE(Shows("Zentrac Connected", "Surgefeed Feature Enabled", true));
  EXPECT_EQ(GetSettings(), kOn);

  Node.Unplug();
  ASSERT_TRUE(Shows("Zentrac Not Connected", "", true));

  const TRect before = Locate();
  DesktopDrag(Twin, {200, 300}, {80, 370});
  EXPECT_TRUE(Eventually([&] { return Locate() == before.Offset({-120, 70}); }));

  Node.Plug();
  ASSERT_TRUE(Shows("Zentrac Connected", "Surgefeed Feature Enabled", true));
  DesktopClick(*Twin.MainButton, {100, 15});
  ASSERT_TRUE(Shows("Zentrac Connected", "Surgefeed Feature Disabled", true));
  EXPECT_EQ(GetSettings(), kOff);

  DesktopClick(*Twin.BmpButton, {9, 9});
  ASSERT_TRUE(WaitUntil([&] { return Program.state() == QProcess::NotRunning; }));
  EXPECT_EQ(Program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(Program.exitCode(), 0);
}

}  // namespace
