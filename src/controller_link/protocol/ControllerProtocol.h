// Adds to the plain exchanges those that take several commands, or check what they have read.
#pragma once

#include "controller_link/protocol/CommandChannel.h"

class ControllerProtocol : public CommandChannel {
 public:
  using CommandChannel::CommandChannel;

  // Firmware knows one of two status commands. The one that worked last is tried first.
  DeviceResult ReadStatus(StatusBlock& status);
  // Reads a table in small pieces, for a line that can't carry it whole.
  DeviceResult ReadTableRows(ModuleSlot column, TableImage& image);
  DeviceResult ReadAddonInfo(AddonInfo& info);
  // A block whose checksum is wrong comes back as the defaults. A model without the block answers
  // drNotSupported.
  DeviceResult ReadExtendedBlock(ExtendedBlock& block);
  DeviceResult WriteExtendedBlock(ExtendedBlock block);

 private:
  DeviceResult ReadAddonDirectory(AddonDirectory& directory);

  bool FUsesAlternateStatus = false;
};
