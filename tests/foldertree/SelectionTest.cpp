/*
 * Tests which items are selected after clicks, keys and calls from the host, and what the tree
 * then draws and reports. The fixture lists the folder d with x and y, followed by f1 to f4, so
 * the tree order is d, x, y, f1, f2, f3, f4. Three things are kept apart: the marks that
 * Highlighted collects, the focused item, and the anchor from which Shift extends. Selections made
 * by mouse and keys stay among siblings, so a step into another folder starts afresh with one
 * item.
 */
#include "FolderTreeFixture.h"
#include "support/Pictures.h"

namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

class SelectionTest : public FolderTreeFixture {
 protected:
  SelectionTest() {
    Show({{"d/x", ""}, {"d/y", ""}, {"f1", ""}, {"f2", ""}, {"f3", ""}, {"f4", ""}});
  }
};

TEST_F(SelectionTest, CtrlClickTogglesAmongSiblingsOnly) {
  Click("f3");
  Click("f1", {ssCtrl});
  Click("d", {ssCtrl});
  // The paths come in the order of the clicks, while Highlighted goes by tree order. With several
  // items selected there is no single selected node.
  EXPECT_THAT(Tree->GetSelectedPaths(), ElementsAre(Disk / "f3", Disk / "f1", Disk / "d"));
  EXPECT_EQ(Tree->GetSelectedNode(), nullptr);
  Click("f1", {ssCtrl});
  EXPECT_THAT(Highlighted(), ElementsAre("d", "f3"));

  Click("d/y", {ssCtrl});
  EXPECT_THAT(Highlighted(), ElementsAre("y"));
  EXPECT_THAT(Tree->GetSelectedPaths(), ElementsAre(Disk / "d/y"));
}

TEST_F(SelectionTest, ShiftClickSelectsTheSiblingsFromTheAnchor) {
  // Without an anchor, Shift selects just the clicked item and makes it the anchor. Both later
  // ranges start at f2 again, and the one up to d leaves out x and y, which lie between but are
  // not siblings.
  Click("f2", {ssShift});
  EXPECT_THAT(Highlighted(), ElementsAre("f2"));
  Click("f4", {ssShift});
  EXPECT_THAT(Highlighted(), ElementsAre("f2", "f3", "f4"));
  Click("d", {ssShift});
  EXPECT_THAT(Highlighted(), ElementsAre("d", "f1", "f2"));
  Click("d/x", {ssShift});
  EXPECT_THAT(Highlighted(), ElementsAre("x"));
}

TEST_F(SelectionTest, APlainClickOnOneOfSeveralNarrowsOnlyOnRelease) {
  Click("f1");
  Click("f3", {ssShift});
  // A press alone leaves the three items marked, so that they can be dragged together. The release
  // without a drag is what narrows the selection.
  PressMouse(*Tree, LabelOf(Node("f2")));
  EXPECT_THAT(Highlighted(), ElementsAre("f1", "f2", "f3"));
  EXPECT_EQ(Tree->GetDragCursor(), crMultiDrag);
  ReleaseMouse(*Tree, LabelOf(Node("f2")));
  EXPECT_THAT(Highlighted(), ElementsAre("f2"));
  EXPECT_EQ(Tree->GetDragCursor(), crDrag);

  // X 500 is to the right of the label, and a click there still acts on the item of that row.
  ClickMouse(*Tree, {500, LabelOf(Node("d/x")).Y}, mbLeft, {ssCtrl});
  EXPECT_THAT(Highlighted(), ElementsAre("x")) << "beside the label";
}

TEST_F(SelectionTest, CollapsingLeavesNothingSelectedOutOfSight) {
  Click("d/x");
  Click("d/y", {ssCtrl});
  ClickMouse(*Tree, ButtonOf(Node("d")));
  EXPECT_FALSE(Node("d")->GetExpanded());
  EXPECT_THAT(Highlighted(), ElementsAre("d"));
  EXPECT_EQ(Tree->GetSelectedNode(), Node("d"));

  // The collapse moved the selection to d but not the anchor, so there is no sibling to extend
  // from.
  Click("f1", {ssShift});
  EXPECT_THAT(Highlighted(), ElementsAre("f1")) << "the anchor is inside the folder";
  DoubleClickMouse(*Tree, LabelOf(Node("d")));
  EXPECT_TRUE(Node("d")->GetExpanded());
}

