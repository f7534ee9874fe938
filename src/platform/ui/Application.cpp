/*
 * Runs the program on top of Qt, in the host's QApplication or in one started here. Event loops
 * are served by RunWhile, which tests a condition around each wait, so Run and Terminate need no
 * more than a flag and a weak pointer to the main form. Alerts and exceptions end in MessageBox,
 * which asks OnMessageBox or else the user.
 */
#include "platform/ui/Application.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QMessageBox>
#include <QThread>

#include <stdexcept>

#include "platform/core/Alert.h"
#include "platform/graphics/QtGraphics.h"
#include "platform/ui/native/Keyboard.h"
#include "platform/ui/native/NativeWindow.h"

namespace {

TApplication* currentApplication = nullptr;

std::unique_ptr<QApplication> StartQt() {
  // Static, because QApplication keeps referring to the count and the arguments for as long as it
  // lives.
  static char name[] = "surgefeed";
  static char* arguments[] = {name, nullptr};
  static int count = 1;
  // Our windows shape and place themselves, which X allows and Wayland doesn't.
  if (qEnvironmentVariableIsSet("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    // Must be set before the QApplication is made, since that is when Qt picks its platform.
    qputenv("QT_QPA_PLATFORM", "xcb");
  }
  auto application = std::make_unique<QApplication>(count, arguments);
  // RunWhile decides when a loop ends, so closing the last window must not quit it.
  QApplication::setQuitOnLastWindowClosed(false);

  QPalette palette(ToQt(clBtnFace));
  palette.setColor(QPalette::Highlight, ToQt(clHighlight));
  palette.setColor(QPalette::HighlightedText, ToQt(clHighlightText));
  QApplication::setPalette(palette);
  return application;
}

QMessageBox::StandardButton ButtonOf(TModalResult result) {
  switch (result) {
    case mrCancel: return QMessageBox::Cancel;
    case mrYes: return QMessageBox::Yes;
    case mrNo: return QMessageBox::No;
    default: return QMessageBox::Ok;
  }
}

TModalResult AskUser(const TMessageBox& question) {
  QMessageBox box;
  box.setWindowTitle(ToQt(question.Caption));
  box.setTextFormat(Qt::PlainText);
  box.setText(ToQt(question.Text));
  for (TModalResult result : question.Buttons) box.addButton(ButtonOf(result));
  box.setDefaultButton(ButtonOf(question.Buttons.back()));
  box.setEscapeButton(ButtonOf(question.Buttons.back()));

  QApplication::setOverrideCursor(Qt::ArrowCursor);  // the caller may have an hourglass up
  const int pressed = box.exec();
  QApplication::restoreOverrideCursor();
  // Turns Qt's button back into the result that asked for it: with mrYes and mrNo, a press on Yes
  // answers mrYes. Results without a button of their own share Ok, and the first of them in the
  // list wins.
  for (TModalResult result : question.Buttons) {
    if (ButtonOf(result) == pressed) return result;
  }
  return question.Buttons.back();
}

void FollowFocus(QWidget*, QWidget* focused) {
  const TNativeWindow* window = TNativeWindow::Around(focused);
  // As the controls of a dying form go, Qt hands the focus from one to the next.
  const bool ours = window && !window->GetControl().IsDestroying();
  Guarded([&] { Keyboard().FocusMoved(ours ? &window->GetControl() : nullptr); });
}

}  // namespace

// Members are destroyed in reverse order, so Context goes before the QApplication. OwnQt stays
// null when the host has made one.
struct TApplication::Toolkit {
  std::unique_ptr<QApplication> OwnQt = qApp ? nullptr : StartQt();
  QObject Context;  // posted calls and connections end with it
  TAlertHandler PreviousAlertHandler;
};

TApplication::TApplication() : TComponent(nullptr), FToolkit(std::make_unique<Toolkit>()) {
  currentApplication = this;
  QObject::connect(qApp, &QApplication::focusChanged, &FToolkit->Context, FollowFocus);
  FToolkit->PreviousAlertHandler =
      SetAlertHandler([this](const AnsiString& text, const AnsiString& caption) {
        const auto show = [this, text, caption] { MessageBox(text, caption); };
        // Qt allows widgets on its main thread only. An alert from another thread is posted with
        // copies of its texts, and that thread doesn't wait for the answer.
        QThread::currentThread() == qApp->thread() ? show() : Post(show);
      });
}

TApplication::~TApplication() {
  // Components go while Qt still runs, and what they left to deleteLater is deleted at once, as no
  // loop may follow to do it. The alert handler is put back before the toolkit goes, because it
  // posts to Context.
  DestroyComponents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  SetAlertHandler(FToolkit->PreviousAlertHandler);
  FToolkit.reset();
  currentApplication = nullptr;
}

TApplication& Application() {
  if (!currentApplication) throw std::logic_error("There is no TApplication");
  return *currentApplication;
}

void TApplication::SetTitle(const AnsiString& title) {
  FTitle = title;
  QApplication::setApplicationName(ToQt(title));
}

void TApplication::Run() {
  if (FMainForm) FMainForm->Show();
  // Ends when the main form has been destroyed or Terminate was called. The flag is cleared
  // afterwards, so that Run can be called again.
  RunWhile([this] { return FMainForm && !FTerminated; });
  FTerminated = false;
}

void TApplication::Terminate() { FTerminated = true; }

void TApplication::ProcessMessages() { QApplication::processEvents(); }

void TApplication::RunWhile(const std::function<bool()>& condition) {
  if (!condition()) return;
  QEventLoop loop;
  bool checking = false;  // a condition that serves events would otherwise call itself without end
  const auto check = [&] {
    if (std::exchange(checking, true)) return;
    if (!condition()) loop.quit();
    checking = false;
  };
  const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  // The condition is tested when the loop is about to wait and when it wakes, so a change made by
  // an event is noticed before the loop sleeps on it.
  QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &loop, check);
  QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, &loop, check);
  loop.exec();
}

void TApplication::Post(std::function<void()> function) {
  QMetaObject::invokeMethod(
      &FToolkit->Context, [function = std::move(function)] { Guarded(function); },
      Qt::QueuedConnection);
}

TModalResult TApplication::MessageBox(const AnsiString& text, const AnsiString& caption,
                                      std::vector<TModalResult> buttons) {
  // AskUser takes the last button as the default, so the list must not be empty.
  if (buttons.empty()) buttons = {mrOk};
  const TMessageBox box{text, caption, std::move(buttons)};
  ReleaseCapture();
  return OnMessageBox ? OnMessageBox(box) : AskUser(box);
}

void TApplication::ShowException(const std::exception& exception) { ShowMessage(exception.what()); }

void ShowMessage(const AnsiString& text) {
  Application().MessageBox(text, Application().GetTitle());
}
