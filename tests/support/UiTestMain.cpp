/*
 * Runs the window tests on Qt's offscreen platform, which must be chosen before the application
 * object exists.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "platform/ui/Application.h"
#include "support/TemporaryFolder.h"

int main(int argc, char** argv) {
  const TemporaryHome home;
  testing::InitGoogleMock(&argc, argv);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const TApplication application;
  return RUN_ALL_TESTS();
}