TEST_F(SelectionTest, TheRightButtonSelectsOnlyWhenAskedTo) {
  Click("f1");
  Click("f2", {ssCtrl});
  ClickMouse(*Tree, LabelOf(Node("f4")), mbRight);
  Tree->RightClickSelect = true;
  // A right click on a marked item keeps the whole selection, while one on an unmarked item
  // replaces it.
  ClickMouse(*Tree, LabelOf(Node("f1")), mbRight);
  EXPECT_THAT(Highlighted(), ElementsAre("f1", "f2"));
  ClickMouse(*Tree, LabelOf(Node("f4")), mbRight);
  EXPECT_THAT(Highlighted(), ElementsAre("f4"));
}

TEST_F(SelectionTest, KeysMoveExtendAndToggle) {
  // The steps build on each other. Ctrl+Down twice takes the focus from f1 to f3 without marking,
  // and Ctrl+Space then toggles f3 and makes it the anchor, so Shift+Down gives f3 and f4.
  // Shift+Up from f1 lands on y, in another folder, and so selects y alone. The first Left goes
  // from x or y to the parent d, the second closes d, and Down then goes straight to f1.
  const struct {
    TKey Key;
    TShiftState Shift;
    TStringList Highlighted;
  } steps[] = {
      {vkDown, {ssCtrl}, {"f1"}},
      {vkDown, {ssCtrl}, {"f1"}},
      {vkSpace, {ssCtrl}, {"f1", "f3"}},
      {vkSpace, {ssCtrl}, {"f1"}},
      {vkDown, {ssShift}, {"f3", "f4"}},
      {vkUp, {ssShift}, {"f3"}},
      {vkUp, {ssShift}, {"f2", "f3"}},
      {vkUp, {}, {"f1"}},
      {vkUp, {ssShift}, {"y"}},
      {vkUp, {ssShift}, {"x", "y"}},
      {vkLeft, {}, {"d"}},
      {vkLeft, {}, {"d"}},
      {vkDown, {}, {"f1"}},
      {vkUp, {}, {"d"}},
      {vkRight, {}, {"d"}},
      {vkRight, {}, {"x"}},
      {vkUp, {}, {"d"}},
      {vkDown, {ssCtrl}, {"x"}},
  };
  Click("f1");
  for (const auto& step : steps) {
    PressKey(step.Key, step.Shift);
    // Stops at the first wrong step, because the steps after it start from the state it should
    // have left.
    ASSERT_EQ(Highlighted(), step.Highlighted) << "step " << &step - steps;
  }
  TypeText("y");
  EXPECT_EQ(Tree->GetSelected(), Node("d/y"));
}

TEST_F(SelectionTest, EveryMoveOfTheFocusSelectsTheFocusedItemAlone) {
  const struct {
    const char* Clicked;
    const char* CtrlClicked;
    TKey Key;
    const char* Typed;
    const char* Focused;  // and the question of Delete names it; any item when none
  } moves[] = {
      {"f1", "d", vkHome},
      {"f1", "d", vkEnd},
      {"f1", "d", vkPageUp},
      {"f1", "d", vkPageDown},
      {"f1", "d", vkRight, nullptr, "d/x"},
      {"d/x", "d/y", vkLeft, nullptr, "d"},
      {"f3", "f1", {}, "x", "d/x"},  // in another folder
  };
  for (const auto& move : moves) {
    const auto step = "move " + std::to_string(&move - moves);
    // Two siblings are marked, and the second one has the focus. After the move neither mark may
    // remain unless the focus landed there.
    Click(move.Clicked);
    Click(move.CtrlClicked, {ssCtrl});
    move.Typed ? TypeText(move.Typed) : PressKey(move.Key);

    TTreeNode* const focused = Tree->GetSelected();
    ASSERT_TRUE(focused) << step;
    EXPECT_NE(focused, Node(move.CtrlClicked)) << step;
    // The drawn marks, the selected node and the selected paths must agree, or a command could act
    // on other items than the ones shown.
    EXPECT_EQ(Highlighted(), TStringList{focused->GetText()}) << step;
    EXPECT_EQ(Tree->GetSelectedNode(), focused) << step;
    EXPECT_EQ(Tree->GetSelectedPaths(), TStringList{DataOf(focused).Path}) << step;
    if (!move.Focused) continue;
    EXPECT_EQ(focused, Node(move.Focused)) << step;
    // The no keeps the file in place for the moves that follow.
    Boxes.Answers = {mrNo};
    PressKey(vkDelete);
    const AnsiString question = "Move \"" + Disk / move.Focused + "\" to the trash?";
    EXPECT_THAT(Boxes.Take(), ElementsAre(Field(&TMessageBox::Text, question))) << step;
  }
}

