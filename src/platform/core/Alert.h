// Tells the user of an operating-system failure from code that has no window of its own. While an
// application object exists the alert is a message box; otherwise it goes to standard error.
#pragma once

#include <functional>

#include "platform/core/AnsiString.h"

using TAlertHandler = std::function<void(const AnsiString& text, const AnsiString& caption)>;

// May be called from any thread.
void ShowAlert(const AnsiString& text, const AnsiString& caption);

// Answers the handler that was in place. An empty one selects standard error.
TAlertHandler SetAlertHandler(TAlertHandler handler);
