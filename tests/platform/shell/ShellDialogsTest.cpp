/*
 * Runs a file copy under a fake clock whose hook plays the user. The operation reads the clock as
 * it works, the hook finds the progress window and cancels it, and the target folder is then
 * inspected. A last run without the hook must complete.
 */
#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>

#include "platform/core/Clock.h"
#include "platform/shell/ShellDialogs.h"
#include "support/Sandbox.h"
#include "support/UiTest.h"

namespace {

// A second passes between any two looks at it, so every operation takes long.
class RacingClock final : public TClock {
 public:
  RacingClock() : FPrevious(ReplaceClock(this)) {}
  ~RacingClock() override { ReplaceClock(FPrevious); }

  std::uint32_t GetTickCount() override {
    // The hook runs inside the operation's own clock reading. Calling an empty std::function would
    // throw, hence the test.
    if (OnLook) OnLook();
    return FTicks += 1000;
  }
  void Sleep(std::chrono::milliseconds, const std::stop_token&) override {}

  std::function<void()> OnLook;

 private:
  std::uint32_t FTicks = 0;
  TClock* FPrevious;
};

using ShellDialogsTest = UiTest;

TEST_F(ShellDialogsTest, ALongCopyShowsProgressAndCanBeCancelled) {
  const Sandbox disk;
  disk.Make({{"large", AnsiString(2'000'000, 'x')}, {"to/", ""}});
  const TFileOperation copy{FO_COPY, {disk / "large"}, disk / "to"};
  RacingClock clock;

  const std::function<void(QProgressDialog&)> waysToCancel[] = {
      [](QProgressDialog& window) { window.findChild<QPushButton*>()->click(); },
      [](QProgressDialog& window) { window.reject(); },
      [](QProgressDialog& window) { window.close(); }};
  for (const auto& cancel : waysToCancel) {
    clock.OnLook = [&] {
      auto* window = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
      // Waits until more than half is done, so with a maximum of 100 it acts from 51 on. By then
      // there is partial output for the cancelled copy to remove.
      if (window && window->value() > window->maximum() / 2) cancel(*window);
    };
    EXPECT_FALSE(RunFileOperationWithDialogs(&Form, copy));
    EXPECT_TRUE(FilesIn(disk / "to").empty());
  }

  clock.OnLook = nullptr;
  EXPECT_TRUE(RunFileOperationWithDialogs(&Form, copy));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
