/*
 * Finds the drives to offer and tells which of them holds a path. GetVolumes asks the replacement
 * source if one is set; otherwise it filters the system's mounts through IsBrowsableMount and
 * describes those that pass. FindVolume and IsVolumeRoot work only on the list they are given, so
 * they never ask the system.
 */
#include "platform/shell/Volumes.h"

#include <QStorageInfo>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <utility>

#include "platform/shell/FolderListing.h"
#include "platform/shell/Paths.h"

namespace {

constexpr std::array kSystemFolders{"/boot", "/dev", "/proc", "/snap", "/sys", "/var/lib"};
constexpr std::array kMediaFolders{"/media", "/run/media"};
// Real storage that has no block device of its own.
constexpr std::array kDevicelessFileSystems{"cifs", "fuse.sshfs", "nfs", "nfs4", "smb3", "zfs"};

TVolumeSource& Source() {
  // Starts empty, which selects the machine's drives.
  static TVolumeSource source;
  return source;
}

bool IsWithinAny(const AnsiString& path, std::span<const char* const> folders) {
  return std::ranges::any_of(folders, [&](const char* folder) { return IsWithin(path, folder); });
}

// The kernel flags the disk, which is the device itself or, for a partition, its parent.
bool IsRemovableDevice(const AnsiString& device) {
  // "/dev/sda1" leads to "/sys/class/block/sda1", a link into the folder of its disk, so ".."
  // there is sda. A file that can't be opened reads as end of file, which is not '1'.
  const std::filesystem::path block = "/sys/class/block/" + ExtractFileName(device);
  return std::ifstream(block / "removable").get() == '1' ||
         std::ifstream(block / "../removable").get() == '1';
}

TVolume Describe(const AnsiString& mountPoint, const QStorageInfo& storage) {
  const bool removable =
      IsWithinAny(mountPoint, kMediaFolders) || IsRemovableDevice(storage.device().toStdString());
  AnsiString label = storage.name().toStdString();
  // An unnamed root on a fixed disk is shown as "Local Disk (/)".
  if (label.empty()) label = removable ? "Removable Disk" : "Local Disk";
  return {mountPoint, label + " (" + mountPoint + ")", removable};
}

std::vector<TVolume> MountedVolumes() {
  // The root is a drive also where no mount stands for it, as in a chroot.
  std::map<AnsiString, TVolume> byMountPoint{{"/", Describe("/", QStorageInfo::root())}};
  for (const QStorageInfo& storage : QStorageInfo::mountedVolumes()) {
    const AnsiString mountPoint = storage.rootPath().toStdString();
    if (IsBrowsableMount(mountPoint, storage.device().toStdString(),
                         storage.fileSystemType().toStdString()) &&
        DirectoryExists(mountPoint)) {  // a single file can be mounted too
      // One volume is kept for each mount point: a later mount on the same folder replaces the
      // earlier, and the real root replaces the entry made above.
      byMountPoint[mountPoint] = Describe(mountPoint, storage);
    }
  }
  std::vector<TVolume> volumes;
  for (auto& entry : byMountPoint) volumes.push_back(std::move(entry.second));
  return volumes;
}

}  // namespace

std::vector<TVolume> GetVolumes() { return Source() ? Source()() : MountedVolumes(); }

TVolumeSource ReplaceVolumeSource(TVolumeSource source) {
  return std::exchange(Source(), std::move(source));
}

const TVolume* FindVolume(std::span<const TVolume> volumes, const AnsiString& path) {
  const TVolume* found = nullptr;
  for (const TVolume& volume : volumes) {
    if (!IsWithin(path, volume.MountPoint)) continue;
    // "/media/ann/STICK/a" lies in "/" and in "/media/ann/STICK", and the longer one wins. The
    // answer points into `volumes`, so it lives no longer than the caller's list.
    if (!found || volume.MountPoint.size() > found->MountPoint.size()) found = &volume;
  }
  return found;
}

bool IsVolumeRoot(std::span<const TVolume> volumes, const AnsiString& path) {
  const TVolume* volume = FindVolume(volumes, path);
  // Each lying within the other means that they are equal, but for a trailing slash on either.
  return volume && IsWithin(volume->MountPoint, path);
}

bool IsBrowsableMount(const AnsiString& mountPoint, const AnsiString& device,
                      const AnsiString& fileSystem) {
  // The root comes first because its device may have no "/dev/" path. System folders are refused
  // before the device is looked at, so a partition on "/boot/efi" stays out, while an nfs share on
  // "/mnt/x" passes by its type.
  if (mountPoint == "/") return true;
  if (IsWithinAny(mountPoint, kSystemFolders)) return false;
  return device.starts_with("/dev/") ||
         std::ranges::find(kDevicelessFileSystems, fileSystem) != kDevicelessFileSystems.end();
}
