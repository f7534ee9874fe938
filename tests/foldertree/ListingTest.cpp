/*
 * Checks what the tree lists, in which order, and what survives a refresh. Tests change the disk
 * or the drive list first and then trigger a listing by Show, ReLoad, Refresh, F5 or an expansion,
 * because the tree is not told of changes made outside it. Several of them map a folder so that it
 * shows both below its mapping and below the drive, and the two places must keep their own state.
 * The last test repeats a whole session and interferes at a different handler call each time.
 */
#include "FolderTreeFixture.h"
#include "platform/ui/Screen.h"
#include "support/PublishedProperties.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;
using ListingTest = FolderTreeFixture;

TEST_F(ListingTest, AFormFillsTheTreeWithTheComputerAndItsDrives) {
  // The form text names the class as a string, so the class is registered before the form is read.
  RegisterClasses<TKVTreeView>();
  TForm form(nullptr);
  ReadForm(form, R"({"class": "TForm", "children": [{"class": "TKVTreeView", "name": "Tree"}]})",
           "form.json");
  const auto& tree = dynamic_cast<TKVTreeView&>(*form.FindComponent("Tree"));
  const TTreeNode* root = tree.GetItems()->GetFirstNode();

  ASSERT_TRUE(tree.IsNodeRoot(root));
  EXPECT_TRUE(root->GetExpanded());
  // A caption is the path in brackets, two spaces and the label of the drive. E has no label, so
  // its caption ends with the spaces.
  EXPECT_THAT(Captions(root),
              ElementsAre('(' + Disk.Outer("C") + ")  Work ", '(' + Disk.Outer("E") + ")  "));
  EXPECT_EQ(tree.GetPathFromNode(root->GetFirstChild()), Disk / "");
  EXPECT_EQ(root->GetFirstChild()->GetCount(), 0) << "listed only when expanded";
}

TEST_F(ListingTest, FoldersGoFirstByNameAndFilesByTheSortMethod) {
  Disk.Make({{"b.run", ""}, {"A.run", ""}, {"Émile", ""}, {"éa", ""}, {"Zoo/", ""}, {"ant/", ""}});
  auto date = fs::last_write_time(Disk / "b.run");
  // Each name gets a time one hour before the one ahead of it, so ant is the newest and Émile the
  // oldest. Sorting by date puts the oldest file first, while the folders stay in order of name,
  // although Zoo is older than ant.
  for (const char* name : {"ant", "Zoo", "A.run", "éa", "b.run", "Émile"}) {
    fs::last_write_time(Disk / name, date -= std::chrono::hours(1));
  }
  Show({});
  EXPECT_THAT(Captions(Node("")), ElementsAre("ant", "Zoo", "A.run", "b.run", "éa", "Émile"));
  Tree->SetSortMethod(srtDate);
  EXPECT_THAT(Captions(Node("")), ElementsAre("ant", "Zoo", "Émile", "b.run", "éa", "A.run"));
}

TEST_F(ListingTest, HiddenEntriesAndFilesShowOnlyWhenAskedFor) {
  Tree->OnValidateFile = [&](TObject*, const AnsiString& path, bool& allow) {
    EXPECT_EQ(Screen().GetCursor(), crHourGlass);
    allow = path != Disk / "refused" && path != Disk / ".hidden";
  };
  // The text in ".hidden" names the file "listed", which hides it. The handler refuses ".hidden"
  // itself, so that file stays out even when hidden entries are shown.
  Show({{".dot/", ""}, {".hidden", "listed"}, {"listed", ""}, {"refused", ""}, {"runs/a", ""}});
  EXPECT_THAT(Captions(Node("")), ElementsAre("runs"));
  EXPECT_EQ(Screen().GetCursor(), crDefault);

  Tree->SetShowHidden(true);
  EXPECT_THAT(Captions(Node("")), ElementsAre(".dot", "runs", "listed"));
  EXPECT_TRUE(Node("listed")->HasState(nsCut));
  EXPECT_FALSE(Node(".dot")->GetHasChildren());

  // A folder that is collapsed when files are switched off keeps its button, as its contents are
  // not known yet. Expanding it finds just the file a, and the button goes.
  Node("runs")->Collapse();
  Tree->SetShowFiles(false);
  EXPECT_TRUE(Node("runs")->GetHasChildren());
  Node("runs")->Expand();
  EXPECT_FALSE(Node("runs")->GetHasChildren());
}

