// The answer of every operation of the controller link. Only drOk is 0, so a step that must succeed
// reads `if (DeviceResult failure = Step()) return failure;`.
#pragma once

#include <cstdint>

enum DeviceResult : std::uint16_t {
  drOk = 0,
  drNoPath = 1,          // no device path was given
  drNoHandle = 2,        // the device could not be opened, or is closed
  drWrongVendor = 3,     // the device is not the maker's
  drThreadFailure = 4,   // the system refused a thread
  drWriteFailed = 5,     // a report was not written, or the device is gone
  drReadTimeout = 6,     // too few bytes came in time, or the device is gone
  drRingEmpty = 7,       // the receive ring held fewer bytes than were asked for
  drDeviceInUse = 10,    // someone else has the device open
  drFileMissing = 11,    // the firmware file can't be read
  drNotOpen = 12,        // a baud rate was set on a closed device
  drNotConnected = 17,   // the device is closed or gone
  drNotConfigured = 18,  // the controller's configuration has not been read
  drBadEcho = 19,        // the controller did not repeat the command and 0xFF
  drBadAck = 20,         // the closing 0xFF is missing or wrong
  drOutOfRange = 21,     // there is no such module, column or table
  drBadMap = 24,         // there is no such map, or can't be that many
  drBadLength = 25,      // a block or a table has the wrong size
  drNotSupported = 26,   // the model lacks the operation
  drLocked = 28,         // the controller is locked with a password
  drNotLocked = 29,      // there is no lock to open
  drMapMismatch = 30,    // the map's tables don't suit the controller's inputs or columns
  drConfigInvalid = 31,  // the cached configuration is out of date
  drNoRpmAxis = 34,      // the RPM step is 0
  drNotLogging = 40,     // recording needs logging
  drNotRecording = 41,   // there is no recording to stop
  drNoBootloader = 42,   // the boot loader did not name itself
  drLineNotAcked = 43,   // the boot loader did not accept a line
  drBadLockRecord = 44,  // the lock record is neither present nor blank
  drLockMismatch = 45,   // the table was made under another lock record
  drLockShape = 46,      // the lock record forbids other throttle points
  drDecodeFailed = 258,  // the file is not sound firmware
};

// For steps that go on after a failure: a later success never hides it.
constexpr void KeepFirstFailure(DeviceResult& result, DeviceResult next) {
  if (result == drOk) result = next;
}
