/*
 * Tests dragging in the folder tree with simulated mouse input: what a drop moves, copies, maps or
 * refuses, how a drag opens and scrolls the tree, and how a host starts one itself. The fixture
 * supplies the sandboxed disk, the tree and the node lookups. Results are read from the files, the
 * tree's captions and highlights, and the stored mappings.
 */
#include <sys/xattr.h>

#include <array>

#include "FolderTreeFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DraggingTest : public FolderTreeFixture {
 protected:
  // Leaves the button pressed and the drag running, so the caller has to release or cancel it.
  void StartDragging(const TTreeNode* node) {
    PressMouse(*Tree, LabelOf(node));
    MoveMouse(*Tree, LabelOf(node) + TPoint{200, 0});
    ASSERT_TRUE(Tree->Dragging());
  }
};

TEST_F(DraggingTest, ADropMovesTheWholeSelectionOrCopiesItWithCtrl) {
  Show({{"a", "1"}, {"b", "2"}, {"c", "3"}, {"to/", ""}});
  Click("a");
  Click("b", {ssCtrl});
  // Taking one selected node drags the whole selection, so b goes along with a.
  Drag(Node("a"), Node("to"));
  EXPECT_THAT(Captions(Node("")), ElementsAre("to", "c"));
  Drag(Node("c"), Node("to"), {ssCtrl});
  EXPECT_EQ(Disk.List(), (Files{{"c", "3"}, {"to/a", "1"}, {"to/b", "2"}, {"to/c", "3"}}));
}

TEST_F(DraggingTest, BetweenFileSystemsADragAndAPasteCopyWithWhatTheyCarry) {
  const AnsiString other = AddOtherDrive();
  if (other.empty()) GTEST_SKIP() << "needs two file systems";
  if (!Sandbox::KeepsUserAttributes(Disk.Outer("C")) || !Sandbox::KeepsUserAttributes(other)) {
    GTEST_SKIP() << "needs user attributes on both file systems";
  }
  const Files taken{{"a/m/f", "1"}, {"b", "2"}};
  Disk.Make(taken);
  // Seven bytes are stored, without a terminating zero. The zero-filled buffer below supplies it
  // for the string comparison.
  ASSERT_EQ(setxattr((Disk / "b").c_str(), "user.origin", "scanner", 7, 0), 0);
  Tree->MapPath(Disk / "a/m", "Fav");
  Show({});

  Click("a");
  // Cut and paste would move within one file system; across two it copies, so the source must
  // still be complete afterwards.
  Tree->CutSelect();
  Click(Tree->GetNodeAtPath(other));
  EXPECT_TRUE(Tree->PasteSelect());
  Drag(Node("b"), Tree->GetNodeAtPath(other));

  EXPECT_EQ(Disk.List(), taken);
  EXPECT_EQ(FilesIn(other), taken);
  std::array<char, 16> origin{};
  EXPECT_EQ(getxattr((other + "/b").c_str(), "user.origin", origin.data(), origin.size()), 7);
  EXPECT_STREQ(origin.data(), "scanner");
  ExpandAll(Tree->GetNodeAtPath(other));
  EXPECT_THAT(Captions(Tree->GetNodeAtPath(other)), ElementsAre("a", "b"));
  Restart();
  // The mapping into the copied folder still points to the source after a restart.
  EXPECT_THAT(Mappings(), ElementsAre("Fav=a/m"));
}

TEST_F(DraggingTest, OneFolderDroppedOnTheRootIsMapped) {
  Show({{"d/", ""}});
  Drag(Node("d"), Root());
  EXPECT_THAT(Mappings(), ElementsAre("d=d"));
  EXPECT_THAT(Highlighted(), ElementsAre("d"));
}