TEST_F(ListingTest, BelowAMappedFolderOnlyLevelFourShowsFiles) {
  // The computer is level 0, so Runs is level 1 and the folders 2, 3 and 4 have the levels of
  // their names. That makes 4 the one place below Runs that shows its f. Under the drive the same
  // folder 1 is not restricted.
  Disk.Make({{"1/f", ""}, {"1/2/3/f", ""}, {"1/2/3/4/f", ""}, {"1/2/3/4/5/f", ""}});
  Tree->MapPath(Disk / "1", "Runs");
  Show({});
  EXPECT_THAT(Captions(Mapped("Runs")), ElementsAre("2"));
  EXPECT_THAT(Captions(Mapped("Runs/2/3")), ElementsAre("4"));
  EXPECT_THAT(Captions(Mapped("Runs/2/3/4")), ElementsAre("5", "f"));
  EXPECT_THAT(Captions(Mapped("Runs/2/3/4/5")), IsEmpty());
  EXPECT_THAT(Captions(Node("1")), ElementsAre("2", "f"));

  // Changing the field lists nothing by itself; the refresh applies it.
  Tree->RestrictLevel = false;
  Tree->Refresh();
  EXPECT_THAT(Captions(Mapped("Runs")), ElementsAre("2", "f"));
}

TEST_F(ListingTest, ARemovableDriveIsReadAtEachExpansionAndEmptiedOnceItIsOut) {
  MakeFiles(Disk.Outer("E"), {{"old/f", ""}});
  TTreeNode* stick = Tree->GetNodeAtPath(Disk.Outer("E"));
  stick->Expand();
  stick->Collapse();
  MakeFiles(Disk.Outer("E"), {{"new", ""}});
  stick->Expand();
  EXPECT_THAT(Captions(stick), ElementsAre("old", "new"));

  // E is the last drive in the list. Expanding a folder on it is what reveals that the drive is
  // out, and then the whole drive is emptied, not just that folder. It keeps its button, so it can
  // be tried again.
  Disk.Drives.pop_back();
  stick->GetFirstChild()->Expand();
  EXPECT_THAT(Captions(stick), IsEmpty());
  EXPECT_TRUE(stick->GetHasChildren());
}

TEST_F(ListingTest, RefreshKeepsExpansionAndSelectionApartForEachPlaceAFolderShows) {
  Disk.Make({{"a/b/c/", ""}, {"a/x/y/", ""}});
  Tree->MapPath(Disk / "a", "Fav");
  Show({});
  // The two places get opposite states: b is closed below the drive and open below Fav, and x the
  // other way round. A state remembered by path alone would mix them up.
  Node("a/b")->Collapse();
  Mapped("Fav/x")->Collapse();
  Click(Mapped("Fav/b/c"));
  Disk.Make({{"a/b/new/", ""}});

  PressKey(vkF5);

  EXPECT_THAT(Captions(Mapped("Fav/b")), ElementsAre("c", "new"));
  EXPECT_FALSE(Mapped("Fav/x")->GetExpanded());
  EXPECT_FALSE(Node("a/b")->GetExpanded());
  EXPECT_TRUE(Node("a/x")->GetExpanded());
  EXPECT_EQ(Tree->GetSelectedNode(), Mapped("Fav/b/c"));

  Disk.Make({{"a/x/z/", ""}});
  Mapped("Fav/x")->Expand();
  Disk.Make({{"a/x/zz/", ""}});
  // One path is given, and both places that show it are listed again.
  Tree->RefreshFromPath(Disk / "a/x");
  EXPECT_THAT(Captions(Node("a/x")), ElementsAre("y", "z", "zz"));
  EXPECT_THAT(Captions(Mapped("Fav/x")), ElementsAre("y", "z", "zz"));
}

TEST_F(ListingTest, TheSelectionIsScrolledIntoViewAndARefreshKeepsTheScrollPosition) {
  // Numbers of three digits sort alike as text and as numbers, which puts 160 far below the
  // visible part.
  for (int i = 100; i < 200; ++i) Disk.Make({{std::to_string(i), ""}});
  Show({});
  Tree->SetSelected(Node("160"));
  const TPoint place = LabelOf(Node("160"));
  EXPECT_TRUE(Tree->GetClientRect().Contains(place));
  Tree->RefreshFromNode(Node(""));
  // The point was taken before the refresh, so finding 160 there again proves that the tree did
  // not scroll.
  EXPECT_EQ(Tree->GetNodeAt(place), Node("160"));
}

