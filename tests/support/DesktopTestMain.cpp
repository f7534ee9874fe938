#include <gmock/gmock.h>

#include "platform/ui/Application.h"
#include "support/TemporaryFolder.h"

// Runs on the display that scripts/with-display gives it.
int main(int argc, char** argv) {
  const TemporaryHome home;
  testing::InitGoogleMock(&argc, argv);
  const TApplication application;
  return RUN_ALL_TESTS();
}
