// Reads a firmware file and checks it, so that a bad one is refused before the controller is
// touched.
#pragma once

#include "controller_link/DeviceResult.h"
#include "platform/core/AnsiString.h"

// Descrambles a file whose name ends in exactly ".dfu". The lines must hold at least one S-record
// with data, and every S-record must be sound once the blanks at its end are cut off, as they are
// for sending; lines of other kinds pass as they stand.
DeviceResult LoadFirmwareFile(const AnsiString& path, TStringList& lines);
