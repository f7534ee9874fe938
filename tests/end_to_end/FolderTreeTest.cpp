/*
 * Runs the folder tree on real files in a sandbox, with desktop input, and compares the disk with
 * what the tree shows. One test renames, moves and deletes, one answers the modal folder dialog,
 * and one checks when the gallery's sample folder is removed along with its object.
 */
#include <fstream>

#include "foldertree/KVTreeView.h"
#include "gallery/pages/SampleFolder.h"
#include "platform/ui/Timer.h"
#include "support/Desktop.h"
#include "support/Sandbox.h"
#include "support/UiTest.h"

namespace {

TEST(FolderTree, AUserRenamesAFileDragsItOntoAFolderAndDeletesAnother) {
  const Sandbox disk;
  disk.Make({{"archive/", ""}, {"run", "power"}, {"scrap", "noise"}});
  TForm form(nullptr);
  form.SetSize({500, 300});
  auto& tree = *form.Create<TKVTreeView>();
  tree.SetParent(&form);
  tree.SetAlign(alClient);
  tree.ReLoad();
  bool mapped = false;
  tree.SetExpansionState(disk / "", mapped, "");
  ShowOnDesktop(form);
  // Looks the node up at each call, because renames and drops move the rows. The path must have a
  // node.
  const auto labelOf = [&](const char* path) {
    return tree.DisplayRect(tree.GetNodeAtPath(disk / path), true).Center();
  };

  DesktopClick(tree, labelOf("run"));
  Xdotool("key F2");
  ASSERT_TRUE(WaitUntil([&] { return tree.IsEditing(); }));
  // The quotes keep both words in one argument. The typed text replaces the old name.
  Xdotool("type \"best run\"");
  Xdotool("key Return");
  ASSERT_TRUE(WaitUntil([&] { return tree.GetNodeAtPath(disk / "best run"); }));

  DesktopDrag(tree, labelOf("best run"), labelOf("archive"));
  ASSERT_TRUE(WaitUntil([&] { return !tree.GetNodeAtPath(disk / "best run"); }));
  EXPECT_EQ(disk.List(), (Files{{"archive/best run", "power"}, {"scrap", "noise"}}));

  MessageBoxes boxes;
  // Deleting asks first, so the answer has to be ready before the key is sent.
  boxes.Answers = {mrYes};
  DesktopClick(tree, labelOf("scrap"));
  Xdotool("key Delete");
  ASSERT_TRUE(WaitUntil([&] { return !boxes.Take().empty(); }));
  EXPECT_EQ(FilesIn(disk.GetTrash() + "/files"), (Files{{"scrap", "noise"}}));
}

TEST(FolderTree, BrowsingAnswersTheChosenFolderAndNothingWhenCancelled) {
  const Sandbox disk;
  disk.Make({{"old runs/", ""}});
  TForm form(nullptr);
  auto& tree = *form.Create<TKVTreeView>();
  tree.SetParent(&form);
  ShowOnDesktop(form);
  const auto browse = [&](const AnsiString& typed, const AnsiString& key) {
    TTimer user(nullptr);
    user.SetInterval(1);
    // BrowseForFolder does not return until the dialog closes, so the input comes from a timer
    // that runs in the dialog's loop. It switches itself off first, to type just once.
    user.OnTimer = [&](TObject*) {
      user.SetEnabled(false);
      Xdotool("search --sync --onlyvisible --name ^Pick$ windowactivate --sync");
      Xdotool("type \"" + typed + '"');
      Xdotool("key " + key);
    };
    return tree.BrowseForFolder("Pick");
  };

  EXPECT_EQ(browse(disk / "old runs", "Return"), disk / "old runs");
  // Escape discards the typed text and answers an empty string.
  EXPECT_EQ(browse("no such folder", "Escape"), "");
}

TEST(FolderTree, TheGalleryRemovesItsSamplesOnlyIfNobodyHasTouchedThem) {
  // Held in an optional so that reset() runs the destructor at a chosen moment.
  std::optional<TSampleFolder> samples(std::in_place);
  AnsiString folder = samples->PathOf("");
  samples.reset();
  EXPECT_FALSE(std::filesystem::exists(folder));

  for (const char* name : {"mine", "Fuel maps/Race/mine", "Fuel maps/Race/Sport 600.txt"}) {
    folder = samples.emplace().PathOf("");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // folder is listed.
    std::ofstream(folder + name) << "a real run";
    const Files before = FilesIn(folder);
    samples.reset();
    EXPECT_EQ(FilesIn(folder), before) << name;
    // The samples left the changed folder in place, so the test clears it away.
    std::filesystem::remove_all(folder);
  }
}

}  // namespace
