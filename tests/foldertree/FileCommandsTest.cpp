/*
 * Runs the cut, copy, paste, delete, rename and hide commands of the folder tree and compares both
 * the items and the files on disk afterwards. A test lists files with Show, marks items with
 * Click, then calls a command or presses its key, while Answering or Boxes.Answers supplies the
 * replies to message boxes. The clipboard carries over from step to step inside a test, so the
 * order of the pastes matters.
 */
#include "FolderTreeFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using FileCommandsTest = FolderTreeFixture;
using T = TKVTreeView;

TEST_F(FileCommandsTest, EveryShortcutCutsCopiesOrPastes) {
  const struct {
    TKey Take;
    TShiftState TakeShift;
    TKey Paste;
    TShiftState PasteShift;
    bool Moves;
  } cases[] = {{TKey{'X'}, {ssCtrl}, TKey{'V'}, {ssCtrl}, true},
               {vkDelete, {ssShift}, vkInsert, {ssShift}, true},
               {TKey{'C'}, {ssCtrl}, TKey{'V'}, {ssCtrl}, false},
               {vkInsert, {ssCtrl}, vkInsert, {ssShift}, false}};
  // A space, non-ASCII characters and a file inside a folder show that such paths come through the
  // clipboard intact.
  const Files taken{{"a b", "1"}, {"日本/f", "2"}};
  for (const auto& keys : cases) {
    // The pass before filled "to", and may have emptied "from", so both are reset. Otherwise a
    // later paste would meet files of the same name.
    std::filesystem::remove_all(Disk / "to");
    MakeFiles(Disk / "from", taken);
    Show({{"to/", ""}});
    Click("from/a b");
    Click("from/日本", {ssCtrl});
    PressKey(keys.Take, keys.TakeShift);
    EXPECT_EQ(Node("from/a b")->HasState(nsCut), keys.Moves);
    Click("to");
    PressKey(keys.Paste, keys.PasteShift);

    EXPECT_EQ(FilesIn(Disk / "to"), taken);
    EXPECT_EQ(FilesIn(Disk / "from"), keys.Moves ? Files() : taken);
    EXPECT_EQ(Tree->GetSelectedNode(), Node("to"));
    EXPECT_FALSE(Tree->PasteSelect()) << "the clipboard is empty again";
  }
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(FileCommandsTest, APasteThatDoesNotSucceedKeepsTheClipboard) {
  Show({{"f", "new"}, {"g", ""}, {"to/f", "old"}});
  Click("f");
  Tree->CopySelect();
  // Neither a file nor the computer item can be pasted into, and each attempt reports error 1. The
  // copy taken once above has to outlast both, since the pastes below use it again.
  for (const TTreeNode* target : {Node("g"), Root()}) {
    Click(target);
    EXPECT_FALSE(Tree->PasteSelect());
  }
  EXPECT_THAT(TakeErrors(), ElementsAre(1, 1));

  Click("to");
  EXPECT_FALSE(Answering({mrCancel}, &T::PasteSelect));
  {
    // "new" has three characters and the limit is 2, so the paste fails after the yes, and a
    // second box takes mrOk. The block ends the limit, or the last paste would fail as well.
    const FileSizeLimit limit(2);
    EXPECT_FALSE(Answering({mrYes, mrOk}, &T::PasteSelect));
  }
  EXPECT_EQ(FilesIn(Disk / "to"), (Files{{"f", "old"}}));
  EXPECT_TRUE(Answering({mrYes}, &T::PasteSelect));
  EXPECT_EQ(FilesIn(Disk / "to"), (Files{{"f", "new"}}));
}

TEST_F(FileCommandsTest, AMoveToAnotherDriveLeavesTheSource) {
  Show({{"f", "1"}});
  Click("f");
  Tree->CutSelect();
  // On another drive the cut ends as a copy, so f is expected on both C and E.
  Click(Tree->GetNodeAtPath(Disk.Outer("E")));
  EXPECT_TRUE(Tree->PasteSelect());
  EXPECT_EQ(FilesIn(Disk.Outer("")), (Files{{"C/f", "1"}, {"E/f", "1"}}));
}

TEST_F(FileCommandsTest, TheRootAndDrivesAreNeverCutDeletedRenamedOrHidden) {
  Show({{"f", "1"}});
  const Files before = FilesIn(Disk.Outer(""));
  // Node("") is drive C itself, because Node puts the path behind Disk.
  for (const TTreeNode* node : {Root(), Node("")}) {
    Click(node);
    EXPECT_FALSE(Tree->CutSelect());
    EXPECT_FALSE(Tree->DeleteSelected());
    EXPECT_FALSE(Tree->EditSelected());
    EXPECT_FALSE(Tree->SetSelectedHidden(true));
  }
  EXPECT_EQ(FilesIn(Disk.Outer("")), before);
}

TEST_F(FileCommandsTest, DeleteTrashesWhatIsHighlightedAndNothingElse) {
  Show({{"d/a", "1"}, {"d/b", "2"}, {"d/c", "3"}});
  Click("d/a");
  EXPECT_FALSE(Answering({mrNo}, &T::DeleteSelected));

  // Shift extends the selection from a to c, and Ctrl takes c out again, which leaves a and b
  // under a single question.
  Click("d/a");
  Click("d/c", {ssShift});
  Click("d/c", {ssCtrl});
  Boxes.Answers = {mrYes};
  PressKey(vkDelete);

  EXPECT_EQ(Boxes.Take().size(), 1U);
  EXPECT_THAT(Captions(Node("d")), ElementsAre("c"));
  EXPECT_THAT(Highlighted(), ElementsAre("d"));
  EXPECT_EQ(FilesIn(Disk.GetTrash() + "/files"), (Files{{"a", "1"}, {"b", "2"}}));
  EXPECT_TRUE(FilesIn(Disk.GetTrash() + "/info").contains("a.trashinfo"));
}

TEST_F(FileCommandsTest, DeletingAMappedFolderRemovesOnlyTheMapping) {
  Disk.Make({{"a/f", "1"}});
  for (const char* name : {"Kept", "Two", "One"}) Tree->MapPath(Disk / "a", name);
  Click(Mapped("One"));
  Click(Mapped("Two"), {ssCtrl});
  EXPECT_TRUE(Tree->DeleteSelected());
  EXPECT_THAT(Highlighted(), ElementsAre("Computer"));
  EXPECT_EQ(Disk.List(), (Files{{"a/f", "1"}}));
  Restart();
  EXPECT_THAT(Mappings(), ElementsAre("Kept=a"));
}

TEST_F(FileCommandsTest, DeletingAFolderUpdatesEveryPlaceThatShowsIt) {
  // As text "a/bb" starts with "a/b", yet it is not inside that folder. Deleting a/b must drop
  // Inner at a/b/c and keep Beside, which a bare prefix comparison would get wrong.
  Disk.Make({{"a/b/c/", ""}, {"a/bb/", ""}});
  for (const auto& [path, name] :
       {std::pair{"a", "Outer"}, {"a", "Twin"}, {"a/b/c", "Inner"}, {"a/bb", "Beside"}}) {
    Tree->MapPath(Disk / path, name);
  }
  Show({});
  Click(Mapped("Outer/b"));

  EXPECT_TRUE(Answering({mrYes}, &T::DeleteSelected));

  EXPECT_THAT(Mappings(), ElementsAre("Beside=a/bb", "Twin=a", "Outer=a"));
  for (const TTreeNode* folder : {Mapped("Outer"), Mapped("Twin"), Node("a")}) {
    EXPECT_THAT(Captions(folder), ElementsAre("bb"));
  }
  EXPECT_EQ(Tree->GetSelectedNode(), Mapped("Outer"));
}

TEST_F(FileCommandsTest, HidingAnswersFalseWhenAnyItemFailed) {
  Show({{"a", ""}, {"b", ""}, {"c", ""}});
  Click("a");
  Click("b", {ssShift});
  EXPECT_FALSE(Tree->GetSelectedHidden());
  // The folder a vanishes without the tree knowing, so hiding it fails while b is still hidden.
  // The answer is false, but the part that worked is not undone.
  std::filesystem::remove(Disk / "a");
  EXPECT_FALSE(Tree->SetSelectedHidden(true));
  EXPECT_THAT(Captions(Node("")), ElementsAre("a", "c"));

  Tree->SetShowHidden(true);
  Click("b");
  // Here b is hidden and c is not, and the mixed pair counts as hidden.
  Click("c", {ssShift});
  EXPECT_TRUE(Tree->GetSelectedHidden());
  EXPECT_TRUE(Tree->SetSelectedHidden(true));
  EXPECT_TRUE(Node("c")->HasState(nsCut));
  EXPECT_TRUE(Tree->SetSelectedHidden(false));
  EXPECT_FALSE(Node("c")->HasState(nsCut));
  EXPECT_EQ(Disk.List(), (Files{{"b", ""}, {"c", ""}}));
}

TEST_F(FileCommandsTest, HidingAMappedFolderKeepsTheMapping) {
  Disk.Make({{"a/", ""}});
  Tree->MapPath(Disk / "a", "Fav");
  Click(Mapped("Fav"));
  EXPECT_TRUE(Tree->SetSelectedHidden(true));
  EXPECT_THAT(Mappings(), ElementsAre("Fav=a"));
}

}  // namespace
