#include "controller_link/transport/ComDevice.h"

AnsiString ComDevice::GetName() const {
  const std::scoped_lock lock(FPathMutex);
  return FPath.empty() ? "No Device Connected" : FPath;
}

void ComDevice::SetPath(const AnsiString& path) {
  const std::scoped_lock lock(FPathMutex);
  FPath = path;
}
