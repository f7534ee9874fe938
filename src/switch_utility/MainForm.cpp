#include "switch_utility/MainForm.h"

#include "controls/DrawingHelpers.h"
#include "platform/ui/Application.h"
#include "platform/ui/Screen.h"
#include "platform/ui/model/Publish.h"

namespace {

constexpr std::int16_t kProductFamily = 0x0000;
constexpr auto kMaskTolerance = static_cast<TColor>(0x101010);
constexpr char kOfferToEnable[] = "Enable Surgefeed Feature";
constexpr char kOfferToDisable[] = "Disable Surgefeed Feature";

// Holds a flag up until the end of the scope, however that is left.
class TRaisedFlag {
 public:
  explicit TRaisedFlag(bool& flag) : FFlag(flag) { FFlag = true; }
  ~TRaisedFlag() { FFlag = false; }

 private:
  bool& FFlag;
};

}  // namespace

TFormMainForm::TFormMainForm(TComponent* owner, THidBus& bus) : TForm(owner), FBus(bus) {
  ReadFormResource(*this, "MainForm");
  LoadSkin();
  SetCaption("Zentrac Surgefeed Enable Utility");
  SetDeviceStatus("Zentrac Connected");  // until the first poll, a second from now
  MainButton->SetEnabled(false);
}

const TClassInfo& TFormMainForm::Class() {
  using T = TFormMainForm;
  static const TClassInfo info = Publish<T>("TFormMainForm", TForm::Class())
                                     .Member("LabelTitleBar", &T::LabelTitleBar)
                                     .Member("LabelSurgefeedStatus", &T::LabelSurgefeedStatus)
                                     .Member("LabelDeviceStatus", &T::LabelDeviceStatus)
                                     .Member("MainButton", &T::MainButton)
                                     .Member("BmpButton", &T::BmpButton)
                                     .Member("Timer1", &T::Timer1)
                                     .Member("TimerLightBar", &T::TimerLightBar)
                                     .Member("TimerWindow", &T::TimerWindow)
                                     .Handler("Timer1Timer", &T::Timer1Timer)
                                     .Handler("Button1Click", &T::Button1Click)
                                     .Handler("TimerLightBarTimer", &T::TimerLightBarTimer)
                                     .Handler("FormPaint", &T::FormPaint)
                                     .Handler("TimerWindowTimer", &T::TimerWindowTimer)
                                     .Handler("BmpButtonClick", &T::BmpButtonClick);
  return info;
}

// The controller

// A poll may open a message box, and timers go on firing while that is open.
void TFormMainForm::Timer1Timer(TObject* /*sender*/) {
  if (FPolling || FDroppingClicks) return;
  const TRaisedFlag polling(FPolling);
  const AnsiString offer = MainButton->GetCaption();
  Poll();
  DropClicksIfWithdrawn(offer);
}

void TFormMainForm::Poll() {
  if (FController.Update() != drOk) return Reconnect();
  if (HasLockRecord()) return ShowLockedOut();
  MainButton->SetEnabled(true);
  ShowConnected();
}

// The button stays enabled or disabled as it was, until a poll succeeds.
void TFormMainForm::Reconnect() {
  FController.Disconnect();
  const std::vector<HidDeviceEntry> devices = EnumerateHidDevices(kProductFamily, FBus);
  if (devices.empty()) return ShowUnavailable("Zentrac Not Connected");
  Connect(devices.front().Path);
}

// Without the vehicle's power a controller opens, but doesn't tell its configuration.
void TFormMainForm::Connect(const AnsiString& path) {
  DeviceResult result = FController.Connect(path);
  if (result != drOk || !FController.IsConfigured()) result = FController.Connect(path);

  if (result != drOk) return SetDeviceStatus("Error Opening Device 0");
  if (!FController.IsConfigured()) return ShowUnavailable("No Power to Zentrac");
  ShowConnected();
}

// A disabled gradient button still reports its clicks.
void TFormMainForm::Button1Click(TObject* /*sender*/) {
  if (!MainButton->GetEnabled() || FDroppingClicks) return;
  const AnsiString offer = MainButton->GetCaption();
  Screen().SetCursor(crHourGlass);
  SwitchFeature(offer == kOfferToEnable);
  Screen().SetCursor(crArrow);
  DropClicksIfWithdrawn(offer);
}

// The window is frozen while the controller answers, which can take seconds. Clicks from that time
// were aimed at the old caption, and under a new one they would do the opposite.
void TFormMainForm::DropClicksIfWithdrawn(const AnsiString& offer) {
  if (MainButton->GetCaption() == offer) return;
  const TRaisedFlag dropping(FDroppingClicks);
  Application().ProcessMessages();
}

