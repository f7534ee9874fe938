/*
 * Turns calls such as ClickMouse into Qt events. Mouse events go through Spot, which fixes the
 * window and screen position up front and hands them to qt_handleMouseEvent; keys go through QTest
 * to the focused window. Clicks and drags are played step by step from timers while the
 * application's loop runs. The held buttons and the event time are shared by all spots, so a press
 * in one call and a release in a later one belong together.
 */
#include "support/UserInput.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <map>

#include "platform/graphics/QtGraphics.h"
#include "platform/ui/native/NativeWindow.h"

namespace {

Qt::KeyboardModifiers ModifiersOf(TShiftState keys) {
  Qt::KeyboardModifiers modifiers;
  modifiers.setFlag(Qt::ShiftModifier, keys.Contains(ssShift));
  modifiers.setFlag(Qt::ControlModifier, keys.Contains(ssCtrl));
  return modifiers.setFlag(Qt::AltModifier, keys.Contains(ssAlt));
}

Qt::Key QtKeyOf(TKey key) {
  static const std::map<TKey, Qt::Key> named{
      {vkBack, Qt::Key_Backspace}, {vkTab, Qt::Key_Tab},         {vkReturn, Qt::Key_Return},
      {vkShift, Qt::Key_Shift},    {vkControl, Qt::Key_Control}, {vkAlt, Qt::Key_Alt},
      {vkEscape, Qt::Key_Escape},  {vkPageUp, Qt::Key_PageUp},   {vkPageDown, Qt::Key_PageDown},
      {vkEnd, Qt::Key_End},        {vkHome, Qt::Key_Home},       {vkLeft, Qt::Key_Left},
      {vkUp, Qt::Key_Up},          {vkRight, Qt::Key_Right},     {vkDown, Qt::Key_Down},
      {vkInsert, Qt::Key_Insert},  {vkDelete, Qt::Key_Delete},   {vkAdd, Qt::Key_Plus},
      {vkSubtract, Qt::Key_Minus}};
  // Relies on the function keys being consecutive on both sides: vkF3 is vkF1 + 2 and becomes
  // Key_F1 + 2.
  if (key >= vkF1 && key <= vkF12) return static_cast<Qt::Key>(Qt::Key_F1 + (key - vkF1));
  // Qt's codes for letters and digits are their uppercase ASCII codes, so a key outside the table
  // goes through by value.
  return named.contains(key) ? named.at(key) : static_cast<Qt::Key>(key);
}

// A place on the screen, which stays put when the control moves or dies.
class Spot {
 public:
  Spot(TControl& control, TPoint point, TShiftState keys)
      : FWindow(WindowOf(control)), FPosition(ToQt(control.ClientToScreen(point))), FKeys(keys) {}

  void Move() const { Send(QEvent::MouseMove, Qt::NoButton); }
  void Release(TMouseButton button) const { Send(QEvent::MouseButtonRelease, kButtons[button]); }
  // Adds no gap, so the event time is 1 ms past that of the release before it and Qt can take the
  // pair for a double click.
  void PressAgain(TMouseButton button) const { Send(QEvent::MouseButtonPress, kButtons[button]); }
  void Press(TMouseButton button) const {
    FTime += 10'000;  // too late to make a double click
    PressAgain(button);
  }

 private:
  static constexpr Qt::MouseButton kButtons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};

  static QWindow* WindowOf(TControl& control) {
    if (!control.IsShowing()) throw std::logic_error("The control is not showing");
    Application().ProcessMessages();
    return TNativeWindow::Of(*NearestWindow(&control))->GetWidget()->window()->windowHandle();
  }

  void Send(QEvent::Type type, Qt::MouseButton button) const {
    // Qt expects the buttons held after the event, so a press adds its button before sending and a
    // release removes it. A move leaves them alone and thereby reports a drag.
    if (button != Qt::NoButton) FHeld.setFlag(button, type == QEvent::MouseButtonPress);
    // An earlier step may have destroyed the window, which makes the QPointer null. The held
    // buttons are updated first, so that a release still counts and no button stays down for the
    // next gesture.
    if (!FWindow) return;
    qt_handleMouseEvent(FWindow, FWindow->mapFromGlobal(FPosition), FPosition, FHeld, button, type,
                        ModifiersOf(FKeys), ++FTime);
  }

  static inline Qt::MouseButtons FHeld;
  static inline int FTime = 0;
  QPointer<QWindow> FWindow;
  QPoint FPosition;
  TShiftState FKeys;
};

