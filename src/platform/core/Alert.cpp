#include "platform/core/Alert.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace {

std::mutex handlerMutex;
TAlertHandler currentHandler;

TAlertHandler GetAlertHandler() {
  const std::scoped_lock lock(handlerMutex);
  return currentHandler;
}

}  // namespace

void ShowAlert(const AnsiString& text, const AnsiString& caption) {
  if (const TAlertHandler handler = GetAlertHandler()) {
    handler(text, caption);
  } else {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
  }
}

TAlertHandler SetAlertHandler(TAlertHandler handler) {
  const std::scoped_lock lock(handlerMutex);
  return std::exchange(currentHandler, std::move(handler));
}
