#include "platform/shell/Paths.h"

#include <algorithm>

AnsiString AddSlash(AnsiString path) {
  if (!path.empty() && !path.ends_with(kPathSeparator)) path += kPathSeparator;
  return path;
}

AnsiString DelSlash(AnsiString path) {
  if (path.ends_with(kPathSeparator)) path.pop_back();
  return path;
}

AnsiString ExtractFilePath(const AnsiString& path) {
  return path.substr(0, path.rfind(kPathSeparator) + 1);
}

AnsiString ExtractFileName(const AnsiString& path) {
  return path.substr(path.rfind(kPathSeparator) + 1);
}

bool IsWithin(std::string_view path, std::string_view folder) {
  if (path.empty() || folder.empty()) return false;
  if (folder.ends_with(kPathSeparator)) folder.remove_suffix(1);
  return path.starts_with(folder) &&
         (path.size() == folder.size() || path[folder.size()] == kPathSeparator);
}

bool IsPlainName(std::string_view name) {
  const auto isRefused = [](unsigned char c) {
    return c == kPathSeparator || c < ' ' || c == 0x7F;
  };
  return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, isRefused);
}
