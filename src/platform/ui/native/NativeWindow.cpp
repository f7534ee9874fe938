/*
 * Ties a windowed control to its QWidget. Commands change the widget directly, while an event
 * filter takes Qt's events first and routes input to Pointer or Keyboard, and paint, hint, close
 * and geometry events to the methods here. Swallowed input reaches a stock widget only if a
 * handler calls PassInputOn while ServeInput is still on the stack. The input being served and the
 * map from widgets to windows are shared by all instances, so everything has to run on the GUI
 * thread.
 */
#include "platform/ui/native/NativeWindow.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPainter>
#include <QScopedValueRollback>
#include <QToolTip>

#include <unordered_map>

#include "platform/core/Exception.h"
#include "platform/graphics/QtGraphics.h"
#include "platform/ui/Application.h"
#include "platform/ui/native/Keyboard.h"
#include "platform/ui/native/Pointer.h"
#include "platform/ui/native/QtInput.h"

namespace {

// Lives on the stack of ServeInput. The receiver is a QPointer because a handler may destroy the
// widget before it passes the event on.
struct TInput {
  QPointer<QWidget> Receiver;
  QEvent* Event = nullptr;
  bool PassedOn = false;
};

// The event that is being dispatched; the innermost one, when loops nest.
TInput* currentInput = nullptr;

// Holds the outer widget only; Around gets there from a viewport by climbing to its parent.
std::unordered_map<const QWidget*, TNativeWindow*> windowsByWidget;

// Window systems keep coordinates in 16 bits.
QRect ToWindowGeometry(const TRect& bounds) {
  constexpr int kFarthest = 20000;
  return {
      std::clamp(bounds.Left, -kFarthest, kFarthest), std::clamp(bounds.Top, -kFarthest, kFarthest),
      std::min(bounds.Width(), TBitmap::kMaxSide), std::min(bounds.Height(), TBitmap::kMaxSide)};
}

void CopySurface(QPainter& painter, const TControl& control, TPoint origin) {
  // A surface may differ in size from its control: 100 by 50 in a client area of 80 by 60 with the
  // same corner copies 80 by 50.
  const TRect part = control.GetSurface().GetRect().Intersected(control.GetClientRect());
  if (!part.IsEmpty()) painter.drawImage(ToQt(origin), ToQt(control.GetSurface()), ToQt(part));
}

}  // namespace

// As this is noexcept, an exception that escapes ShowException ends the program.
void Guarded(const std::function<void()>& code) noexcept {
  try {
    code();
  } catch (const std::exception& exception) {
    Application().ShowException(exception);
  } catch (...) {
    Application().ShowException(Exception("Unknown exception"));
  }
}

TNativeWindow::TNativeWindow(TWinControl& control)
    : TNativeWindow(control, std::make_unique<QWidget>()) {
  // The other constructor has finished by now and left the flag at its default of true.
  FStock = false;
}

TNativeWindow::TNativeWindow(TWinControl& control, std::unique_ptr<QWidget> stockWidget)
    : FControl(control), FWidget(stockWidget.release()) {
  windowsByWidget[FWidget] = this;
  Watch(FWidget);
  // Qt sends the mouse events of a scroll area to its viewport, which is a widget of its own.
  if (auto* area = qobject_cast<QAbstractScrollArea*>(FWidget)) Watch(area->viewport());
}

// The widget may be in the middle of one of its own events, so it is only cut loose here.
TNativeWindow::~TNativeWindow() {
  // Searched by value, because Qt may have destroyed the widget along with its parent, and FWidget
  // is null then.
  std::erase_if(windowsByWidget, [this](const auto& entry) { return entry.second == this; });
  if (!FWidget) return;
  // The filter goes before the widget is hidden, so that no event of the hiding or of the time
  // until the deferred deletion reaches the control.
  FWidget->removeEventFilter(this);
  if (auto* area = qobject_cast<QAbstractScrollArea*>(FWidget)) {
    area->viewport()->removeEventFilter(this);
  }
  FWidget->blockSignals(true);
  FWidget->hide();
  FWidget->deleteLater();
}

