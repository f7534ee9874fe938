// The fixture of tests that need a window: a form that is showing, and no real message boxes.
#pragma once

#include <gmock/gmock.h>

#include <deque>
#include <functional>
#include <vector>

#include "platform/ui/Application.h"

// Serves events until the condition holds. False when it has not come to hold in a generous time.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition);

// Answers message boxes for as long as it lives. An exception that escapes a handler shows as one,
// so a box that the test does not take is a failure.
class MessageBoxes {
 public:
  MessageBoxes();
  ~MessageBoxes();

  // The boxes shown since the last call.
  std::vector<TMessageBox> Take();

  std::deque<TModalResult> Answers;  // when these run out, each box gets its default

 private:
  std::vector<TMessageBox> FShown;
  std::function<TModalResult(const TMessageBox&)> FPrevious;
};

class UiTest : public testing::Test {
 protected:
  UiTest();
  ~UiTest() override;

  // A control on the form, owned by it.
  template <class Control>
  Control& Place() {
    Control* control = Form.Create<Control>();
    control->SetParent(&Form);
    return *control;
  }
  template <class Control>
  Control& Place(const TRect& bounds) {
    Control& control = Place<Control>();
    control.SetBoundsRect(bounds);
    return control;
  }

  MessageBoxes Boxes;
  TForm Form{nullptr};  // 700 x 560
};
