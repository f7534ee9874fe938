// Folders that exist for the length of a test.
#pragma once

#include <filesystem>

class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& GetPath() const { return FPath; }

 private:
  std::filesystem::path FPath;
};

// Becomes the process's home folder, so that no test sees the real settings or trash.
class TemporaryHome : public TemporaryFolder {
 public:
  TemporaryHome();
};
