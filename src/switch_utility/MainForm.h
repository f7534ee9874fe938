// The utility's one window. It keeps a controller connected, shows its state, and has the button
// that switches Surgefeed. It has no frame: a mask gives it its shape, and it is dragged by its
// face.
#pragma once

#include "controller_link/Zentrac3Usb.h"
#include "controller_link/transport/HidEnumeration.h"
#include "controls/KVBmpButton.h"
#include "controls/KVGradButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/Timer.h"
#include "platform/widgets/Label.h"
#include "switch_utility/LightBarSweep.h"

class TFormMainForm : public TForm {
 public:
  // The bus must outlive the form.
  explicit TFormMainForm(TComponent* owner, THidBus& bus = GetUsbBus());

  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }

  // What the form file creates, and the handlers that it names.
  TLabel* LabelTitleBar = nullptr;
  TLabel* LabelSurgefeedStatus = nullptr;
  TLabel* LabelDeviceStatus = nullptr;
  TKVGradButton* MainButton = nullptr;
  TKVBmpButton* BmpButton = nullptr;
  TTimer* Timer1 = nullptr;
  TTimer* TimerLightBar = nullptr;
  TTimer* TimerWindow = nullptr;

  void Timer1Timer(TObject* sender);
  void Button1Click(TObject* sender);
  void TimerLightBarTimer(TObject* sender);
  void FormPaint(TObject* sender);
  void TimerWindowTimer(TObject* sender);
  void BmpButtonClick(TObject* sender);

 protected:
  void Loaded() override;
  void WMNCHitTest(TWMNCHitTest& message) override;
  void WMMove() override;
  void WMEnterMenuLoop() override;
  void WMExitMenuLoop() override;

 private:
  void Poll();
  void Reconnect();
  void Connect(const AnsiString& path);
  void DropClicksIfWithdrawn(const AnsiString& offer);
  void SwitchFeature(bool on);
  void StepLightBar(int level);
  bool IsControllerReady() const;
  bool HasLockRecord() const;

  void SetDeviceStatus(const AnsiString& text);
  void ShowConnected();
  void ShowUnavailable(const AnsiString& reason);
  void ShowLockedOut();
  void ShowFeature(bool on);

  void LoadSkin();
  void UpdateRects();
  void ApplyShape();

  THidBus& FBus;
  Zentrac3Usb FController{FBus};
  bool FPolling = false;
  bool FDroppingClicks = false;
  TLightBarSweep FLightBar;

  TBitmap FMask;
  TBitmap FSkin;
  TSize FShapedSize;    // the client size when the shape was last applied
  TRect FClientArea;    // in the window's coordinates
  TRect FCaptionStrip;  // on the screen; it has no height as long as the window has no frame
  bool FRegionRemoved = false;
  bool FInMenu = false;
};

// Null unless the utility is running.
inline TWeak<TFormMainForm> FormMainForm;
