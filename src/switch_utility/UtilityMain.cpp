/*
 * Starts the utility on the bus that GetUsbBus returns.
 */
#include "controller_link/transport/HidEnumeration.h"
#include "switch_utility/Utility.h"

int main() { RunUtility(GetUsbBus()); }
