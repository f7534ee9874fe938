/*
 * Runs the linked tests while one temporary home folder exists.
 */
#include <gmock/gmock.h>

#include "support/TemporaryFolder.h"

int main(int argc, char** argv) {
  const TemporaryHome home;
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
