#include "platform/shell/files/Trash.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

#include "platform/shell/FolderListing.h"

namespace disk {

namespace {

// When Qt 6.4 cannot make the user's trash folder, it takes the current directory for it.
bool PrepareUserTrash() {
  const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (!QDir().mkpath(data)) return false;
  const AnsiString trash = QFile::encodeName(data).toStdString() + "/Trash";
  mkdir(trash.c_str(), S_IRWXU);
  return DirectoryExists(trash);
}

// Qt 6.4 records the original path unescaped, so one with a "%" or a line break in it would be
// restored to the wrong place.
void EscapeRecordedPath(const QString& pathInTrash, const AnsiString& path) {
  const QFileInfo trashed(pathInTrash);
  QFile info(trashed.path() + "/../info/" + trashed.fileName() + ".trashinfo");
  if (!info.open(QIODevice::ReadOnly)) return;
  QByteArray text = info.readAll();
  const QByteArray key = "\nPath=";
  const qsizetype start = text.indexOf(key) + key.size();
  const QByteArray recorded = text.mid(start, text.lastIndexOf("\nDeletionDate=") - start);
  const QByteArray escaped = recorded.toPercentEncoding("/");
  if (escaped == recorded || !path.ends_with(recorded.toStdString())) return;

  QSaveFile mended(info.fileName());
  if (!mended.open(QIODevice::WriteOnly)) return;
  mended.write(text.replace(start, recorded.size(), escaped));
  mended.commit();
}

}  // namespace

bool MoveToTrash(const AnsiString& path) {
  const QString name = QFile::decodeName(path.c_str());
  // A name that doesn't survive decoding would stand for some other file.
  if (QFile::encodeName(name).toStdString() != path) return false;
  QString pathInTrash;
  if (!PrepareUserTrash() || !QFile::moveToTrash(name, &pathInTrash)) return false;
  EscapeRecordedPath(pathInTrash, path);
  return true;
}

}  // namespace disk
