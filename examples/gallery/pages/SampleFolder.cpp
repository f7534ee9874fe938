/*
 * Makes a folder of dummy files in the system's temporary directory and cleans up after itself.
 * The constructor notes in FDates the modification time of each path that it made, and the
 * destructor compares these with the disk to choose between removing the paths and leaving them
 * with a message.
 */
#include "gallery/pages/SampleFolder.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <random>

namespace {

namespace fs = std::filesystem;

constexpr const char* kSampleFiles[] = {
    "Customers/Almeida/Roadster/Baseline.txt",
    "Customers/Lindqvist/Sport 600/01 Stock.txt",
    "Customers/Lindqvist/Sport 600/02 New exhaust.txt",
    "Customers/Lindqvist/Sport 600/03 Richer midrange.txt",
    "Customers/Lindqvist/Sport 600/04 Surgefeed on.txt",
    "Customers/Lindqvist/Tourer 1200/Baseline.txt",
    "Customers/Okafor/Trail 450/Baseline.txt",
    "Fuel maps/Race/Sport 600.txt",
    "Fuel maps/Street/Sport 600.txt",
};
constexpr size_t kSizeStep = 3700;

fs::path CreateTemporaryFolder() {
  const fs::path parent = fs::canonical(fs::temp_directory_path());
  std::random_device random;
  fs::path path;
  // create_directory returns false when the folder exists already, so another number is tried and
  // a folder of someone else's is never taken over.
  do {
    path = parent / ("surgefeed-samples-" + std::to_string(random()));
  } while (!fs::create_directory(path));
  fs::permissions(path, fs::perms::owner_all);
  return path;
}

}  // namespace

TSampleFolder::TSampleFolder() : FPath(CreateTemporaryFolder()) {
  // Dated back, so that a change shows even on a disk with a coarse clock.
  const auto date = fs::file_time_type::clock::now() - std::chrono::minutes(1);
  size_t size = 0;
  for (const char* name : kSampleFiles) {
    const fs::path file = FPath / name;
    fs::create_directories(file.parent_path());
    // Each file is 3700 bytes longer than the one before: 3700, 7400 and so on up to 33300. The
    // temporary stream closes at the end of the statement, so no write is pending when the dates
    // are set.
    std::ofstream(file) << AnsiString(size += kSizeStep, ' ');
    // Climbs from the file up to FPath itself; folders shared by several files are entered once.
    for (fs::path made = file; made != FPath.parent_path(); made = made.parent_path()) {
      FDates.try_emplace(made);
    }
  }
  // The dates wait until everything exists, as each new entry would change its folder's date
  // again. They are read back because the disk may store them rounded.
  for (auto& [path, stored] : FDates) {
    fs::last_write_time(path, date);
    stored = fs::last_write_time(path);
  }
}

TSampleFolder::~TSampleFolder() {
  if (!IsUntouched()) {
    std::cerr << "The samples in " << FPath << " have been changed, so they were kept. Take your "
              << "own files out of there: the system empties its temporary folder.\n";
    return;
  }
  std::error_code ignored;
  // FDates lists contents before their folder, and remove deletes only empty folders. Errors are
  // swallowed so that the destructor does not throw.
  for (const auto& entry : FDates) fs::remove(entry.first, ignored);
}

// A folder's date changes with each entry that it gains, loses or has replaced.
bool TSampleFolder::IsUntouched() const {
  return std::ranges::all_of(FDates, [](const auto& entry) {
    std::error_code error;
    // A path that is gone yields the smallest possible time, which differs from the stored one and
    // so counts as a change.
    return fs::last_write_time(entry.first, error) == entry.second;
  });
}
