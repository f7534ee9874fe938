// A control with a window of its own: it can hold other controls, take the focus and have a shape.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/ui/Control.h"

class QWidget;
class TNativeWindow;

struct TCreateParams {
  // The picture is wiped before each paint, and InvalidateRect of the parent reaches it.
  bool Transparent = false;
};

using TKeyEvent = std::function<void(TObject* sender, TKey& key, TShiftState shift)>;
using TKeyPressEvent = std::function<void(TObject* sender, char32_t& character)>;

class TWinControl : public TControl {
 public:
  explicit TWinControl(TComponent* owner);
  ~TWinControl() override;

  // Offers the tab, docking, focus and key properties and events.
  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }

  // From back to front.
  const std::vector<TControl*>& GetControls() const { return FControls; }
  // The frontmost visible control, at any depth, that takes input at this client point; else this.
  TControl* ControlAtPos(TPoint point);
  TWinControl* GetRoot();
  void Realign();
  bool GetAlignDisabled() const { return FAligning || IsLoading(); }

  // The window comes into being when the control first shows, or when it is asked for.
  bool HandleAllocated() const { return FWindow != nullptr; }
  void HandleNeeded();
  bool IsShowing() const override;
  TPoint GetClientOrigin() const override;

  // Cuts both the picture and the input; none gives the whole rectangle back. Never repaints, and
  // costs nothing when the shape stays.
  const std::optional<TRegion>& GetWindowRegion() const { return FRegion; }
  void SetWindowRegion(std::optional<TRegion> region);

  // Invalidates the control, and the transparent windows over that part of it.
  void InvalidateRect(const TRect& rect);
  // Paints the control and all below it at once.
  void RedrawAll();
  // While off, the screen keeps the old picture.
  void SetRedraw(bool on);

  bool CanFocus() const;
  bool Focused() const;
  void SetFocus();  // does nothing when the control cannot have it
  bool GetTabStop() const { return FTabStop; }
  void SetTabStop(bool stop) { FTabStop = stop; }
  int GetTabOrder() const { return FTabOrder; }
  void SetTabOrder(int order) { FTabOrder = order; }

  // The move loop: the window follows the mouse until the left button is up, and then gets
  // WMExitSizeMove. Other events are served meanwhile, so the control may be gone on return.
  void DragWindow();

  using TControl::Dispatch;
  void Dispatch(TWMKey& message) { message.Down ? WMKeyDown(message) : WMKeyUp(message); }
  void Dispatch(TWMChar& message) { WMChar(message); }
  void Dispatch(TCMWantSpecialKey& message) { CMWantSpecialKey(message); }

  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;
  TKeyPressEvent OnKeyPress;

  // Stored and streamed only.
  bool DockSite = false;
  bool UseDockManager = false;
  TDragDropEvent OnDockDrop;
  TDragOverEvent OnDockOver;
  TNotifyEvent OnGetSiteInfo;
  TNotifyEvent OnUnDock;

 protected:
  virtual void CreateParams([[maybe_unused]] TCreateParams& params) {}
  // Asks CreateParams again, for a control whose answer has changed.
  void RenewParams();
  // Runs when the window has been created, before its first size message.
  virtual void CreateWnd() {}
  // The part of the client area that aligned controls fill.
  virtual TRect GetAlignRect() const { return GetClientRect(); }

  virtual void WMKeyDown(TWMKey& message);
  virtual void WMKeyUp(TWMKey& message);
  virtual void WMChar(TWMChar& message);
  virtual void CMWantSpecialKey([[maybe_unused]] TCMWantSpecialKey& message) {}
  // Offered to each control of a form when the focused one did not want Enter or Escape.
  virtual bool CMDialogKey([[maybe_unused]] TKey key) { return false; }
  void WMSize() override;
  void WMEraseBkgnd() override;  // fills with Color, unless the window is transparent
  void CMEnter() override;
  void CMExit() override;
  void CMVisibleChanged() override;
  void CMEnabledChanged() override;  // disables the window: input then goes to the parent

  virtual void KeyDown(TKey& key, TShiftState shift);
  virtual void KeyUp(TKey& key, TShiftState shift);
  virtual void KeyPress(char32_t& character);

  bool InsertChild(TComponent* child) override;
  std::vector<TComponent*> GetChildren() const override;

  // For the platform's stock controls, whose windows are Qt's own widgets.
  virtual std::unique_ptr<TNativeWindow> CreateNativeWindow();
  TNativeWindow* GetNativeWindow() const { return FWindow.get(); }

 private:
  friend class TControl;
  friend class TKeyboard;
  friend class TNativeWindow;
  friend QWidget* WidgetOf(TWinControl& control);

  void Settle() override;
  void DefaultHandler() override;
  void BoundsChanged(bool moved, bool resized) override;
  void ParentChanged() override;
  void PassOnInherited() override;
  void PictureChanged() override;
  bool StartsFromBlank() const override { return FParams.Transparent; }
  bool AcceptsInput() const override { return FWindowEnabled; }
  void PaintWaiting() override;
  void Compose(TCanvas* canvas, TPoint origin) override;
  // Whether the control shows when it has no parent.
  virtual bool StandsAlone() const;

  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);
  void RaiseControl(TControl* control);
  void UpdateShowing();
  void AlignControls();
  void InvalidateAll();
  void AttachWindow();
  void StackWindows();
  void SchedulePaint();
  // Safe to walk while the host's handlers add and destroy controls.
  std::vector<TWeak<TControl>> WatchControls() const;

  std::vector<TControl*> FControls;
  std::unique_ptr<TNativeWindow> FWindow;
  TCreateParams FParams;
  std::optional<TRegion> FRegion;
  bool FWindowEnabled = true;
  bool FAligning = false;
  bool FPaintScheduled = false;
  bool FTabStop = false;
  int FTabOrder = -1;
};

// The base of windowed controls that paint themselves.
class TCustomControl : public TWinControl {
 public:
  using TWinControl::TWinControl;
};

// The control itself when it is windowed, else its parent.
TWinControl* NearestWindow(TControl* control);