void TNativeWindow::Watch(QWidget* widget) {
  // Without tracking, Qt reports moves only while a button is down, and hovering would go
  // unnoticed.
  widget->setMouseTracking(true);
  // Keeps a mouse event from being offered to the parent widget, whose filter would serve it a
  // second time.
  widget->setAttribute(Qt::WA_NoMousePropagation);
  widget->installEventFilter(this);
}

TNativeWindow* TNativeWindow::Around(const QWidget* widget) {
  // Tests a top-level widget itself but doesn't climb past it, so a dialog isn't taken for part of
  // its owner.
  for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
    if (const auto found = windowsByWidget.find(widget); found != windowsByWidget.end()) {
      return found->second;
    }
  }
  return nullptr;
}

// Commands

void TNativeWindow::SetParent(const TNativeWindow* parent) {
  // QWidget::setParent hides the widget, so the flags start over.
  FEmbedded = false;
  FShown = false;
  FWidget->setParent(parent ? parent->GetWidget() : nullptr);
  if (parent) FWidget->hide();  // or it would appear with its parent, visible or not
}

void TNativeWindow::SetBounds(const TRect& bounds) {
  // While this is set, ServeRootEvent ignores the move and resize events that the placing causes.
  const QScopedValueRollback placing(FPlacing, true);
  const QRect geometry = ToWindowGeometry(bounds);
  // The fixed size has to change first, or Qt would hold the new geometry to the old one.
  if (!FResizable) FWidget->setFixedSize(geometry.size());
  if (geometry != FWidget->geometry()) FWidget->setGeometry(geometry);
}

void TNativeWindow::SetResizable(bool resizable) {
  const TSizeConstraints& limits = FControl.GetConstraints();
  const QScopedValueRollback placing(FPlacing, true);
  FResizable = resizable;
  // Applying the constraints to an empty size gives the smallest one allowed, and to Qt's largest
  // the greatest. If the window isn't resizable, SetBounds then replaces both with the fixed size.
  FWidget->setMinimumSize(ToWindowGeometry(TRect::At({}, limits.Apply({}))).size());
  FWidget->setMaximumSize(ToQt(limits.Apply({QWIDGETSIZE_MAX, QWIDGETSIZE_MAX})));
  SetBounds(FControl.GetBoundsRect());
}

void TNativeWindow::SetShape(const std::optional<TRegion>& region) {
  if (!region) return FWidget->clearMask();
  // To Qt an empty mask is no mask, so an empty shape is a pixel outside the window.
  FWidget->setMask(region->IsEmpty() ? QRegion(-1, -1, 1, 1) : ToQt(*region));
}

void TNativeWindow::SetShown(bool shown) {
  // Recorded first, because a queued call below applies the latest wish: hiding and showing again
  // within one drag ends up shown.
  FShown = shown;
  // Until its host gives it a parent, showing an embedded widget would open it as a window of its
  // own.
  if (FEmbedded && !FWidget->parentWidget()) return;
  if (shown || FWidget->isWindow() || QApplication::mouseButtons() == Qt::NoButton) {
    return FWidget->setVisible(shown);
  }
  // Qt drops the rest of a drag when the pressed widget is hidden, even for a moment.
  QMetaObject::invokeMethod(
      this, [this] { FWidget->setVisible(FShown); }, Qt::QueuedConnection);
}

void TNativeWindow::ShowCursor(TCursor cursor) {
  // The attribute test lets the first call through even when the cursor equals the initial
  // crDefault.
  if (!Change(FShownCursor, cursor) && FWidget->testAttribute(Qt::WA_SetCursor)) return;
  FWidget->setCursor(ToQt(cursor));
}

void TNativeWindow::Refresh() {
  if (FStock) return;
  // Further calls before the next paint are folded into this one; CopySurfaces clears the flag.
  if (!std::exchange(FRefreshPending, true)) FWidget->update();
}

void TNativeWindow::PassInputOn() {
  TInput* input = currentInput;
  // Only the window that the current event was aimed at may pass it on, and only once.
  if (!FStock || !input || input->PassedOn || Around(input->Receiver) != this) return;
  // Set before sending, since the event comes straight back through the filter and ServeInput
  // knows it by this flag.
  input->PassedOn = true;
  QApplication::sendEvent(input->Receiver, input->Event);
}

// Events

