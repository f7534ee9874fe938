// The running program: its message loop, its main form and its message boxes. There is one, made in
// the entry routine before any other object that draws.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/Form.h"

struct TMessageBox {
  AnsiString Text;
  AnsiString Caption;
  std::vector<TModalResult> Buttons;  // the last is the default, and what Escape answers
};

class TApplication : public TComponent {
 public:
  // Uses the host's Qt application when there is one.
  TApplication();
  ~TApplication() override;

  const AnsiString& GetTitle() const { return FTitle; }
  void SetTitle(const AnsiString& title);

  // The first form created is the main form.
  template <class Form, class... Args>
  Form* CreateForm(Args&&... args) {
    Form* form = Create<Form>(std::forward<Args>(args)...);
    if (!FMainForm) FMainForm = form;
    return form;
  }
  TForm* GetMainForm() const { return FMainForm; }

  // Shows the main form and serves events until it closes.
  void Run();
  void Terminate();
  // Serves the events that are waiting.
  void ProcessMessages();
  // Serves events, waiting for more, for as long as the condition holds.
  void RunWhile(const std::function<bool()>& condition);
  // Calls the function from the message loop, once the present event has been served.
  void Post(std::function<void()> function);

  TModalResult MessageBox(const AnsiString& text, const AnsiString& caption,
                          std::vector<TModalResult> buttons = {mrOk});
  void ShowException(const std::exception& exception);

  // When set, this answers message boxes in the user's place.
  std::function<TModalResult(const TMessageBox& box)> OnMessageBox;

 private:
  struct Toolkit;

  std::unique_ptr<Toolkit> FToolkit;
  AnsiString FTitle;
  TWeak<TForm> FMainForm;
  bool FTerminated = false;
};

TApplication& Application();

// A message box under the application's title.
void ShowMessage(const AnsiString& text);
