/*
 * Turns Qt's mouse events, key events and cursors into the program's own messages and cursor
 * numbers, and cursor numbers back into Qt shapes. Both kinds of message build their shift state
 * through ShiftStateOf. Cursors outside the fixed table are kept as dynamic properties of the
 * application object, so DefineCursor and ToQt need that object alive, and a cursor has to be
 * defined before ToQt can find it.
 */
#include "platform/ui/native/QtInput.h"

#include <QGuiApplication>

#include <map>

#include "platform/graphics/QtGraphics.h"

namespace {

TKey KeyOf(const QKeyEvent& event) {
  // Qt reports Shift+Tab as a key of its own, Backtab. It maps to vkTab as well, and ssShift in
  // the message tells the two apart.
  static const std::map<int, TKey> named{
      {Qt::Key_Backspace, vkBack},  {Qt::Key_Tab, vkTab},       {Qt::Key_Backtab, vkTab},
      {Qt::Key_Return, vkReturn},   {Qt::Key_Enter, vkReturn},  {Qt::Key_Shift, vkShift},
      {Qt::Key_Control, vkControl}, {Qt::Key_Alt, vkAlt},       {Qt::Key_Escape, vkEscape},
      {Qt::Key_Space, vkSpace},     {Qt::Key_PageUp, vkPageUp}, {Qt::Key_PageDown, vkPageDown},
      {Qt::Key_End, vkEnd},         {Qt::Key_Home, vkHome},     {Qt::Key_Left, vkLeft},
      {Qt::Key_Up, vkUp},           {Qt::Key_Right, vkRight},   {Qt::Key_Down, vkDown},
      {Qt::Key_Insert, vkInsert},   {Qt::Key_Delete, vkDelete}, {Qt::Key_Plus, vkAdd},
      {Qt::Key_Minus, vkSubtract}};

  const int key = event.key();
  // Qt gives letters their upper-case code with or without Shift, so both "a" and "A" arrive here
  // as 'A' and need no table entry.
  if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return static_cast<TKey>(key);
  // Relies on the codes from vkF1 on being consecutive: F5 becomes vkF1 + 4.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return static_cast<TKey>(vkF1 + (key - Qt::Key_F1));
  const auto found = named.find(key);
  return found == named.end() ? vkOther : found->second;
}

TMouseAction ActionOf(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress: return TMouseAction::Down;
    case QEvent::MouseButtonDblClick: return TMouseAction::DoubleClick;
    case QEvent::MouseButtonRelease: return TMouseAction::Up;
    default: return TMouseAction::Move;
  }
}

// The application object keeps the program's own cursors, since their pictures must not outlive it.
QByteArray PropertyOf(TCursor cursor) { return "cursor" + QByteArray::number(cursor); }

}  // namespace

TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
  TShiftState shift;
  shift.Set(ssShift, modifiers.testFlag(Qt::ShiftModifier));
  shift.Set(ssCtrl, modifiers.testFlag(Qt::ControlModifier));
  shift.Set(ssAlt, modifiers.testFlag(Qt::AltModifier));
  shift.Set(ssLeft, buttons.testFlag(Qt::LeftButton));
  shift.Set(ssRight, buttons.testFlag(Qt::RightButton));
  shift.Set(ssMiddle, buttons.testFlag(Qt::MiddleButton));
  return shift;
}

std::optional<TWMMouse> MessageOf(const QMouseEvent& event) {
  // Alt is masked out, so a mouse message doesn't carry ssAlt. On a release, Qt has already
  // dropped the released button from buttons(), so only Button below names it.
  TWMMouse message{.Action = ActionOf(event.type()),
                   .Position = FromQt(event.globalPosition().toPoint()),
                   .Keys = ShiftStateOf(event.modifiers() & ~Qt::AltModifier, event.buttons())};
  switch (event.button()) {
    // A plain move has no button. Like the left button, it leaves Button at its initial value.
    case Qt::NoButton:
    case Qt::LeftButton: break;
    case Qt::RightButton: message.Button = mbRight; break;
    case Qt::MiddleButton: message.Button = mbMiddle; break;
    default: return std::nullopt;
  }
  return message;
}

TWMKey MessageOf(const QKeyEvent& event) {
  // An event of another type than KeyPress counts as the key going up.
  return {.Down = event.type() == QEvent::KeyPress,
          .Key = KeyOf(event),
          .Shift = ShiftStateOf(event.modifiers(), Qt::NoButton)};
}

QCursor ToQt(TCursor cursor) {
  switch (cursor) {
    case crCross: return Qt::CrossCursor;
    case crSizeNESW: return Qt::SizeBDiagCursor;
    case crSizeNS: return Qt::SizeVerCursor;
    case crSizeNWSE: return Qt::SizeFDiagCursor;
    case crSizeWE: return Qt::SizeHorCursor;
    case crHourGlass: return Qt::WaitCursor;
    case crDrag: return Qt::DragMoveCursor;
    case crMultiDrag: return Qt::DragCopyCursor;
    case crNoDrop: return Qt::ForbiddenCursor;
    case crHSplit: return Qt::SplitHCursor;
    case crVSplit: return Qt::SplitVCursor;
    case crHandPoint: return Qt::PointingHandCursor;
    // The cases above answer first, so a shape defined under one of their numbers isn't looked up.
    default: return qApp->property(PropertyOf(cursor)).value<QCursor>();  // an arrow, if undefined
  }
}

void DefineCursor(TCursor cursor, const QCursor& shape) {
  qApp->setProperty(PropertyOf(cursor), shape);
}
