// Copies one file, link or whole folder, with its owner and group as far as the copier may set
// them, its permissions, extended attributes and dates. The copy appears complete or not at all,
// and fails when it doesn't hold all that was copied once it has taken its name.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/shell/files/DiskAccess.h"

namespace disk {

class TEntryCopier {
 public:
  // Told how far the present file has come. It stops the copy by throwing.
  using TProgress =
      std::function<void(const AnsiString& path, std::int64_t done, std::int64_t size)>;

  // For a move, the copies keep exactly the access lists of the originals. A plain copy of an
  // entry that has none takes those that its new folder gives to what is made in it.
  TEntryCopier(TProgress progress, bool forMove)
      : FProgress(std::move(progress)), FForMove(forMove) {}

  void Copy(const AnsiString& from, const AnsiString& to, TExisting existing);
  // Makes the copy a move. Fails at the first original that has been written to or added to since
  // it was read, and leaves it and the rest alone.
  void RemoveOriginals() const;

 private:
  struct Original {
    AnsiString Path;
    struct stat Status;
    std::int64_t Copied;  // bytes, of a file
  };

  void CopyEntry(const AnsiString& from, const AnsiString& to);
  void CopyFolder(const AnsiString& from, const AnsiString& to);
  void CopyLink(const AnsiString& from, const AnsiString& to) const;
  // Answers the bytes copied.
  std::int64_t CopyFile(const AnsiString& from, const AnsiString& to, std::int64_t size);
  void CheckArrival() const;
  // What the user knows a part of the copy by: where it will be, not where it is made.
  AnsiString ShownAs(const AnsiString& copy) const;

  TProgress FProgress;
  bool FForMove;
  AnsiString FSource;
  AnsiString FTarget;
  AnsiString FStaged;                // where the copy is made, until it takes the target's name
  std::vector<Original> FOriginals;  // each folder after what it holds
  std::vector<char> FBuffer;
};

}  // namespace disk
