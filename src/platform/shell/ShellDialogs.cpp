/*
 * Puts Qt dialogs in front of a file operation. RunFileOperationWithDialogs makes one TDialogUser
 * for each run and hands it to RunFileOperation, which reaches the person through it. The progress
 * window opens only once the operation has lasted a while, and its state is also the record of a
 * cancel. Serving events can destroy that window, so it is checked again after each point where
 * they may have run.
 */
#include "platform/shell/ShellDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QPointer>
#include <QProgressDialog>

#include <array>

#include "platform/core/Clock.h"
#include "platform/graphics/QtGraphics.h"
#include "platform/shell/Paths.h"
#include "platform/ui/Application.h"
#include "platform/ui/QtBridge.h"

namespace {

constexpr std::uint32_t kMillisecondsUnseen = 500;
constexpr std::uint32_t kMillisecondsPerUpdate = 50;
constexpr int kProgressSteps = 1000;
constexpr int kProgressWidth = 380;

struct TWording {
  const char* Doing;
  const char* Failure;
};
// In the order of TFileOperationKind.
constexpr std::array<TWording, 4> kWordings{{{"Moving", "Error Moving"},
                                             {"Copying", "Error Copying"},
                                             {"Deleting", "Error Deleting"},
                                             {"Renaming", "Error Renaming"}}};

QWidget* WindowOf(TWinControl* owner) {
  return owner && owner->IsShowing() ? WidgetOf(*owner)->window() : nullptr;
}

class TDialogUser final : public TFileOperationUser {
 public:
  TDialogUser(TWinControl* owner, TWording wording) : FOwner(owner), FWording(wording) {}
  // The QPointer is null once Qt has deleted the window with its parent, so it is never deleted
  // twice.
  ~TDialogUser() override { delete FWindow; }

  TModalResult Ask(const AnsiString& question, const AnsiString& caption) override {
    const TModalResult answer =
        Application().MessageBox(question, caption, {mrYes, mrNo, mrCancel});
    FLastShown = GetTickCount();  // the time spent thinking doesn't make the operation long
    return answer;
  }

  bool ShowProgress(const AnsiString& path, std::int64_t done, std::int64_t size) override {
    const std::uint32_t now = GetTickCount();
    // Unsigned subtraction stays right when the tick count wraps. With a window open, a call 30 ms
    // after the last update only answers whether to go on.
    if (now - FLastShown < (FOpened ? kMillisecondsPerUpdate : kMillisecondsUnseen)) {
      return !IsCancelled();
    }
    FLastShown = now;
    // FOpened stays true for good, so that IsCancelled can tell a window that is gone from one
    // that never opened.
    if (!std::exchange(FOpened, true)) OpenWindow();
    if (IsCancelled()) return false;
    FWindow->setLabelText(FWindow->fontMetrics().elidedText(ToQt(ExtractFileName(path)),
                                                            Qt::ElideMiddle, kProgressWidth));
    // Multiplying first keeps the fraction: 3 of 8 bytes gives 375 of 1000. The minimum holds the
    // bar at its end if more is done than the size foretold.
    FWindow->setValue(size > 0 ? static_cast<int>(std::min(done, size) * kProgressSteps / size)
                               : 0);
    Application().ProcessMessages();
    return !IsCancelled();
  }

  void ShowFailure(const AnsiString& text) override {
    // The progress window must not stand over the message. If it had been opened, IsCancelled
    // answers true from here on.
    delete FWindow;
    Application().MessageBox(text, FWording.Failure);
  }

 private:
  // The window goes with its owner's, and then nobody is left to watch the operation.
  bool IsCancelled() const { return FOpened && (!FWindow || FWindow->wasCanceled()); }

  void OpenWindow() {
    FWindow = new QProgressDialog(WindowOf(FOwner));
    auto* label = new QLabel;
    // A file name that looks like markup must appear as it is.
    label->setTextFormat(Qt::PlainText);
    label->setMinimumWidth(kProgressWidth);
    FWindow->setLabel(label);
    FWindow->setWindowTitle(FWording.Doing);
    FWindow->setWindowModality(Qt::ApplicationModal);
    FWindow->setRange(0, kProgressSteps);
    // By default the dialog resets and hides itself on reaching its maximum, which would happen at
    // the end of any full count.
    FWindow->setAutoReset(false);
    // Dismissing the dialog without its button has to set wasCanceled too, since IsCancelled reads
    // nothing else.
    QObject::connect(FWindow, &QDialog::rejected, FWindow, &QProgressDialog::cancel);
    FWindow->show();
  }

  TWeak<TWinControl> FOwner;
  TWording FWording;
  std::uint32_t FLastShown = GetTickCount();
  bool FOpened = false;
  QPointer<QProgressDialog> FWindow;
};

}  // namespace

bool RunFileOperationWithDialogs(TWinControl* owner, const TFileOperation& operation) {
  TDialogUser user(owner, kWordings.at(operation.Kind));
  return RunFileOperation(operation, user);
}

AnsiString ChooseFolder(TWinControl* owner, const AnsiString& title) {
  return FromQt(QFileDialog::getExistingDirectory(WindowOf(owner), ToQt(title)));
}

void MessageBeep() { QApplication::beep(); }
