// The body of the logging thread.
#pragma once

#include "controller_link/image/ControllerMemory.h"
#include "controller_link/logging/DataLog.h"

// Reads the live data again and again, and queues a sample of every channel for each read. Ends
// when it is asked to, when the device goes, or after six failed reads in a row.
void LogThreadProc(const ComDevice& device, ControllerMemory& memory, DataLog& log,
                   const std::stop_token& stop);
