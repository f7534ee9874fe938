// Qt's input events and cursors in our own terms.
#pragma once

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>

#include <optional>

#include "platform/ui/Messages.h"

TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);
// With its position on the screen. None for the buttons that we don't know.
std::optional<TWMMouse> MessageOf(const QMouseEvent& event);
TWMKey MessageOf(const QKeyEvent& event);

QCursor ToQt(TCursor cursor);
void DefineCursor(TCursor cursor, const QCursor& shape);
