/*
 * A line edit that reports its end once: Enter or a lost focus keeps the text, Escape cancels.
 */
#include "platform/widgets/tree/LabelEditor.h"

#include <QKeyEvent>

#include <utility>

TLabelEditor::TLabelEditor(QWidget* parent, const QString& label,
                           std::function<void(bool cancel)> end)
    : QLineEdit(label, parent), FLabel(text()), FEnd(std::move(end)) {
  setAttribute(Qt::WA_NoMousePropagation);
  selectAll();
}

void TLabelEditor::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: End(false); break;
    case Qt::Key_Escape: End(true); break;
    default: QLineEdit::keyPressEvent(event);
  }
  event->accept();  // no key gets through to the tree
}

void TLabelEditor::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // A popup, such as the editor's own context menu, takes the focus only for a while.
  if (event->reason() != Qt::PopupFocusReason) End(false);
}

void TLabelEditor::End(bool cancel) {
  if (!FEnd) return;
  // Emptying FEnd makes the first ending win: a loss of focus after Escape no longer counts.
  const auto call = [this, end = std::exchange(FEnd, nullptr), cancel] {
    if (!isHidden()) end(cancel);
  };
  QMetaObject::invokeMethod(this, call, Qt::QueuedConnection);
}