TEST_F(SelectionTest, HostsMarkRangesInTreeOrder) {
  // The ends are given in reverse and lie in different folders. The range from y to f1 is still
  // marked, so calls by the host are not bound to siblings as clicks are.
  Tree->SelectNodes(Node("f1"), Node("d/y"), true, false);
  EXPECT_THAT(Highlighted(), ElementsAre("y", "f1"));
  Tree->SelectAll(true);
  // Everything is marked first, then the marks outside the range from d to y are removed.
  Tree->SelectAllExcept(Node("d/y"), Node("d"), false);
  EXPECT_THAT(Highlighted(), ElementsAre("d", "x", "y"));
  Tree->DeleteNodesBelow(Node("d"));
  EXPECT_THAT(Tree->GetSelectedPaths(), ElementsAre(Disk / "d"));

  Click("f1");
  Click("f2", {ssShift});
  Tree->ClearSelected();
  EXPECT_THAT(Highlighted(), IsEmpty());
  EXPECT_THAT(Tree->GetSelectedPaths(), ElementsAre(Disk / "f2")) << "it still has the focus";
}

TEST_F(SelectionTest, MarkedItemsAreHighlightedAndOnlyFilesGetDetails) {
  Tree->OnCanDisplayDetails = [](TTreeNode* node, AnsiString& details, bool& canDisplay) {
    details = "98 hp";
    // The handler turns down f2 only. That d has no details either is the tree's own doing.
    canDisplay = node->GetText() != "f2";
  };
  Tree->SetDisplayDetails(true);
  Click("f1");
  Click("f3", {ssCtrl});
  const TBitmap picture = Tree->Snapshot();

  const auto isHighlighted = [&](const char* path) {
    return CountPixels(picture, clHighlight, Tree->DisplayRect(Node(path), true)) > 0;
  };
  const auto hasDetails = [&](const char* path) {
    // Details are drawn to the right of the label, so any ink between there and X 400 counts as
    // details.
    const TRect label = Tree->DisplayRect(Node(path), true);
    return !BoundsOfInk(picture, clWindow, TRect{label.Right, label.Top, 400, label.Bottom})
                .IsEmpty();
  };
  EXPECT_TRUE(isHighlighted("f1") && isHighlighted("f3"));
  EXPECT_FALSE(isHighlighted("f2"));
  EXPECT_TRUE(hasDetails("f1"));
  EXPECT_FALSE(hasDetails("f2") || hasDetails("d"));
}

TEST_F(SelectionTest, TheItemUnderTheMouseIsReportedOnceAndGivesTheHint) {
  std::vector<TTreeNode*> reported;
  Tree->OnMouseOver = [&](TObject*, TTreeNode* node) { reported.push_back(node); };
  // The first two points are on the same item and give one report. The third is below the items
  // and is reported as no item.
  for (const TPoint point : {LabelOf(Node("f1")), LabelOf(Node("f1")) + TPoint{2, 0}, {300, 480}}) {
    MoveMouse(*Tree, point);
  }
  EXPECT_THAT(reported, ElementsAre(Node("f1"), nullptr));

  Tree->SetShowHint(true);
  Tree->OnNodeHint = [](TTreeNode* node, TCMHintShow& hint, bool& canShow) {
    hint.HintStr = node->GetText();
    canShow = node->GetText() != "f2";
  };
  const auto hintAt = [&](TPoint point) {
    // The hint starts with the text "own". It stays when the mouse is beside the label, becomes
    // the caption over f1, and is emptied for f2, where the handler says no.
    TCMHintShow hint{point, "own"};
    Tree->Dispatch(hint);
    return hint;
  };
  EXPECT_EQ(hintAt(LabelOf(Node("f1"))).HintStr, "f1");
  EXPECT_EQ(hintAt(LabelOf(Node("f1"))).CursorRect, Tree->DisplayRect(Node("f1"), false));
  EXPECT_EQ(hintAt(LabelOf(Node("f2"))).HintStr, "");
  EXPECT_EQ(hintAt({500, LabelOf(Node("f1")).Y}).HintStr, "own");
}

}  // namespace