bool TNativeWindow::eventFilter(QObject* receiver, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::KeyPress:
    case QEvent::KeyRelease: return ServeInput(static_cast<QWidget*>(receiver), event);
    case QEvent::Paint:
      // For a plain widget this copy is the whole painting; a stock widget paints itself once the
      // filter answers false.
      if (!FStock) CopySurfaces();
      return false;
    case QEvent::ToolTip:
      Guarded([&] { ShowHint(FromQt(static_cast<QHelpEvent*>(event)->globalPos())); });
      return true;
    case QEvent::Close:
      event->ignore();  // the form decides
      Guarded([this] { ServeClose(); });
      return true;
    case QEvent::Leave:
    case QEvent::Move:
    case QEvent::Resize:
      if (receiver == FWidget && !FControl.GetParent()) Guarded([&] { ServeRootEvent(event); });
      return false;
    default: return false;
  }
}

bool TNativeWindow::ServeInput(QWidget* receiver, QEvent* event) {
  // An event that was passed on comes by again: let it reach its widget, but not that one's
  // parents.
  if (currentInput && currentInput->Event == event && currentInput->PassedOn) {
    // False lets the event into its own widget; true stops it at a parent that Qt offers an
    // unaccepted key to.
    return receiver != currentInput->Receiver;
  }
  TInput input{receiver, event};
  // A handler may run a nested loop that serves other input; the outer event becomes current again
  // afterwards.
  const QScopedValueRollback<TInput*> current(currentInput, &input);
  Guarded([&] {
    if (event->isPointerEvent()) {
      Pointer().Serve(FControl, *static_cast<QMouseEvent*>(event));
    } else {
      Keyboard().Serve(FControl, *static_cast<QKeyEvent*>(event));
    }
  });
  // Qt stops offering a key to parent widgets only when it is both handled and accepted.
  event->accept();
  return true;
}

void TNativeWindow::ServeClose() {
  if (auto* form = dynamic_cast<TForm*>(&FControl)) return form->Close();
  FWidget->hide();
}

// Only a window without a parent control is moved and sized from outside.
void TNativeWindow::ServeRootEvent(const QEvent* event) {
  if (event->type() == QEvent::Leave) return Pointer().Leave();
  // Takes over what the user did to the window, but not our own placing or the geometry of a
  // window that isn't showing.
  if (!FPlacing && FControl.IsShowing()) FControl.SetBoundsRect(FromQt(FWidget->geometry()));
}

void TNativeWindow::CopySurfaces() {
  FRefreshPending = false;
  QPainter painter(FWidget);
  CopySurface(painter, FControl, {});
  for (TControl* control : FControl.GetControls()) {
    // Windowed children are skipped, as they copy their surfaces to widgets of their own.
    if (control->GetVisible() && NearestWindow(control) == &FControl) {
      CopySurface(painter, *control, control->GetBoundsRect().TopLeft());
    }
  }
}

void TNativeWindow::ShowHint(TPoint screenPosition) {
  TControl* control = FControl.ControlAtPos(FControl.ScreenToClient(screenPosition));
  while (control && !control->GetShowHint()) control = control->GetParent();
  if (!control) return QToolTip::hideText();

  TCMHintShow message{control->ScreenToClient(screenPosition), {}, control->GetClientRect()};
  // The nearest control with a text provides it, starting from the one that shows the hint.
  for (const TControl* source = control; source && message.HintStr.empty();
       source = source->GetParent()) {
    message.HintStr = source->GetHint();
  }
  // CursorRect is relative to the control, but Qt wants it relative to the widget: origins of
  // (110, 70) and (100, 50) shift it by (10, 20). This and the widget are fetched before the
  // dispatch, whose handler may destroy the control and this window.
  const TPoint offset = control->GetClientOrigin() - FControl.GetClientOrigin();
  const QPointer<QWidget> widget = FWidget;
  control->Dispatch(message);
  if (message.HintStr.empty()) return QToolTip::hideText();

  // Escaping shows markup in a hint as typed, and the style keeps its line breaks.
  const QString plain = "<p style='white-space:pre'>" + ToQt(message.HintStr).toHtmlEscaped();
  QToolTip::showText(ToQt(screenPosition), plain, widget, ToQt(message.CursorRect.Offset(offset)));
}
