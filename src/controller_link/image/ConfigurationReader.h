// Reads a controller's whole configuration into the image, putting right on the way the few values
// that certain models must have.
#pragma once

#include "controller_link/image/ControllerMemory.h"

class ConfigurationReader {
 public:
  explicit ConfigurationReader(ControllerMemory& memory) : FMemory(memory), FImage(memory.Image) {}

  // After a failure, what was read before it stays in the image.
  DeviceResult Read();

 private:
  DeviceResult ReadStatus();
  DeviceResult ReadIdentity();
  DeviceResult ReadModules();
  DeviceResult ReadSettings();
  DeviceResult ReadTableDescriptors();
  void CorrectModulePage();
  void CorrectFeatures();

  ControllerMemory& FMemory;
  DeviceImage& FImage;
};
