/*
 * Runs a drag inside the tree: the dragged items are highlighted, CanDropOn judges a target, and
 * DropOn moves, copies or maps. Begin starts a timer for the meantime, and Tick scrolls near the
 * edges and opens a folder the mouse rests on. End takes off the highlights but leaves the timer
 * alone; Tick stops it on finding the left button up.
 */
#include "foldertree/commands/FolderDragging.h"

#include <algorithm>
#include <cstdlib>

#include "platform/ui/Screen.h"

namespace {

constexpr int kTickMilliseconds = 300;
constexpr int kScrollBarAllowance = 16;

// -1 before the margin at the start, 1 past the margin at the end, and 0 between.
int ScrollDirection(int position, int length, bool hasScrollBar, int margin) {
  if (position < margin) return -1;
  // With a length of 200, a scroll bar and a margin of 8 the limit is 200 - 16 - 8 = 176, so 176
  // still gives 0 and 177 gives 1.
  return position > length - (hasScrollBar ? kScrollBarAllowance : 0) - margin ? 1 : 0;
}

// A folder opens when it is under the mouse on two ticks running.
void RestOn(TTreeNode* node) {
  static TNodeRef remembered;  // one for all trees, as there is one mouse
  if (remembered == node) {
    // Forgotten before it opens, so a mouse that stays put needs two more ticks to expand it
    // again.
    remembered = nullptr;
    node->Expand();
  } else {
    remembered = DataOf(node).IsDirectory ? node : nullptr;
  }
}

}  // namespace

TFolderDragging::TFolderDragging(TFolderModel& model) : FModel(model) {
  ScrollTimer.SetEnabled(false);
  ScrollTimer.SetInterval(kTickMilliseconds);
}

void TFolderDragging::HighlightDragged() {
  if (!FModel.Selection.GetParent()) return;
  for (const TNodeRef& node : FModel.Selection.GetNodes()) {
    // An item already highlighted stays off the list, so End does not clear a highlight that was
    // set elsewhere.
    if (node->HasState(nsDropHilited)) continue;
    node->SetState(nsDropHilited, true);
    FHighlighted.push_back(node);
  }
}

bool TFolderDragging::CanDropOn(const TTreeNode* target) const {
  const TTreeNode* const parent = FModel.Selection.GetParent();
  if (!parent || FModel.Items.IsRoot(parent)) return false;
  if (target == parent || !DataOf(target).IsDirectory) return false;
  const bool ontoRoot = FModel.Items.IsRoot(target);
  // The root takes a drop only under the single-drag cursor; TSelectionInput sets crMultiDrag when
  // more than one path is selected.
  if (ontoRoot && FModel.Items.GetView()->GetDragCursor() != crDrag) return false;
  return std::ranges::none_of(FModel.Selection.GetNodes(), [&](const TTreeNode* dragged) {
    return dragged == target || (ontoRoot && !DataOf(dragged).IsDirectory);
  });
}

void TFolderDragging::DropOn(const TTreeNode* target) {
  if (FModel.Items.IsRoot(target)) {
    FModel.Maps.MapSelected();
    return;
  }
  const TStringList paths = FModel.Selection.SelPaths();
  if (!target || paths.empty()) return;
  const TFileOperationKind operation =
      Screen().GetShiftState().Contains(ssCtrl) ? FO_COPY : FO_MOVE;
  // Copied now, because the target may no longer exist once the operation returns.
  const AnsiString folder = DataOf(target).Path;
  TKVTreeView::DoSHFileOp(FModel.Items.GetView(), operation, paths, folder);
  if (operation == FO_MOVE) FModel.Maps.FollowMove(paths, folder);
  FModel.Refresher.Refresh();
}

void TFolderDragging::End() {
  for (const TNodeRef& node : std::exchange(FHighlighted, {})) {
    if (node) node->SetState(nsDropHilited, false);
  }
}

void TFolderDragging::Tick() {
  if (!Screen().GetShiftState().Contains(ssLeft)) return ScrollTimer.SetEnabled(false);
  TKVTreeView& view = *FModel.Items.GetView();
  const TPoint mouse = view.ScreenToClient(Screen().GetCursorPos());
  const int margin = std::abs(view.GetFont().Height / 2);
  // Each bar's allowance is taken along the bar, not across it.
  const int columns =
      ScrollDirection(mouse.X, view.GetWidth(), view.HasHorizontalScrollRange(), margin);
  const int lines =
      ScrollDirection(mouse.Y, view.GetHeight(), view.HasVerticalScrollRange(), margin);
  view.ScrollBy(columns, lines);
  // While the tree scrolls up or down, rows pass under the mouse without it resting on them.
  if (lines == 0 && view.GetHitTestInfoAt(mouse) == htOnItem) RestOn(view.GetNodeAt(mouse));
}
