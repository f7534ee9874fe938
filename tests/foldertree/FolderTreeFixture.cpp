/*
 * Builds the tree under test and offers the lookups and gestures the tests share. Restart creates
 * the tree and fills it, Show puts files on disk and relists them, and the caption helpers turn
 * items into lists that are easy to compare. Items are fetched anew after a reload, since it may
 * replace them.
 */
#include "FolderTreeFixture.h"

void FolderTreeFixture::Restart() {
  // Tree is a weak reference, empty on the first call from the constructor and after a test has
  // destroyed the tree.
  if (Tree) Tree->Free();
  Tree = &Place<TKVTreeView>({0, 0, 600, 500});
  Tree->RegistryKey = kKey;
  Tree->OnError = [this](TObject*, int code) { FErrors.push_back(code); };
  Tree->ReLoad();
  Root()->Expand();
}

AnsiString FolderTreeFixture::AddOtherDrive() {
  const AnsiString other = Disk.GetOtherFileSystem();
  if (!other.empty()) Disk.Drives.push_back({other, "Memory (M)"});
  return other;
}

void FolderTreeFixture::Show(const Files& files) {
  Disk.Make(files);
  Tree->ReLoad();
  ExpandAll(Root());
}

void FolderTreeFixture::ExpandAll(TTreeNode* node) {
  // Expanding comes first because it is what lists the children that the loop then counts.
  node->Expand();
  for (int i = 0; i < node->GetCount(); ++i) ExpandAll(node->GetItem(i));
}

TStringList FolderTreeFixture::Captions(const TTreeNode* parent) {
  TStringList captions;
  for (int i = 0; parent && i < parent->GetCount(); ++i) {
    captions.push_back(parent->GetItem(i)->GetText());
  }
  return captions;
}

TStringList FolderTreeFixture::Mappings() const {
  TStringList mappings;
  // Mapped folders stand before the drives, so the first item that is not mapped ends the list.
  for (TTreeNode* node = Root()->GetFirstChild(); Tree->IsNodeMapped(node);
       node = node->GetNextSibling()) {
    mappings.push_back(node->GetText() + '=' + DataOf(node).Path.substr((Disk / "").size()));
  }
  return mappings;
}

TStringList FolderTreeFixture::Highlighted() const {
  TStringList captions;
  for (const TTreeNode* node = Root(); node; node = node->GetNext()) {
    // An item counts once if it has any of the three marks. The result is in tree order, not in
    // the order of the clicks.
    if (Tree->IsNodeSelected(node) || node->HasState(nsSelected) || node->HasState(nsDropHilited)) {
      captions.push_back(node->GetText());
    }
  }
  return captions;
}

TPoint FolderTreeFixture::ButtonOf(const TTreeNode* node) const {
  // Starts in the label and steps left one pixel at a time until the hit test meets the button.
  // Without a button it ends at X 0.
  TPoint point = LabelOf(node);
  while (point.X > 0 && Tree->GetHitTestInfoAt(point) != htOnButton) --point.X;
  return point;
}

void FolderTreeFixture::Click(const TTreeNode* node, TShiftState keys) {
  ASSERT_FALSE(Tree->DisplayRect(node, true).IsEmpty()) << "the item is not on show";
  ClickMouse(*Tree, LabelOf(node), mbLeft, keys);
}

bool FolderTreeFixture::Answering(std::deque<TModalResult> answers, bool (TKVTreeView::*action)()) {
  const size_t expected = answers.size();
  Boxes.Answers = std::move(answers);
  const bool result = (*Tree.*action)();
  EXPECT_EQ(Boxes.Take().size(), expected);
  return result;
}
