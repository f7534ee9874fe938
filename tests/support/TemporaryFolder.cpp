/*
 * Makes uniquely named folders that are removed with their contents when the object goes, and can
 * point the process's home at one. The environment is shared by the whole process, so homes must
 * end in the reverse order of their making.
 */
#include "support/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace {

const std::string kPrefix = "surgefeed-test-";

void MoveHomeTo(const std::filesystem::path& folder) {
  setenv("HOME", folder.c_str(), 1);
  setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
}

}  // namespace

TemporaryFolder::TemporaryFolder(const std::filesystem::path& parent) {
  // mkdtemp replaces the six X in place, so the string then holds the real path.
  std::string pattern = std::filesystem::canonical(parent) / (kPrefix + "XXXXXX");
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
  FPath = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(FPath, ignored);
}

TemporaryHome::TemporaryHome() {
  if (const char* home = getenv("HOME")) FPrevious = home;
  MoveHomeTo(GetPath());
  // Without these, programs fall back to folders below HOME.
  for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) unsetenv(name);
}

// The real home is never put back: what runs at exit must not find it either.
TemporaryHome::~TemporaryHome() {
  // The prefix tells an enclosing test home, which is restored, from the real one.
  if (FPrevious.filename().string().starts_with(kPrefix)) MoveHomeTo(FPrevious);
}
