// The real program, with hidapi, in a process of its own. It is worked with the mouse, and judged
// only by the screen and by the controller's memory.
#include <QProcess>

#include <optional>
#include <sstream>
#include <string_view>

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

  // Where a window of the display lies.
  static TRect PlaceOf(const AnsiString& window) {
    std::istringstream words(Xdotool("getwindowgeometry --shell " + window));
    TPoint at;
    TSize size;
    for (AnsiString word; words >> word;) {
      const auto value = [&](std::string_view key) {
        return word.starts_with(key) ? std::optional(std::stoi(word.substr(key.size())))
                                     : std::nullopt;
      };
      at.X = value("X=").value_or(at.X);
      at.Y = value("Y=").value_or(at.Y);
      size.Width = value("WIDTH=").value_or(size.Width);
      size.Height = value("HEIGHT=").value_or(size.Height);
    }
    return TRect::At(at, size);
  }

  // Moves the twin to where the program's window is, and answers the place.
  TRect Locate() {
    const TPoint at = PlaceOf(Window).TopLeft();
    Twin.SetLeft(at.X);
    Twin.SetTop(at.Y);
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

  // The program's message box "Error", waiting for it with "--sync". The search also finds the
  // window it belongs to.
  AnsiString BoxWindow(const AnsiString& wait = "") {
    std::istringstream found(Xdotool(Format("search %s --onlyvisible --pid %d --name ^Error$", wait,
                                            static_cast<int>(Program.processId()))));
    for (AnsiString id; found >> id;) {
      if (id != Window) return id;
    }
    return {};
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

// The box opens within the click. While it is up the window underneath sees nothing of the pointer,
// and the button must not come back lit from the click once the pointer has gone.
TEST_F(RealProgram, TheButtonGoesOutOnceThePointerHasLeftAfterTheNoControllerBox) {
  ASSERT_NO_FATAL_FAILURE(Start());
  ASSERT_TRUE(Shows("Zentrac Connected", "Surgefeed Feature Disabled", true));
  Node.Unplug();
  ASSERT_TRUE(Shows("Zentrac Not Connected", "", true));

  TKVGradButton& button = *Twin.MainButton;
  const auto lit = [&] {
    const TRect place = button.GetBoundsRect().Offset(Locate().TopLeft());
    return CountPixels(DesktopPicture(place), clYellow) >
           0;  // the caption's colour under the mouse
  };
  const struct {
    const char* Name;
    TPoint Away;  // in the window's coordinates
  } cases[] = {{"elsewhere in the window", {300, 300}}, {"out of the window", {700, 300}}};
  for (const auto& [name, away] : cases) {
    SCOPED_TRACE(name);
    Xdotool(PointerTo(button, {100, 15}));
    ASSERT_TRUE(Eventually(lit));
    DesktopClick(button, {100, 15});
    const AnsiString box = BoxWindow("--sync");
    ASSERT_FALSE(box.empty());
    const TSize boxSize = PlaceOf(box).Size();  // OK stands in its lower right corner
    Xdotool(Format("mousemove --window %s %d %d sleep 0.2 click 1", box, boxSize.Width - 40,
                   boxSize.Height - 18));
    ASSERT_TRUE(WaitUntil([&] { return BoxWindow().empty(); }));
    Xdotool(PointerTo(Twin, away));
    EXPECT_TRUE(Eventually([&] { return !lit(); }));
  }
}

}  // namespace
