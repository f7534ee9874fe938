/*
 * Tests the mapped folders: adding them, refusing them, storing them in the registry and keeping
 * them right when folders move. MapPath answers with a code, 0 for success, while MapSelected
 * reports its code through OnError, which TakeErrors reads and clears. Most checks compare
 * Mappings, which lists the newest first, and many call Restart before that so that the result
 * comes from the registry and not from the old tree.
 */
#include <climits>

#include "FolderTreeFixture.h"
#include "platform/shell/Paths.h"
#include "platform/shell/Registry.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using MappingTest = FolderTreeFixture;

TEST_F(MappingTest, MappedFoldersKeepTheirOrderAcrossARestart) {
  Show({{"a/", ""}, {"größe 2/x/", ""}, {"c/", ""}});
  EXPECT_EQ(Tree->MapPath(Disk / "a/", "First"), 0);
  Click("größe 2");
  EXPECT_TRUE(Tree->MapSelected());
  EXPECT_EQ(Tree->GetSelectedNode(), Mapped("größe 2"));
  EXPECT_THAT(Highlighted(), ElementsAre("größe 2"));
  EXPECT_TRUE(Tree->MapNode(Node("c")));

  Restart();

  EXPECT_THAT(Mappings(), ElementsAre("c=c", "größe 2=größe 2", "First=a"));
  Mapped("größe 2")->Expand();
  EXPECT_EQ(Tree->FindMappedNode(Mapped("größe 2/x")), Mapped("größe 2"));
  TRegistry registry;
  registry.OpenKey(kKey);
  // The stored numbers run from the oldest to the newest, the reverse of the order on screen:
  // First was mapped first and has number 0, while c has number 2.
  EXPECT_EQ(registry.ReadInteger("Maps"), 3);
  EXPECT_EQ(registry.ReadString("MapName0"), "First");
  EXPECT_EQ(registry.ReadString("MapPath2"), Disk / "c");
}

TEST_F(MappingTest, RefusalsAddNothing) {
  Show({{"a/", ""}, {"b/a/", ""}, {"f", ""}});
  Tree->MapPath(Disk / "a", "a");

  // An empty path, the root of the file system, a whole drive and a missing folder all give 2. The
  // caption "a" is taken as well, but the path decides the code; a good path with that caption
  // gives 3 below.
  for (const AnsiString& path : {AnsiString(), AnsiString("/"), Disk / "", Disk / "missing"}) {
    EXPECT_EQ(Tree->MapPath(path, "a"), 2) << path;
  }
  EXPECT_EQ(Tree->MapPath(Disk / "b", "a"), 3);
  TTreeNode* drive = Tree->GetNodeAtPath(Disk.Outer("C"));
  ASSERT_NE(drive, nullptr);
  for (TTreeNode* node : {Node("f"), Mapped("a"), Root(), drive}) EXPECT_FALSE(Tree->MapNode(node));
  EXPECT_FALSE(Tree->MapSelected());
  EXPECT_THAT(TakeErrors(), IsEmpty());

  Click("b/a");
  EXPECT_FALSE(Tree->MapSelected());
  EXPECT_EQ(Tree->GetSelectedNode(), Node("b/a"));
  // Two items are selected, which gives error 2. The 3 before it came from b/a, whose own name is
  // already a caption.
  Click("a");
  Click("b", {ssCtrl});
  EXPECT_FALSE(Tree->MapSelected());
  EXPECT_THAT(TakeErrors(), ElementsAre(3, 2));
  EXPECT_THAT(Mappings(), ElementsAre("a=a"));
}

TEST_F(MappingTest, OnlyFoldersAreMappedAndACaptionCannotHoldASeparator) {
  Show({{"a/", ""}, {"f", ""}, {"dangling", "-> gone"}, {"to file", "-> f"}, {"to a", "-> a"}});

  for (const char* path : {"f", "dangling", "to file"}) {
    EXPECT_EQ(Tree->MapPath(Disk / path, path), 2) << path;
  }
  // Lookups join captions with a slash, as in Mapped("größe 2/x"), so a slash inside a caption
  // would be ambiguous.
  for (const char* caption : {"x/y", ""}) EXPECT_EQ(Tree->MapPath(Disk / "a", caption), 5);
  // A link to a folder may be mapped, and the mapping keeps the path of the link, not of its
  // target.
  EXPECT_EQ(Tree->MapPath(Disk / "to a", "Linked"), 0);
  EXPECT_THAT(TakeErrors(), IsEmpty());

  Restart();
  EXPECT_THAT(Mappings(), ElementsAre("Linked=to a"));
}

