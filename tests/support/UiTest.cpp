/*
 * Lets tests serve the application's events while they wait, and replaces its message boxes with a
 * handler that records each box and answers it from a queue. The destructor puts the previous
 * handler back and fails the test for boxes not taken.
 */
#include "support/UiTest.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <QWidget>

#include "platform/ui/Screen.h"

bool WaitUntil(const std::function<bool()>& condition) {
  const QDeadlineTimer deadline(std::chrono::seconds(30));
  QTimer waker;
  // Ticks every 10 ms wake the event loop, so the condition and the deadline get checked even when
  // nothing else happens.
  waker.start(10);
  bool held = false;
  Application().RunWhile([&] {
    held = held || condition();
    return !held && !deadline.hasExpired();
  });
  return held;
}

MessageBoxes::MessageBoxes() {
  FPrevious = std::exchange(Application().OnMessageBox, [this](const TMessageBox& box) {
    FShown.push_back(box);
    if (Answers.empty()) return box.Buttons.back();
    const TModalResult answer = Answers.front();
    Answers.pop_front();
    return answer;
  });
}

MessageBoxes::~MessageBoxes() {
  Application().OnMessageBox = FPrevious;
  for (const TMessageBox& box : FShown) ADD_FAILURE() << "Unexpected message box: " << box.Text;
}

std::vector<TMessageBox> MessageBoxes::Take() { return std::exchange(FShown, {}); }

UiTest::UiTest() {
  Form.SetBounds(40, 20, 700, 560);
  Form.Show();
  Application().ProcessMessages();
}

UiTest::~UiTest() {
  while (QWidget* menu = QApplication::activePopupWidget()) menu->close();
  Screen().SetCursor(crDefault);
}
