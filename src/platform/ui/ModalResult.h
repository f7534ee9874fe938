// The answer of a modal form or a message box. A host may use numbers of its own.
#pragma once

enum TModalResult : int { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };
