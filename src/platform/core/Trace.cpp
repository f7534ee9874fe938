#include "platform/core/Trace.h"

#include <QLoggingCategory>

void OutputDebugString(std::string_view text) {
  static const QLoggingCategory category("surgefeed", QtInfoMsg);
  qCDebug(category, "%.*s", static_cast<int>(text.size()), text.data());
}
