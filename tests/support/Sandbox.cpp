/*
 * Turns a map of paths and contents into files and reads a folder back into such a map, so that a
 * test can compare whole trees. On top of that, a sandbox replaces the source of the machine's
 * volumes for as long as it lives. Further file systems are made at the first request, kept for
 * later ones and given up with the sandbox.
 */
#include "support/Sandbox.h"

#include <sys/stat.h>
#include <sys/xattr.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

const AnsiString kLink = "-> ";

AnsiString ContentOf(const fs::directory_entry& entry) {
  // Links come first because the test for a regular file follows them and would report the
  // target's content instead.
  if (entry.is_symlink()) return kLink + fs::read_symlink(entry).string();
  // Pipes and the like are not opened, since reading one could block.
  if (!entry.is_regular_file()) return "(special)";
  std::ostringstream content;
  content << std::ifstream(entry.path()).rdbuf();
  return content.str();
}

}  // namespace

void MakeFiles(const fs::path& folder, const Files& files) {
  for (const auto& [name, content] : files) {
    const fs::path path = folder / name;
    // For "E/" the parent path is the folder E itself, so this step alone makes an empty folder.
    fs::create_directories(path.parent_path());
    if (content.starts_with(kLink)) {
      fs::create_symlink(content.substr(kLink.size()), path);
    } else if (!name.ends_with('/')) {
      std::ofstream(path) << content;
    }
  }
}

Files FilesIn(const fs::path& folder) {
  Files files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    const AnsiString name = entry.path().lexically_relative(folder);
    // A link to a folder is listed as a link. A folder with something in it gets no entry, as the
    // paths inside imply it.
    if (entry.is_symlink() || !entry.is_directory()) {
      files[name] = ContentOf(entry);
    } else if (fs::is_empty(entry)) {
      files[name + '/'] = "";
    }
  }
  return files;
}

// The source reads Drives at each call, so a test may change the list at any time. It holds
// `this`, which is why the destructor has to replace it.
Sandbox::Sandbox() : FPrevious(ReplaceVolumeSource([this] { return Drives; })) {
  MakeFiles(FFolder.GetPath(), {{"C/", ""}, {"E/", ""}});
  Drives = {{Outer("C"), "Work (C)"}, {Outer("E"), "Stick", true}};
}

Sandbox::~Sandbox() {
  // Unmounting comes before the members are destroyed, because FFolder then removes the tree that
  // holds the mount points.
  for (const AnsiString& drive : {FFat, FFuseFat}) {
    if (!drive.empty()) std::system(("umount '" + drive + "'").c_str());
  }
  ReplaceVolumeSource(FPrevious);
}

AnsiString Sandbox::GetOtherFileSystem() {
  if (!FOther) FOther = std::make_unique<TemporaryFolder>("/dev/shm");
  struct stat here;
  struct stat there;
  // Different device numbers prove different file systems; the temporary folder may itself be in
  // memory.
  const bool apart = stat(Outer("C").c_str(), &here) == 0 &&
                     stat(FOther->GetPath().c_str(), &there) == 0 && here.st_dev != there.st_dev;
  return apart ? FOther->GetPath().string() : AnsiString();
}

namespace {

// Detached at once, the loop device goes by itself when the drive is unmounted.
bool MountImage(const AnsiString& image, const AnsiString& format, const AnsiString& drive,
                const AnsiString& mountDevice) {
  // The chain stops at the first failure. The mount's status is saved because the detach after it
  // would otherwise decide the result.
  const AnsiString mount = "truncate -s 4M '" + image + "' && " + format + " '" + image +
                           "' && mkdir '" + drive + "' && device=$(losetup --find --show '" +
                           image + "') && { " + mountDevice + " \"$device\" '" + drive +
                           "'; mounted=$?; losetup --detach \"$device\"; exit $mounted; }";
  return std::system(("(" + mount + ") >/dev/null 2>&1").c_str()) == 0;
}

}  // namespace

AnsiString Sandbox::GetFatDrive() {
  if (FFat.empty() && MountImage(Outer("fat.img"), "mkfs.exfat", Outer("F"), "mount.exfat-fuse")) {
    // Set only after a successful mount, so the destructor unmounts nothing else and a failed
    // attempt answers empty.
    FFat = Outer("F");
  }
  return FFat;
}

AnsiString Sandbox::GetFuseFatDrive() {
  if (FFuseFat.empty() &&
      MountImage(Outer("fuse-fat.img"), "mkfs.vfat", Outer("G"), "fusefat -o rw+")) {
    FFuseFat = Outer("G");
  }
  return FFuseFat;
}

bool Sandbox::KeepsUserAttributes(const AnsiString& folder) {
  const AnsiString probe = folder + "/.attribute probe";
  MakeFiles(folder, {{".attribute probe", ""}});
  const bool kept = setxattr(probe.c_str(), "user.probe", "1", 1, 0) == 0;
  std::filesystem::remove(probe);
  return kept;
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
  // By default this signal ends the process; ignored, it lets the write fail with an error
  // instead.
  std::signal(SIGXFSZ, SIG_IGN);
  getrlimit(RLIMIT_FSIZE, &FPrevious);
  // Only the soft limit changes. Lowering the hard one could keep an ordinary user from restoring
  // it.
  const rlimit limit{bytes, FPrevious.rlim_max};
  setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &FPrevious); }