// A timer plays the steps, so that they go on inside any loop that one of them enters.
void Play(const std::vector<std::function<void()>>& steps) {
  std::size_t next = 0;
  // Timers bound to this object don't fire after it is destroyed, so none can reach the locals
  // once they are gone.
  QObject context;
  std::function<void()> playNext = [&] {
    const std::function<void()>& step = steps[next++];
    // The next step is scheduled before this one runs, because this one may enter a loop that only
    // a later step ends: a press can start a move loop that waits for the release.
    if (next < steps.size()) QTimer::singleShot(1, &context, playNext);
    step();
  };
  QTimer::singleShot(0, &context, playNext);
  Application().RunWhile([&] { return next < steps.size(); });
  Application().ProcessMessages();
}

QWindow* KeyWindow() {
  Application().ProcessMessages();
  if (!QApplication::focusWindow()) throw std::logic_error("No window is active");
  return QApplication::focusWindow();
}

QAction* FindAction(const QMenu& menu, const QString& caption) {
  for (QAction* action : menu.actions()) {
    // This also passes over the whole submenu of a disabled item.
    if (!action->isEnabled()) continue;
    if (!action->menu() && action->text() == caption) return action;
    if (QAction* inner = action->menu() ? FindAction(*action->menu(), caption) : nullptr) {
      return inner;
    }
  }
  return nullptr;
}

QMenu* OpenMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

}  // namespace

void MoveMouse(TControl& control, TPoint point, TShiftState keys) {
  Spot(control, point, keys).Move();
  Application().ProcessMessages();
}

void PressMouse(TControl& control, TPoint point, TMouseButton button, TShiftState keys) {
  const Spot spot(control, point, keys);
  spot.Move();
  spot.Press(button);
  Application().ProcessMessages();
}

void ReleaseMouse(TControl& control, TPoint point, TMouseButton button, TShiftState keys) {
  const Spot spot(control, point, keys);
  spot.Move();
  spot.Release(button);
  Application().ProcessMessages();
}

void ClickMouse(TControl& control, TPoint point, TMouseButton button, TShiftState keys) {
  const Spot spot(control, point, keys);
  Play({[&] { spot.Move(); }, [&] { spot.Press(button); }, [&] { spot.Release(button); }});
}

void DoubleClickMouse(TControl& control, TPoint point) {
  const Spot spot(control, point, {});
  const auto release = [&] { spot.Release(mbLeft); };
  Play({[&] { spot.Move(); }, [&] { spot.Press(mbLeft); }, release,
        [&] { spot.PressAgain(mbLeft); }, release});
}

void DragMouse(TControl& control, TPoint from, TPoint to, TShiftState keys) {
  const Spot start(control, from, keys);
  // Gives the drag a stop on its way: from {10, 10} to {30, 50} it is {20, 30}.
  const Spot halfway(control, {(from.X + to.X) / 2, (from.Y + to.Y) / 2}, keys);
  const Spot end(control, to, keys);
  Play({[&] { start.Move(); }, [&] { start.Press(mbLeft); }, [&] { halfway.Move(); },
        [&] { end.Move(); }, [&] { end.Release(mbLeft); }});
}

void PressKey(TKey key, TShiftState keys) {
  QTest::keyClick(KeyWindow(), QtKeyOf(key), ModifiersOf(keys));
  Application().ProcessMessages();
}

void TypeText(std::string_view text) {
  for (const QChar character : ToQt(text)) {
    // The key is that of the uppercase character while the text keeps its case: "a" goes out as
    // Key_A with the text "a" and no Shift.
    const auto key = static_cast<Qt::Key>(character.toUpper().unicode());
    // The window is looked up for each character, so the rest of the text follows the focus if a
    // character moves it elsewhere.
    QTest::sendKeyEvent(QTest::Click, KeyWindow(), key, character, Qt::NoModifier);
  }
  Application().ProcessMessages();
}

TStringList OpenMenuCaptions() {
  TStringList captions;
  if (!OpenMenu()) return captions;
  for (const QAction* action : OpenMenu()->actions()) {
    captions.push_back(action->isSeparator() ? "-" : FromQt(action->text()));
  }
  return captions;
}

bool ChooseMenuItem(std::string_view caption) {
  QMenu* menu = OpenMenu();
  if (!menu) return false;
  QAction* action = FindAction(*menu, ToQt(caption));
  if (action) action->trigger();
  // Closed even when no item was found, so that a failed choice leaves no popup behind.
  menu->close();
  Application().ProcessMessages();
  Application().ProcessMessages();
  return action != nullptr;
}
