// Folders that exist for the length of a test.
#pragma once

#include <filesystem>

class TemporaryFolder {
 public:
  explicit TemporaryFolder(
      const std::filesystem::path& parent = std::filesystem::temp_directory_path());
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& GetPath() const { return FPath; }

 private:
  std::filesystem::path FPath;
};

// The process's home folder while it exists, so that no test sees the real settings or trash, nor,
// where a test makes one of its own, those of another test.
class TemporaryHome : public TemporaryFolder {
 public:
  TemporaryHome();
  ~TemporaryHome();

 private:
  std::filesystem::path FPrevious;
};
