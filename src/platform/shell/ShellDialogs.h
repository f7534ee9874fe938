// The shell's face: its questions, its progress window and its folder chooser. Events are served
// while any of them shows, so the owner may be gone on return.
#pragma once

#include "platform/shell/FileOperation.h"
#include "platform/ui/WinControl.h"

// Runs the operation for the person at the screen. One that takes long gets a progress window with
// a cancel button.
bool RunFileOperationWithDialogs(TWinControl* owner, const TFileOperation& operation);

// Empty when cancelled.
AnsiString ChooseFolder(TWinControl* owner, const AnsiString& title);

void MessageBeep();