void TFormMainForm::SwitchFeature(bool on) {
  if (!IsControllerReady()) {
    Application().MessageBox("No Zentrac Connected", "Error");
  } else if (HasLockRecord()) {
    ShowLockedOut();  // the button was still enabled from the controller before this one
  } else if (FController.SetSurgefeed(on) == drOk) {
    ShowFeature(FController.IsSurgefeedEnabled());
  }
}

void TFormMainForm::TimerLightBarTimer(TObject* /*sender*/) {
  if (IsControllerReady()) StepLightBar(FLightBar.Step());
}

void TFormMainForm::StepLightBar(int level) {
  if (level >= 0 && level <= TLightBarSweep::kTop) FController.SetLightBar(level);
}

bool TFormMainForm::IsControllerReady() const {
  return FController.IsOpen() && FController.IsConfigured();
}

bool TFormMainForm::HasLockRecord() const { return FController.GetLockRecord().IsPresent(); }

// The texts

void TFormMainForm::SetDeviceStatus(const AnsiString& text) { LabelDeviceStatus->SetCaption(text); }

void TFormMainForm::ShowConnected() {
  SetDeviceStatus("Zentrac Connected");
  ShowFeature(FController.IsSurgefeedEnabled());
}

void TFormMainForm::ShowUnavailable(const AnsiString& reason) {
  SetDeviceStatus(reason);
  MainButton->SetCaption(kOfferToEnable);
  LabelSurgefeedStatus->SetCaption({});
}

// With a lock record the feature shows as off, whatever the controller's settings say.
void TFormMainForm::ShowLockedOut() {
  ShowFeature(false);
  MainButton->SetEnabled(false);
}

void TFormMainForm::ShowFeature(bool on) {
  LabelSurgefeedStatus->SetCaption(on ? "Surgefeed Feature Enabled" : "Surgefeed Feature Disabled");
  MainButton->SetCaption(on ? kOfferToDisable : kOfferToEnable);
}

// The window

void TFormMainForm::Loaded() {
  TForm::Loaded();
  FMask.LoadFromResourceName("MASK");
  UpdateRects();
  ApplyShape();
}

void TFormMainForm::LoadSkin() { FSkin.LoadFromResourceName("MASKIMAGE"); }

void TFormMainForm::UpdateRects() {
  const TRect window = GetBoundsRect();
  const TPoint origin = GetClientOrigin();
  FClientArea = TRect::At(origin - window.TopLeft(), GetClientSize());
  FCaptionStrip = {window.Left, window.Top, window.Right, origin.Y};
}

void TFormMainForm::ApplyShape() {
  FShapedSize = GetClientSize();
  SetWindowRegion(FRegionRemoved ? std::nullopt : BitmapToRegion(&FMask, clBlack, kMaskTolerance));
}

void TFormMainForm::FormPaint(TObject* /*sender*/) {
  try {
    if (GetClientSize() != FShapedSize) {
      LoadSkin();
      UpdateRects();
      ApplyShape();
    }
    GetCanvas()->Draw({}, FSkin);
  } catch (const std::exception&) {
    ShowMessage("Paint Exception");
  }
}

// The buttons are windows of their own, so this is asked only for the labels and the skin.
void TFormMainForm::WMNCHitTest(TWMNCHitTest& message) {
  const TPoint point = ScreenToClient(message.Position);
  if (!PointInRect(point.X, point.Y, FClientArea)) return TForm::WMNCHitTest(message);
  message.Result = HTCAPTION;
}

void TFormMainForm::WMMove() {
  TForm::WMMove();
  UpdateRects();
}

void TFormMainForm::WMEnterMenuLoop() {
  FInMenu = true;
  TForm::WMEnterMenuLoop();
}

void TFormMainForm::WMExitMenuLoop() {
  FInMenu = false;
  TForm::WMExitMenuLoop();
}

// Shows the whole rectangle while the mouse is over the caption strip, and until a menu opened from
// there has closed. The form file leaves this timer switched off.
void TFormMainForm::TimerWindowTimer(TObject* /*sender*/) {
  try {
    const TPoint mouse = Screen().GetCursorPos();
    const bool removed =
        PointInRect(mouse.X, mouse.Y, FCaptionStrip) || (FRegionRemoved && FInMenu);
    if (!Change(FRegionRemoved, removed)) return;
    ApplyShape();
    Invalidate();
  } catch (const std::exception&) {
    // The shape is not worth a message box five times a second.
  }
}

void TFormMainForm::BmpButtonClick(TObject* /*sender*/) { Close(); }
