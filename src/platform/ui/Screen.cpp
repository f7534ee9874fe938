/*
 * Answers questions about the desktop and input from Qt and the shared pointer state, and keeps
 * one program-wide cursor above those of the controls.
 */
#include "platform/ui/Screen.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include "platform/graphics/QtGraphics.h"
#include "platform/ui/native/Pointer.h"
#include "platform/ui/native/QtInput.h"

TScreen& Screen() {
  static TScreen screen;
  return screen;
}

TRect TScreen::GetDesktopRect() const {
  return FromQt(QGuiApplication::primaryScreen()->geometry());
}

TRect TScreen::GetWorkArea() const {
  return FromQt(QGuiApplication::primaryScreen()->availableGeometry());
}

// A handler must see the position of the event that it is serving, not a later one.
TPoint TScreen::GetCursorPos() const {
  // Before a position has been recorded, the live cursor position serves instead.
  const std::optional<TPoint> seen = Pointer().GetPosition();
  return seen ? *seen : FromQt(QCursor::pos());
}

TShiftState TScreen::GetShiftState() const { return Pointer().GetShiftState(); }

void TScreen::SetCursor(TCursor cursor) {
  const TCursor before = std::exchange(FCursor, cursor);
  if (before == cursor) return;
  // Qt stacks override cursors, so at most one entry is kept here. Going from crDefault to A, to B
  // and back to crDefault sets, changes and then restores it.
  if (before == crDefault) {
    QGuiApplication::setOverrideCursor(ToQt(cursor));
  } else if (cursor == crDefault) {
    QGuiApplication::restoreOverrideCursor();
  } else {
    QGuiApplication::changeOverrideCursor(ToQt(cursor));
  }
}

void TScreen::LoadCursor(TCursor cursor, std::string_view name, TPoint hotSpot) {
  const QPixmap picture(":/cursors/" + ToQt(name) + ".png");
  DefineCursor(cursor, picture.isNull() ? QCursor() : QCursor(picture, hotSpot.X, hotSpot.Y));
}
