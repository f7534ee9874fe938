/*
 * Tests renaming and new folders through the label editor, as a user would type them. Rename
 * selects an item, opens the editor with F2, types and accepts with Return, then waits for the
 * editor to close, so the disk can be checked straight after it. Refusals arrive as error codes,
 * while questions and failures on disk arrive as message boxes. Where a folder shows in several
 * places, the tests rename it in one and look in the others.
 */
#include "FolderTreeFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class NamingTest : public FolderTreeFixture {
 protected:
  void Rename(const TTreeNode* node, const AnsiString& name) {
    Click(node);
    PressKey(vkF2);
    ASSERT_TRUE(Tree->IsEditing());
    TypeText(name);
    PressKey(vkReturn);
    ASSERT_TRUE(WaitUntil([&] { return !Tree->IsEditing(); }));
  }
};

TEST_F(NamingTest, RenamingTrimsTheNameAndLetsTheHostChooseTheCaption) {
  Show({{"d/f", "1"}});
  Tree->OnEdited = [](TObject*, TTreeNode*, AnsiString& text) { text += "!"; };
  Rename(Node("d"), "  Größe 日本 ");
  EXPECT_EQ(Disk.List(), (Files{{"Größe 日本/f", "1"}}));
  // The handler changed the caption but not the file name. The lookup goes by captions and so
  // needs the "!", while the path that comes back is the one on disk.
  EXPECT_EQ(Tree->GetPathFromNode(Node("Größe 日本!/f")), Disk / "Größe 日本/f");
  EXPECT_TRUE(Tree->Focused());
}

