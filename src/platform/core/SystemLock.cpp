#include "platform/core/SystemLock.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCryptographicHash>

#include <cerrno>
#include <utility>

namespace {

// The lock is a socket address in the abstract namespace (the leading NUL), which the kernel gives
// to one socket at a time. The digest makes a name of any length fit.
sockaddr_un MakeAddress(const AnsiString& name) {
  const QByteArray digest =
      QCryptographicHash::hash(QByteArray::fromStdString(name), QCryptographicHash::Sha256);
  const std::string text = "surgefeed-lock-" + digest.toHex().toStdString();
  sockaddr_un address{.sun_family = AF_UNIX};
  text.copy(address.sun_path + 1, sizeof address.sun_path - 1);
  return address;
}

}  // namespace

TSystemLock::Outcome TSystemLock::TryTake(const AnsiString& name) {
  Release();
  FSocket = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (FSocket < 0) return Outcome::Failed;

  const sockaddr_un address = MakeAddress(name);
  if (bind(FSocket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
    return Outcome::Taken;
  }
  const bool held = errno == EADDRINUSE;
  Release();
  return held ? Outcome::HeldElsewhere : Outcome::Failed;
}

void TSystemLock::Release() {
  if (FSocket >= 0) close(std::exchange(FSocket, -1));
}
