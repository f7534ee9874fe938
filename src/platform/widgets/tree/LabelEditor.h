// The line in which an item's label is edited.
#pragma once

#include <QLineEdit>

#include <functional>

class TLabelEditor final : public QLineEdit {
 public:
  // `end` is called from the message loop, since what it does may delete the editor.
  TLabelEditor(QWidget* parent, const QString& label, std::function<void(bool cancel)> end);

  bool HasChanged() const { return text() != FLabel; }

 private:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void End(bool cancel);

  QString FLabel;
  std::function<void(bool cancel)> FEnd;
};
