// The one QWidget behind a windowed control. Commands come down through its operations, and its
// events go up as messages. A stock control hands it a widget of Qt's; any other gets a plain one
// that copies the control's surface to the screen.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

#include "platform/ui/WinControl.h"

class TNativeWindow : public QObject {
 public:
  explicit TNativeWindow(TWinControl& control);
  // Input to the widget, and to its viewport if it scrolls, is dispatched to the control first, and
  // reaches the widget only when the handlers pass it on.
  TNativeWindow(TWinControl& control, std::unique_ptr<QWidget> stockWidget);
  ~TNativeWindow() override;

  // The window that holds the widget.
  static TNativeWindow* Around(const QWidget* widget);
  static TNativeWindow* Of(const TWinControl& control) { return control.FWindow.get(); }

  TWinControl& GetControl() const { return FControl; }
  QWidget* GetWidget() const { return FWidget; }
  bool IsStock() const { return FStock; }

  // Whether a Qt host has taken the widget, and so shows and sizes it.
  bool IsEmbedded() const { return FEmbedded; }
  void Embed() { FEmbedded = true; }

  void SetParent(const TNativeWindow* parent);
  void SetBounds(const TRect& bounds);
  void SetShape(const std::optional<TRegion>& region);
  void SetShown(bool shown);
  void SetResizable(bool resizable);
  void ShowCursor(TCursor cursor);
  // Has the control's surface copied to the screen soon.
  void Refresh();
  // Hands the input that is being dispatched to the stock widget.
  void PassInputOn();

 private:
  bool eventFilter(QObject* receiver, QEvent* event) override;
  void Watch(QWidget* widget);
  bool ServeInput(QWidget* receiver, QEvent* event);
  void ServeClose();
  void ServeRootEvent(const QEvent* event);
  void CopySurfaces();
  void ShowHint(TPoint screenPosition);

  TWinControl& FControl;
  QPointer<QWidget> FWidget;
  bool FStock = true;
  bool FEmbedded = false;
  bool FResizable = true;
  bool FShown = false;
  bool FPlacing = false;
  bool FRefreshPending = false;
  TCursor FShownCursor = crDefault;
};

// Runs code that Qt has called into. An exception is shown to the user instead of unwinding
// through Qt. Every slot and event handler that can reach a host's code goes through this.
void Guarded(const std::function<void()>& code) noexcept;
