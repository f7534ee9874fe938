// The drives: the mounted volumes that a person would browse.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "platform/core/AnsiString.h"

struct TVolume {
  AnsiString MountPoint;   // "/" or "/media/ann/STICK"
  AnsiString DisplayName;  // "STICK (/media/ann/STICK)"
  bool Removable = false;
};

// In the order of their mount points.
std::vector<TVolume> GetVolumes();

// The volume with the longest mount point that holds the path, if any does.
const TVolume* FindVolume(std::span<const TVolume> volumes, const AnsiString& path);
bool IsVolumeRoot(std::span<const TVolume> volumes, const AnsiString& path);

// False for pseudo file systems, and for the mounts that the system keeps for itself.
bool IsBrowsableMount(const AnsiString& mountPoint, const AnsiString& device,
                      const AnsiString& fileSystem);

// Has GetVolumes answer other folders than the machine's drives. Answers the source that was in
// place; an empty one selects the machine's.
using TVolumeSource = std::function<std::vector<TVolume>()>;
TVolumeSource ReplaceVolumeSource(TVolumeSource source);
