#include "foldertree/KVTreeView.h"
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
  const auto labelOf = [&](const char* path) {
    return tree.DisplayRect(tree.GetNodeAtPath(disk / path), true).Center();
  };

  DesktopClick(tree, labelOf("run"));
  Xdotool("key F2");
  ASSERT_TRUE(WaitUntil([&] { return tree.IsEditing(); }));
  Xdotool("type \"best run\"");
  Xdotool("key Return");
  ASSERT_TRUE(WaitUntil([&] { return tree.GetNodeAtPath(disk / "best run"); }));

  DesktopDrag(tree, labelOf("best run"), labelOf("archive"));
  ASSERT_TRUE(WaitUntil([&] { return !tree.GetNodeAtPath(disk / "best run"); }));
  EXPECT_EQ(disk.List(), (Files{{"archive/best run", "power"}, {"scrap", "noise"}}));

  MessageBoxes boxes;
  boxes.Answers = {mrYes};
  DesktopClick(tree, labelOf("scrap"));
  Xdotool("key Delete");
  ASSERT_TRUE(WaitUntil([&] { return !boxes.Take().empty(); }));
  EXPECT_EQ(FilesIn(disk.GetTrash() + "/files"), (Files{{"scrap", "noise"}}));
}

}  // namespace
