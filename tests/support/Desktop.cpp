/*
 * Drives the program with real pointer events and reads back what the screen shows. Pointer
 * actions are assembled as words of one xdotool command line, which runs in a child process.
 * Showing a form and running a command both end in the same short pause, so that a test can check
 * the result straight afterwards.
 */
#include "support/Desktop.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QScreen>

#include "platform/core/Text.h"
#include "platform/graphics/QtGraphics.h"
#include "platform/ui/native/NativeWindow.h"
#include "support/UiTest.h"

namespace {

// The window manager sees a click first and passes it on in its own time, which nothing reports.
void Settle() {
  const QDeadlineTimer pause(120);
  EXPECT_TRUE(WaitUntil([&] { return pause.hasExpired(); }));
  QApplication::sync();
}

}  // namespace

void ShowOnDesktop(TForm& form) {
  form.Show();
  const QWidget* widget = TNativeWindow::Of(form)->GetWidget();
  EXPECT_TRUE(WaitUntil([&] { return widget->isActiveWindow(); }));
  Settle();
}

AnsiString Xdotool(const AnsiString& arguments) {
  QProcess process;
  process.start("xdotool", QProcess::splitCommand(ToQt(arguments)));
  EXPECT_TRUE(WaitUntil([&] { return process.state() == QProcess::NotRunning; })) << arguments;
  EXPECT_NE(process.error(), QProcess::FailedToStart);
  Settle();
  return process.readAllStandardOutput().trimmed().toStdString();
}

AnsiString PointerTo(const TControl& control, TPoint point) {
  const TPoint position = control.ClientToScreen(point);
  return Format(" mousemove %d %d sleep 0.05 ", position.X, position.Y);
}

void DesktopClick(const TControl& control, TPoint point, TMouseButton button) {
  // Indexed by the button's enumerator. X counts 1 left, 2 middle and 3 right, so the second
  // enumerator becomes 3 and the third 2.
  constexpr int kNumbers[] = {1, 3, 2};
  // Milliseconds to seconds: an interval of 400 becomes "sleep 0.40", spent before the click.
  const double apart = QApplication::doubleClickInterval() / 1000.0;
  Xdotool(PointerTo(control, point) + Format("sleep %.2f click %d", apart, kNumbers[button]));
}

void DesktopDrag(const TControl& control, TPoint from, TPoint to) {
  // The stop halfway sends two separate moves while the button is down: (0, 0) to (10, 20) passes
  // (5, 10).
  const TPoint halfway{(from.X + to.X) / 2, (from.Y + to.Y) / 2};
  Xdotool(PointerTo(control, from) + "sleep 0.4 mousedown 1 sleep 0.1" +
          PointerTo(control, halfway) + PointerTo(control, to) + "mouseup 1");
}

TBitmap DesktopPicture(const TRect& area) {
  Settle();
  // Window 0 is the whole screen, so the area is in screen coordinates.
  const QPixmap grabbed = QApplication::primaryScreen()->grabWindow(0, area.Left, area.Top,
                                                                    area.Width(), area.Height());
  return FromQt(grabbed.toImage());
}

TBitmap DesktopPicture(const TControl& control) {
  return DesktopPicture(TRect::At(control.GetClientOrigin(), control.GetClientSize()));
}
