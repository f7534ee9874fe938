// The values that new firmware expects to find in the controller's memory.
#pragma once

#include "controller_link/image/ControllerMemory.h"

// For a controller that has been configured again after an upload.
DeviceResult WriteFirmwareDefaults(ControllerMemory& memory);