TEST_F(ListingTest, LookupsFindOnlyWhatIsListedAndSetExpansionStateListsTheWay) {
  Disk.Make({{"a/b/c/", ""}, {"ab/", ""}, {"a/usb/d/", ""}});
  // A folder inside drive C is also a drive of its own, to see which of the two a path is looked
  // up in.
  Disk.Drives.push_back({Disk / "a/usb", "Inner"});
  Tree->MapPath(Disk / "a", "Fav");
  Tree->ReLoad();
  Mapped("Fav")->Expand();
  EXPECT_EQ(Node("a"), nullptr);
  // Only Fav has been expanded, so c is not listed yet and the nearest listed folder above it is
  // returned. For "ab", which merely starts like "a", that is the drive and not Fav.
  EXPECT_EQ(Tree->GetNodeAtMappedPath(Disk / "a/b/c", "Fav"), Mapped("Fav/b"));
  EXPECT_EQ(Tree->GetNodeAtMappedPath(Disk / "ab", "Fav"), Node(""));
  EXPECT_EQ(Tree->GetNodeAtMappedPath(Disk / "a", "fav"), nullptr);

  bool mapped = true;
  // The walk expands as it goes and stops at the last folder that exists, which it returns and
  // selects. An unknown mapping instead gives an empty path, clears the flag and selects the
  // computer.
  EXPECT_EQ(Tree->SetExpansionState(Disk / "a/b/c/gone", mapped, "Fav"), Disk / "a/b/c");
  EXPECT_EQ(Tree->GetSelectedNode(), Mapped("Fav/b/c"));
  EXPECT_EQ(Tree->SetExpansionState(Disk / "a/b", mapped, "Other"), "");
  EXPECT_FALSE(mapped);
  EXPECT_THAT(Highlighted(), ElementsAre("Computer"));

  EXPECT_EQ(Tree->SetExpansionState(Disk / "a/usb/d", mapped, ""), Disk / "a/usb/d");
  EXPECT_EQ(Tree->GetSelected()->GetLevel(), 2) << "below the innermost drive";
  Tree->SetExpansionState("", mapped, "");
  EXPECT_FALSE(Mapped("Fav")->GetExpanded());
}

TEST_F(ListingTest, SurvivesHostileValuesAndFormFiles) {
  Disk.Make({{"a/b", ""}});
  ExpectSurvivesHostileValues(TKVTreeView::Class(), [&](TComponent& component) {
    auto& tree = dynamic_cast<TKVTreeView&>(component);
    bool mapped = false;
    tree.ReLoad();
    tree.SetExpansionState(Disk / "a", mapped, "");
    tree.Snapshot();
  });
  ExpectSurvivesFormFile(TKVTreeView::Class());
}

// Each call of a handler in a busy session gets its turn at pulling the items from under the tree.
TEST_F(ListingTest, AnyHandlerMayReloadOrDestroyTheTree) {
  const auto key = [&](TKey code, TShiftState shift = {}) {
    return [=, this] {
      TWMKey message{.Key = code, .Shift = shift};
      Tree->Dispatch(message);
    };
  };
  const auto choose = [&](const char* path) {
    return [=, this] {
      for (const TMouseAction action : {TMouseAction::Down, TMouseAction::Up}) {
        // The handler may destroy the tree during the press, so the reference is tested again
        // before the release.
        if (Tree) Tree->Dispatch(TWMMouse{action, mbLeft, LabelOf(Node(path))});
      }
    };
  };
  bool mapped = false;
  const std::vector<std::function<void()>> session{
      [&] { Tree->SetExpansionState(Disk / "a/b", mapped, ""); },
      choose("a/b"),
      [&] { Tree->MapSelected(); },
      choose("a/f"),
      key(TKey{'X'}, {ssCtrl}),
      [&] { Tree->PasteSelect(); },
      [] { Application().ProcessMessages(); },
      [] { Application().ProcessMessages(); },
      [&] { Tree->Snapshot(); },
      key(vkUp, {ssCtrl}),
      key(vkLeft),
      choose("a/b"),
      key(TKey{'V'}, {ssCtrl}),
      [&] { Tree->AddNewDirectory(nullptr, ""); },
      [&] { Tree->EndEdit(false); },
      [&] { Tree->Repath(Node("a/b"), Disk / "a/b"); },
      [&] { Tree->SetSelectedHidden(true); },
      choose("a/b"),
      key(vkDelete)};

  for (const bool destroy : {false, true}) {
    int turn = 0;
    // Turn 0 interferes at the first handler call, turn 1 at the second, and so on. If an
    // undisturbed session makes 40 calls, turn 40 is never reached, so meddled becomes false and
    // the loop ends with turn at 41.
    for (bool meddled = true; meddled; ++turn) {
      fs::remove_all(Disk / "a");
      Disk.Make({{"a/b/", ""}, {"a/f", ""}});
      Restart();
      int calls = 0;
      const auto meddle = [&](auto&&...) {
        // The count goes up before the reload, so handler calls made from inside the reload do not
        // interfere again.
        if (calls++ != turn) return;
        destroy ? void(Tree->Free()) : Tree->ReLoad();
      };
      Tree->SetDisplayDetails(true);
      Tree->OnChange = Tree->OnExpanded = Tree->OnDeletion = meddle;
      Tree->OnChanging = Tree->OnEditing = meddle;
      Tree->OnEdited = meddle;
      Tree->OnError = meddle;
      Tree->OnValidateFile = meddle;
      Tree->OnCanDisplayDetails = meddle;
      Boxes.Answers = {mrYes};
      for (const auto& step : session) {
        if (Tree) step();
      }
      Boxes.Take();
      // The handlers hold references to calls and turn, so the tree must be gone before calls
      // leaves its scope. Calls made while it is freed still count.
      if (Tree) Tree->Free();
      meddled = calls > turn;
    }
    // Guards against a session that reaches few handlers and so would pass without testing much.
    EXPECT_GT(turn, 30);
  }
}

}  // namespace
