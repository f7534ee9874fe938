// The whole utility, but for the choice of a bus: that is all its two programs differ in.
#pragma once

#include "platform/hid/HidBus.h"

// Shows the main window, and returns when it has been closed.
void RunUtility(THidBus& bus);
