#include "platform/shell/files/Trash.h"

#include <fmt/format.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QStandardPaths>

#include "platform/core/Exception.h"
#include "platform/core/Text.h"
#include "platform/shell/Paths.h"
#include "platform/shell/Volumes.h"
#include "platform/shell/files/StagedEntry.h"

namespace disk {

namespace {

// In bytes. Leaves room for a number and the record's extension, on any usual file system.
constexpr size_t kLongestName = 120;

struct TSlot {
  AnsiString Entry;
  AnsiString Record;
};

// Whatever has the name afterwards, which need not be a folder.
struct stat EnsureFolder(const AnsiString& path) {
  mkdir(path.c_str(), S_IRWXU);
  return GetStatus(path);
}

AnsiString UserTrash() {
  const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  QDir().mkpath(data);
  const AnsiString trash = QFile::encodeName(data).toStdString() + "/Trash";
  EnsureFolder(trash);
  return ResolveLinks(trash);
}

// Others may write to a drive, so a link or a folder of theirs is not trusted with the files.
AnsiString DriveTrash(const AnsiString& top) {
  const std::optional<struct stat> shared = FindStatus(top + ".Trash");
  const bool isShared = shared && IsFolder(*shared) && (shared->st_mode & S_ISVTX);
  AnsiString trash = fmt::format("{}.Trash{}{}", top, isShared ? '/' : '-', geteuid());
  const struct stat status = EnsureFolder(trash);
  if (!IsFolder(status) || status.st_uid != geteuid()) Fail(trash, "Not the user's own folder");
  return trash;
}

// Never in the middle of a character. The record keeps the whole name.
AnsiString Shortened(const AnsiString& name) {
  size_t length = std::min(name.size(), kLongestName);
  while (length > 1 && !StartsCharacter(name[length])) --length;
  return name.substr(0, length);
}

TSlot FreeSlot(const AnsiString& trash, const AnsiString& name) {
  EnsureFolder(trash + "/files");
  EnsureFolder(trash + "/info");
  for (int number = 1;; ++number) {
    const AnsiString taken = number == 1 ? name : fmt::format("{}.{}", name, number);
    TSlot slot{fmt::format("{}/files/{}", trash, taken),
               fmt::format("{}/info/{}.trashinfo", trash, taken)};
    if (!FindStatus(slot.Entry) && !FindStatus(slot.Record)) return slot;
  }
}

AnsiString RecordOf(const AnsiString& path) {
  return fmt::format("[Trash Info]\nPath={}\nDeletionDate={}\n",
                     QByteArray::fromStdString(path).toPercentEncoding("/").toStdString(),
                     QDateTime::currentDateTime().toString(Qt::ISODate).toStdString());
}

// The record comes first, so that no entry ever lies in the trash without one.
void PutInto(const AnsiString& trash, const AnsiString& path, const AnsiString& recordedPath) {
  const TSlot slot = FreeSlot(trash, Shortened(ExtractFileName(path)));
  WriteWholeFile(slot.Record, RecordOf(recordedPath), S_IRUSR | S_IWUSR, TExisting::Keep);
  try {
    if (!Rename(path, slot.Entry, TExisting::Keep)) Fail(path, "The trash is on another drive");
  } catch (const Exception&) {
    Remove(slot.Record);
    throw;
  }
}

void PutIntoNearestTrash(const AnsiString& path) {
  const dev_t device = GetStatus(ExtractFilePath(path)).st_dev;
  if (const AnsiString trash = UserTrash(); GetStatus(trash).st_dev == device) {
    return PutInto(trash, path, path);
  }
  const std::vector<TVolume> drives = GetVolumes();
  const TVolume* drive = FindVolume(drives, path);
  if (!drive || GetStatus(drive->MountPoint).st_dev != device) Fail(path, "It is on no drive");
  // Recorded from the top, since the drive may be mounted elsewhere next time.
  const AnsiString top = AddSlash(drive->MountPoint);
  PutInto(DriveTrash(top), path, path.substr(top.size()));
}

}  // namespace

bool MoveToTrash(const AnsiString& path) {
  try {
    PutIntoNearestTrash(path);
    return true;
  } catch (const Exception&) {
    return false;
  }
}

}  // namespace disk
