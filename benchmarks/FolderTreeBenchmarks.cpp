/*
 * Times expanding and selecting in a tree that lists a folder of empty files, beside a bare
 * directory listing of the same folder. A scene replaces the volume source with one that names
 * only this folder, which becomes the drive under the tree's first node. The scene then goes
 * through expand, select and paint calls, and its destructor puts the former source back.
 */
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <sys/stat.h>

#include <fstream>
#include <map>

#include "foldertree/KVTreeView.h"
#include "platform/core/Text.h"
#include "platform/shell/Volumes.h"
#include "platform/ui/Application.h"
#include "support/TemporaryFolder.h"

namespace {

// Made once for each count.
AnsiString FolderOfFiles(std::int64_t count) {
  // The map keeps its folders until the program ends, so benchmarks with the same count share one,
  // and files are written only for a new entry.
  static std::map<std::int64_t, TemporaryFolder> folders;
  const auto [entry, isNew] = folders.try_emplace(count);
  const std::filesystem::path& path = entry->second.GetPath();
  for (std::int64_t i = 0; isNew && i < count; ++i) {
    std::ofstream(path / Format("Run %d.txt", i)).close();
  }
  return path;
}

// A showing tree whose one drive is the folder.
class TTreeScene {
 public:
  explicit TTreeScene(const AnsiString& folder)
      : FPrevious(ReplaceVolumeSource([=] { return std::vector<TVolume>{{folder}}; })) {
    Tree.SetParent(&FForm);
    Tree.SetAlign(alClient);
    FForm.SetSize({400, 600});
    FForm.Show();
    Reset();
  }
  ~TTreeScene() { ReplaceVolumeSource(FPrevious); }

  void Reset() {
    Tree.ReLoad();
    // ExpandDrive takes the first child of this node, so the node is left expanded.
    Tree.GetItems()->GetFirstNode()->Expand();
    Paint();
  }
  void ExpandDrive() {
    Tree.GetItems()->GetFirstNode()->GetFirstChild()->Expand();
    Paint();
  }
  // One round lays the rows out, and asks for the paint that the next serves.
  static void Paint() {
    Application().ProcessMessages();
    Application().ProcessMessages();
  }

 private:
  // Declared first, so that the volume source is already replaced when the form and the tree are
  // built.
  TVolumeSource FPrevious;
  TForm FForm{nullptr};

 public:
  // Must stand after FForm, which its initializer calls.
  TKVTreeView& Tree = *FForm.Create<TKVTreeView>();
};

void BareListing(benchmark::State& state) {
  const AnsiString folder = FolderOfFiles(state.range(0));
  for ([[maybe_unused]] auto iteration : state) {
    DIR* const listing = opendir(folder.c_str());
    struct stat status;
    while (const dirent* entry = readdir(listing)) {
      benchmark::DoNotOptimize(fstatat(dirfd(listing), entry->d_name, &status, 0));
    }
    closedir(listing);
  }
}
BENCHMARK(BareListing)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// Listed, sorted and painted. Goals: 10000 at most 5 times BareListing/10000, and 100000 at most 15
// times 10000.
void TreeExpand(benchmark::State& state) {
  TTreeScene scene(FolderOfFiles(state.range(0)));
  for ([[maybe_unused]] auto iteration : state) {
    scene.ExpandDrive();
    // The reload and its paint stay out of the measured time.
    state.PauseTiming();
    scene.Reset();
    state.ResumeTiming();
  }
}
BENCHMARK(TreeExpand)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// Goal: grows about as the count does.
void TreeSelectAll(benchmark::State& state) {
  TTreeScene scene(FolderOfFiles(state.range(0)));
  scene.ExpandDrive();
  for ([[maybe_unused]] auto iteration : state) {
    // One iteration selects and then clears, so the next starts with nothing selected.
    for (const bool select : {true, false}) {
      scene.Tree.SelectAll(select);
      TTreeScene::Paint();
    }
  }
}
BENCHMARK(TreeSelectAll)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