TEST_F(DraggingTest, RefusedDropsDoNothing) {
  Disk.Make({{"p/d/", ""}, {"p/e/", ""}, {"p/f", ""}, {"p/g", ""}});
  Tree->MapPath(Disk / "p/d", "Fav");
  Show({});
  // Listed from the sandbox's outer folder, so that a change outside the shown drive would be
  // noticed too.
  const Files before = FilesIn(Disk.Outer(""));

  // In turn: a file on a file, a file on the folder it is already in, a file on the root, a mapped
  // folder, and a whole drive.
  Drag(Node("p/f"), Node("p/g"));
  Drag(Node("p/f"), Node("p"));
  Drag(Node("p/f"), Root());
  Drag(Mapped("Fav"), Node("p/e"));
  Drag(Tree->GetNodeAtPath(Disk.Outer("E")), Node("p/e"));
  DragMouse(*Tree, LabelOf(Node("p/f")), {300, 450});
  Click("p/d");
  Click("p/e", {ssCtrl});
  // Here the target is itself part of the selection.
  Drag(Node("p/d"), Node("p/e"));
  // A single folder dropped on the root would be mapped; two at once are refused.
  Drag(Node("p/d"), Root());
  // This drag is cancelled over a folder, so the release that follows must drop nothing.
  StartDragging(Node("p/d"));
  MoveMouse(*Tree, LabelOf(Node("")));
  ClickMouse(*Tree, LabelOf(Node("")), mbRight);
  PressKey(vkEscape);
  ReleaseMouse(*Tree, LabelOf(Node("")));

  EXPECT_THAT(Highlighted(), ElementsAre("d", "e")) << "a drag keeps the selection";
  EXPECT_EQ(FilesIn(Disk.Outer("")), before);
  EXPECT_THAT(Mappings(), ElementsAre("Fav=p/d"));
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(DraggingTest, ADragOpensTheFolderItRestsOnAndScrollsAtTheEdges) {
  // Fifty folders make the opened tree taller than its control, which gives the edges something to
  // scroll.
  for (int i = 10; i < 60; ++i) Disk.Make({{"d/" + std::to_string(i), ""}});
  Show({{"f", ""}});
  Node("d")->Collapse();
  const int top = LabelOf(Root()).Y;

  StartDragging(Node("f"));
  MoveMouse(*Tree, LabelOf(Node("d")));
  EXPECT_TRUE(WaitUntil([&] { return Node("d")->GetExpanded(); }));
  // Resting near the lower edge scrolls down, which moves the root's label up; resting near the
  // upper edge brings it back.
  MoveMouse(*Tree, {300, Tree->GetHeight() - 10});
  EXPECT_TRUE(WaitUntil([&] { return LabelOf(Root()).Y < top; }));
  MoveMouse(*Tree, {300, 3});
  EXPECT_TRUE(WaitUntil([&] { return LabelOf(Root()).Y == top; }));

  ReleaseMouse(*Tree, {300, Tree->GetHeight() + 5});
  // Called by hand after the drag has ended, the timer's handler must no longer scroll.
  Tree->ScrollTimerTimer(nullptr);
  EXPECT_EQ(LabelOf(Root()).Y, top);
}

TEST_F(DraggingTest, AHostCanDetectADragItself) {
  Show({{"a", ""}, {"b", ""}});
  // With no mouse button down there is no drag to detect.
  EXPECT_FALSE(Tree->DetectDrag());
  Click("a");
  Click("b", {ssCtrl});
  Tree->SetDragCursor(crDrag);
  auto& handle = Place<TCustomControl>({610, 0, 690, 200});
  std::vector<bool> detected;
  // DetectDrag is asked inside the handle's mouse down and tells a click from a drag by what the
  // mouse does next: false for the click, true for the drag.
  handle.OnMouseDown = [&](auto...) { detected.push_back(Tree->DetectDrag() && Tree->Dragging()); };
  ClickMouse(handle, {10, 10});
  DragMouse(handle, {10, 10}, {10, 150});
  EXPECT_THAT(detected, ElementsAre(false, true));
  // Two nodes are selected, so the cursor set above gives way to the one for several items.
  EXPECT_EQ(Tree->GetDragCursor(), crMultiDrag);
}

}  // namespace
