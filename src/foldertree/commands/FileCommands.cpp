/*
 * Carries out the file commands on the selection and then brings the tree back into line with the
 * disk. Copy stores the selected paths, and Cut adds a flag that makes the next Paste a move.
 * Paste and Delete settle the mappings before the final listing. As a listing can replace items,
 * they note a folder's place beforehand and use it to find the folder again.
 */
#include "foldertree/commands/FileCommands.h"

#include <algorithm>

#include "platform/shell/HiddenFiles.h"
#include "platform/shell/Paths.h"
#include "platform/shell/ShellDialogs.h"

namespace {

bool IsDrive(const TTreeNode* node) { return DataOf(node).IsDrive; }
bool IsUnmappedDrive(const TTreeNode* node) { return IsDrive(node) && !IsMapping(node); }

bool Refuse() {
  MessageBeep();
  return false;
}

}  // namespace

bool TFileCommands::Cut() {
  const bool holdsDrive = FSelection.GetParent()
                              ? std::ranges::any_of(FSelection.GetNodes(), IsDrive)
                              : IsDrive(FSelection.GetFocused());
  if (holdsDrive) return Refuse();
  // Copy clears the flag, so it has to run before the flag is set.
  if (!Copy()) return false;
  DimSelection();
  FCutPending = true;
  return true;
}

bool TFileCommands::Copy() {
  FClipboardPaths = FSelection.SelPaths();
  FCutPending = false;
  return !FClipboardPaths.empty();
}

void TFileCommands::DimSelection() {
  // The items of an earlier cut share one parent, so a pass over its children takes off their
  // dimming. This comes first, as the new items may be among them.
  if (const TTreeNode* earlier = FSelection.CutParent) {
    for (int i = 0; i < earlier->GetCount(); ++i) earlier->GetItem(i)->SetState(nsCut, false);
  }
  for (const TNodeRef& node : FSelection.GetNodes()) node->SetState(nsCut, true);
  FSelection.CutParent = FSelection.GetParent();
}

bool TFileCommands::Paste() {
  if (FSelection.IsAbsent()) return false;
  TTreeNode* const target = FSelection.GetSingle();
  if (target && FClipboardPaths.empty()) return Refuse();
  // With none or several items selected the target is null, which reads as a blank record and so
  // fails the folder test.
  if (FModel.Items.IsRoot(target) || !DataOf(target).IsDirectory) {
    FModel.Items.ReportError(fteBadPasteTarget);
    return false;
  }
  const TFolderPlace place = PlaceOf(target);
  const bool pasted = TKVTreeView::DoSHFileOp(
      FModel.Items.GetView(), FCutPending ? FO_MOVE : FO_COPY, FClipboardPaths, place.Path);
  // Runs even after a false answer, since part of the paths may have been moved by then.
  if (FCutPending) FModel.Maps.FollowMove(FClipboardPaths, place.Path);
  if (pasted) FClipboardPaths.clear();
  FModel.Refresher.Refresh();
  FSelection.Choose(FModel.Items.NodeAt(place));
  return pasted;
}

bool TFileCommands::Delete() {
  const TNodeRef parent = FSelection.GetParent();
  // A drive can be deleted only where it is a mapped folder, and then it merely loses its mapping.
  if (!parent || std::ranges::any_of(FSelection.GetNodes(), IsUnmappedDrive)) return Refuse();

  // The focused item takes part by its mark, unless the user has just deselected it.
  if (TFolderSelection::Includes(FSelection.GetFocused())) {
    FSelection.Mark(FSelection.GetFocused(), true);
  }
  const std::vector<TNodeRef> nodes = FSelection.GetNodes();
  const TFolderPlace place = PlaceOf(parent);
  TStringList paths;
  for (const TNodeRef& node : nodes) {
    if (!IsMapping(node)) paths.push_back(DataOf(node).Path);
  }
  FSelection.SetFocused(nullptr);
  for (const TNodeRef& node : nodes) {
    if (IsMapping(node)) FModel.Maps.Unmap(*node);
  }
  if (paths.empty()) {
    if (!FSelection.GetFocused()) FSelection.Choose(parent);
    return !nodes.empty();
  }

  const bool deleted = TKVTreeView::DoSHFileOp(FModel.Items.GetView(), FO_DELETE, paths, {});
  // What is still on the disk leaves the list, so that after a partial deletion no mapping is
  // dropped for a folder that survived.
  std::erase_if(paths, EntryExists);
  UpdateMappingsAfterDeleting(paths);
  ReturnTo(parent, place);
  return deleted;
}

void TFileCommands::UpdateMappingsAfterDeleting(const TStringList& paths) {
  for (const TNodeRef& mapping : FModel.Items.GetMappings()) {
    const AnsiString mapped = DataOf(mapping).Path;
    // When /a is deleted, a mapping to /a/b has lost its folder and goes, while a mapping to /
    // still has its own and is listed anew.
    if (std::ranges::any_of(paths, [&](const auto& path) { return IsWithin(mapped, path); })) {
      FModel.Maps.Unmap(*mapping);
    } else if (std::ranges::any_of(paths,
                                   [&](const auto& path) { return IsWithin(path, mapped); })) {
      FModel.Refresher.RefreshFromNode(mapping);
    }
  }
}

// Lists the folder anew, there and below its drive, and selects it.
void TFileCommands::ReturnTo(const TNodeRef& folder, const TFolderPlace& place) {
  FSelection.DropFocus();
  // A folder reached through a mapping can show below its drive as well, and that item needs a new
  // listing too.
  if (TTreeNode* belowDrive = FModel.Items.NodeAtPath(place.Path); belowDrive != folder) {
    FModel.Refresher.RefreshFromNode(belowDrive);
  }
  const TNodeRef found = folder ? folder.Get() : FModel.Items.NodeAt(place);
  FModel.Refresher.RefreshFromNode(found);
  FSelection.Choose(found);
}

bool TFileCommands::IsAnyHidden() const {
  return std::ranges::any_of(FSelection.GetNodes(),
                             [](const TTreeNode* node) { return IsHidden(DataOf(node).Path); });
}

bool TFileCommands::SetHidden(bool hide) {
  const std::vector<TNodeRef> nodes = FSelection.GetNodes();
  bool complete = !nodes.empty();
  for (const TNodeRef& node : nodes) {
    if (!IsDrive(node) && ::SetHidden(DataOf(node).Path, hide)) {
      ShowAsHidden(*node, hide);
    } else {
      complete = false;
    }
  }
  return complete;
}

// A mapped folder stays in the tree: taking it out would lose the mapping at the next save.
void TFileCommands::ShowAsHidden(TTreeNode& node, bool hidden) {
  node.SetState(nsCut, hidden);
  // The item may be gone after this, which is why SetHidden walks over a copy of the selection.
  if (hidden && !FModel.Items.GetView()->GetShowHidden() && !IsMapping(&node)) node.Delete();
}
