// Reads a controller's whole configuration into the image, putting right on the way the few values
// that certain models must have.
#pragma once

#include "controller_link/image/ControllerMemory.h"

class ConfigurationReader {
 public:
  explicit ConfigurationReader(ControllerMemory& memory) : FMemory(memory), FImage(memory.Image) {}

  // After a failure, what was read before it stays in the image. A correction that fails doesn't
  // fail the read, and is owed.
  DeviceResult Read();
  // Makes the corrections of the read that the image shows are still wanted.
  void Correct();
  bool IsCorrectionOwed() const { return FCorrectionOwed; }

 private:
  DeviceResult ReadStatus();
  DeviceResult ReadIdentity();
  DeviceResult ReadModules();
  DeviceResult ReadSettings();
  DeviceResult ReadTableDescriptors();
  void CorrectModulePage();
  void CorrectFeatures();

  void Owe(DeviceResult result);

  ControllerMemory& FMemory;
  DeviceImage& FImage;
  bool FCorrectionOwed = false;
};
