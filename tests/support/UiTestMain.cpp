#include <gmock/gmock.h>

#include <QApplication>

#include <cstdlib>

#include "support/TemporaryFolder.h"

int main(int argc, char** argv) {
  const TemporaryHome home;
  testing::InitGoogleMock(&argc, argv);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