TEST_F(NamingTest, BadNamesAreRefusedWithErrorFive) {
  Show({{"d/f", "1"}});
  // " .. " is refused because trimming turns it into "..".
  TStringList names{".", "..", " .. ", "../f"};
  // Each character is put behind an "a", so the name is bad for that character alone, as in "a*".
  for (const char character : AnsiString(R"(\*?/="<>|:,;+^)")) names.push_back({'a', character});
  for (const AnsiString& name : names) {
    Rename(Node("d/f"), name);
    EXPECT_THAT(TakeErrors(), ElementsAre(5)) << name;
  }
  EXPECT_EQ(Disk.List(), (Files{{"d/f", "1"}}));
}

TEST_F(NamingTest, WhileALabelIsEditedKeysGoToTheEditorAlone) {
  Show({{"a,b", "1"}, {"c", "2"}});
  Click("a,b");
  // F2 opens the editor and takes the three keys after it away from the tree. Otherwise Delete
  // would ask to trash the file, and Down would select c.
  for (const TKey key : {vkF2, vkDelete, vkDown, vkF5}) PressKey(key);
  TypeText("x");
  PressKey(vkEscape);
  ASSERT_TRUE(WaitUntil([&] { return !Tree->IsEditing(); }));
  EXPECT_THAT(Highlighted(), ElementsAre("a,b"));
  // Nothing is typed, so Return accepts "a,b" as it stands. A newly typed name with a comma would
  // give error 5.
  Rename(Node("a,b"), "");
  EXPECT_THAT(TakeErrors(), IsEmpty()) << "an unchanged name is not judged";

  PressKey(vkF2);
  TypeText("b");
  Click("c");
  EXPECT_EQ(Disk.List(), (Files{{"b", "1"}, {"c", "2"}})) << "a click elsewhere accepts";
}

TEST_F(NamingTest, OnlyOneItemOfAWritableTreeIsEdited) {
  Show({{"a", ""}, {"b", ""}});
  Click("a");
  Tree->ReadOnly = true;
  EXPECT_FALSE(Tree->EditSelected());
  Tree->ReadOnly = false;
  Click("b", {ssCtrl});
  EXPECT_FALSE(Tree->EditSelected());
  EXPECT_THAT(TakeErrors(), ElementsAre(4));
}

TEST_F(NamingTest, RenamingOntoAnotherFileAsksAndKeepsTheCaptionUnlessItHappens) {
  Show({{"a", "1"}, {"b", "2"}, {"gone", ""}});
  // The file is gone before it is renamed, so the rename fails with a box of its own. With the two
  // questions about b this makes the three boxes counted below.
  std::filesystem::remove(Disk / "gone");
  TStringList reported;
  Tree->OnEdited = [&](TObject*, TTreeNode*, AnsiString& text) { reported.push_back(text); };
  Rename(Node("gone"), "c");
  Boxes.Answers = {mrNo};
  Rename(Node("a"), "b");
  EXPECT_THAT(Captions(Node("")), ElementsAre("a", "b", "gone"));

  Boxes.Answers = {mrYes};
  Rename(Node("a"), "b");
  EXPECT_THAT(Captions(Node("")), ElementsAre("b", "gone"));
  EXPECT_EQ(Disk.List(), (Files{{"b", "1"}}));
  EXPECT_EQ(Boxes.Take().size(), 3U);
  // The handler gets the caption the item ends up with: the old one after a failure or a no, the
  // new one after the yes.
  EXPECT_THAT(reported, ElementsAre("gone", "a", "b"));
}

TEST_F(NamingTest, RenamingAMappedFolderChangesOnlyItsCaption) {
  Disk.Make({{"a/", ""}});
  Tree->MapPath(Disk / "a", "One");
  Tree->MapPath(Disk / "a", "Two");
  // "Two" is taken and gives 3, "a:b" holds a refused character and gives 5, so the item is still
  // called One when the last name comes.
  for (const char* name : {"Two", "a:b", "Three"}) Rename(Mapped("One"), name);
  EXPECT_THAT(TakeErrors(), ElementsAre(3, 5));
  Restart();
  EXPECT_THAT(Mappings(), ElementsAre("Two=a", "Three=a"));
}

TEST_F(NamingTest, MappingsFollowAFolderRenamedAnywhere) {
  Disk.Make({{"a/b/c/", ""}, {"a/bb/", ""}});
  for (const auto& [path, name] :
       {std::pair{"a", "Outer"}, {"a/b", "Same"}, {"a/b/c", "Inner"}, {"a/bb", "Beside"}}) {
    Tree->MapPath(Disk / path, name);
  }
  Show({});
  Rename(Node("a/b"), "x");
  EXPECT_THAT(Captions(Mapped("Outer")), ElementsAre("bb", "x"));
  // The first rename went through the drive and this one goes through the mapping, so changes are
  // followed in both directions.
  Rename(Mapped("Outer/x"), "y");
  EXPECT_EQ(Tree->GetPathFromNode(Node("a/y/c")), Disk / "a/y/c");

  Restart();
  EXPECT_THAT(Mappings(), ElementsAre("Beside=a/bb", "Inner=a/y/c", "Same=a/y", "Outer=a"));
}

TEST_F(NamingTest, ANewFolderTakesTheFirstFreeNameAndOpensForEditing) {
  Disk.Make({{"a/New Folder/", ""}, {"a/New Folder (2)/", ""}});
  Tree->MapPath(Disk / "a", "Fav");
  Show({});
  // The folder is closed on purpose: adding to it has to open it, or the new item could not be
  // selected.
  Mapped("Fav")->Collapse();

  EXPECT_TRUE(Tree->AddNewDirectory(Mapped("Fav"), ""));

  EXPECT_EQ(Tree->GetSelectedNode(), Mapped("Fav/New Folder (3)"));
  EXPECT_NE(Node("a/New Folder (3)"), nullptr);
  TypeText("Runs");
  PressKey(vkReturn);
  EXPECT_TRUE(WaitUntil([&] { return Disk.List().contains("a/Runs/"); }));

  Click("a/Runs");
  // With no parent given, the folder goes into the selected one.
  EXPECT_TRUE(Tree->AddNewDirectory(nullptr, "First"));
  EXPECT_EQ(Tree->GetSelectedNode(), Node("a/Runs/First"));
  EXPECT_TRUE(Mapped("Fav/Runs")->GetHasChildren());
}

TEST_F(NamingTest, ANewFolderIsRefusedWhereItCannotOrMustNotBe) {
  Disk.Make({{"d/full/", ""}, {"d/file", ""}});
  // With "full" itself this takes the numbered names up to "full (10)", so none of those is free.
  for (int i = 2; i <= 10; ++i) Disk.Make({{"d/full (" + std::to_string(i) + ")/", ""}});
  Show({});
  const Files before = Disk.List();
  // The last three names hold control characters: a tab, the delete character and U+0085 in UTF-8.
  for (const char* name :
       {"full", "file", ".", "..", "../out", "full/sub", "a\tb", "a\x7F", "a\xC2\x85"}) {
    EXPECT_FALSE(Tree->AddNewDirectory(Node("d"), name)) << name;
  }
  for (TTreeNode* parent : {Root(), Node("d/file")})
    EXPECT_FALSE(Tree->AddNewDirectory(parent, "x"));
  EXPECT_EQ(Disk.List(), before);
}

}  // namespace
