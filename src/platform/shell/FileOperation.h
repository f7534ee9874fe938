// Copying, moving, renaming and deleting, the way a file manager does it. Nothing is deleted or
// replaced without a question, a file being replaced stays whole until its replacement is complete,
// a copy that fails leaves nothing behind, and a link is handled as a link. Drives stay in place.
#pragma once

#include <cstdint>

#include "platform/core/AnsiString.h"
#include "platform/ui/ModalResult.h"

enum TFileOperationKind { FO_MOVE, FO_COPY, FO_DELETE, FO_RENAME };

struct TFileOperation {
  TFileOperationKind Kind = FO_COPY;
  TStringList From;
  AnsiString To;  // the folder to move or copy into, or the new path of a rename
};

// The person for whom an operation runs.
class TFileOperationUser {
 public:
  virtual ~TFileOperationUser() = default;

  // mrYes, mrNo to leave this entry out, or mrCancel to stop.
  virtual TModalResult Ask(const AnsiString& question, const AnsiString& caption) = 0;
  // Called often, with the bytes done of the entry at hand. False stops the operation.
  virtual bool ShowProgress(const AnsiString& path, std::int64_t done, std::int64_t size) = 0;
  // Called at most once, at the end.
  virtual void ShowFailure(const AnsiString& text) = 0;
};

// An entry that fails doesn't stop the others. True only when every one of them was dealt with.
bool RunFileOperation(const TFileOperation& operation, TFileOperationUser& user);