TEST_F(MappingTest, MappedFoldersFollowTheMovesMadeInTheTree) {
  Disk.Make({{"a/m/", ""}, {"b/n/", ""}, {"c/", ""}, {"d/", ""}, {"gone/", ""}, {"to/", ""}});
  for (const char* path : {"a/m", "b/n", "c", "d", "gone"}) {
    Tree->MapPath(Disk / path, ExtractFileName(path));
  }
  Show({});

  // The mapping m points inside a, so it has to change along with its parent folder.
  Click("a");
  Tree->CutSelect();
  Click("to");
  EXPECT_TRUE(Tree->PasteSelect());
  Click(Mapped("c"));
  Tree->CutSelect();
  Click("to");
  EXPECT_TRUE(Tree->PasteSelect());
  Drag(Node("b"), Node("to"));
  // With Ctrl the drag copies, so d is still in its place and its mapping must not move.
  Drag(Node("d"), Node("to"), {ssCtrl});
  std::filesystem::remove(Disk / "gone");
  Tree->Refresh();
  Restart();

  EXPECT_THAT(Mappings(), ElementsAre("d=d", "c=to/c", "n=to/b/n", "m=to/a/m"));
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(MappingTest, DamagedEntriesAreSkippedWhateverTheStoredCount) {
  Disk.Make({{"a/", ""}, {"b/", ""}});
  const auto restoreWith = [&](int count) {
    TRegistry registry;
    registry.OpenKey(kKey);
    registry.WriteInteger("Maps", count);
    // Entry 2 points to a missing folder, 3 to the drive itself, and 1 has a path but no name, so
    // these are skipped. Both 0 and 9 map a, which is allowed because their captions differ.
    for (const auto& [number, path] :
         {std::pair{"0", "a"}, {"2", "gone"}, {"3", ""}, {"10", "b/"}, {"9", "a"}}) {
      registry.WriteString(AnsiString("MapName") + number, number);
      registry.WriteString(AnsiString("MapPath") + number, Disk / path);
    }
    registry.WriteString("MapPath1", Disk / "b");
    registry.CloseKey();
    Restart();
    return Mappings();
  };
  EXPECT_THAT(restoreWith(-5), IsEmpty());
  // A count of 10 covers the numbers 0 to 9, so entry 10 appears only with the larger count.
  // INT_MAX also shows that the gaps after the last entry do no harm.
  EXPECT_THAT(restoreWith(10), ElementsAre("9=a", "0=a"));
  EXPECT_THAT(restoreWith(INT_MAX), ElementsAre("10=b", "9=a", "0=a"));

  Tree->MapPath(Disk / "b", "New");
  Restart();
  EXPECT_THAT(Mappings(), ElementsAre("New=b", "10=b", "9=a", "0=a"));
}

TEST_F(MappingTest, AMappingThatCannotBeStoredStillHoldsForThisRun) {
  Disk.Make({{"a/", ""}});
  Tree->MapPath(Disk / "a", "Stored");
  // The limit keeps the second mapping from reaching the registry, yet the tree has to accept it
  // and keep it through a refresh.
  const FileSizeLimit limit(5);
  EXPECT_EQ(Tree->MapPath(Disk / "a", "Unstored"), 0);
  Tree->Refresh();
  EXPECT_THAT(Mappings(), ElementsAre("Unstored=a", "Stored=a"));
}

TEST_F(MappingTest, ATreeThatWasNeverFilledLeavesTheStoredListAlone) {
  Disk.Make({{"a/", ""}});
  Tree->MapPath(Disk / "a", "Kept");
  // This tree has the same key but was never loaded. If it accepted the mapping and saved its own
  // list, Kept would be lost.
  TKVTreeView empty(nullptr);
  empty.RegistryKey = kKey;
  EXPECT_NE(empty.MapPath(Disk / "a", "Other"), 0);
  Restart();
  EXPECT_THAT(Mappings(), ElementsAre("Kept=a"));
}

}  // namespace
