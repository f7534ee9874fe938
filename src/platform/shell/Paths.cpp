/*
 * Splits and compares slash-separated paths purely as strings, and vets names for new entries.
 */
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
  // Without a separator rfind answers npos, and npos + 1 wraps to 0: "a" has an empty folder part,
  // and ExtractFileName keeps it whole.
  return path.substr(0, path.rfind(kPathSeparator) + 1);
}

AnsiString ExtractFileName(const AnsiString& path) {
  return path.substr(path.rfind(kPathSeparator) + 1);
}

bool IsWithin(std::string_view path, std::string_view folder) {
  if (path.empty() || folder.empty()) return false;
  if (folder.ends_with(kPathSeparator)) folder.remove_suffix(1);
  // The next character must be a separator, so "/media/ab" isn't within "/media/a". The root has
  // become empty by now and holds every path that starts with a slash.
  return path.starts_with(folder) &&
         (path.size() == folder.size() || path[folder.size()] == kPathSeparator);
}

bool IsPlainName(std::string_view name) {
  const auto isRefused = [](unsigned char c) {
    return c == kPathSeparator || c < ' ' || c == 0x7F;
  };
  // U+0080 to U+009F, in UTF-8.
  const auto isUpperControl = [](unsigned char first, unsigned char second) {
    return first == 0xC2 && second >= 0x80 && second <= 0x9F;
  };
  return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, isRefused) &&
         std::ranges::adjacent_find(name, isUpperControl) == name.end();
}
