/*
 * Renames items and makes new folders, and keeps the tree in step with the disk. The same folder
 * can show below its drive and below several mappings, so Repath rewrites and saves the mapped
 * paths first, then moves the items and lists the affected mappings again. AddFolder creates the
 * folder on the disk, has it listed wherever it may show, and opens its caption for editing.
 * References are tested again after such steps, because a listing or a question to the user can
 * destroy items.
 */
#include "foldertree/commands/FolderNaming.h"

#include "platform/core/Text.h"
#include "platform/shell/Paths.h"

namespace {

const AnsiString kForbiddenCharacters = R"(\*?/="<>|:,;+^)";
const AnsiString kNewFolderName = "New Folder";
constexpr int kNewFolderCandidates = 10;

AnsiString WithoutOuterBlanks(const AnsiString& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == AnsiString::npos) return {};
  // In two blanks followed by "ab" and a blank, the first letter is at 2 and the last at 3, which
  // leaves 3 + 1 - 2 = 2 characters.
  return text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

// "Name", "Name (2)" and so on: the first that is not a folder yet.
std::optional<AnsiString> CreateNumberedFolder(const AnsiString& path) {
  for (int number = 1; number <= kNewFolderCandidates; ++number) {
    const AnsiString candidate = number == 1 ? path : path + " (" + IntToStr(number) + ')';
    if (DirectoryExists(candidate)) continue;
    // Only a folder that exists leads on to the next number. A failed creation ends the search, as
    // another number would hardly help where the place cannot be written to.
    if (CreateDir(candidate)) return candidate;
    break;
  }
  return std::nullopt;
}

bool Overlap(const AnsiString& a, const AnsiString& b) { return IsWithin(a, b) || IsWithin(b, a); }

}  // namespace

bool TFolderNaming::EditSelected() {
  if (FModel.Selection.IsAbsent()) return false;
  if (TTreeNode* node = FModel.Selection.GetSingle()) return FItems.GetView()->EditText(node);
  FItems.ReportError(fteNothingToRename);
  return false;
}

AnsiString TFolderNaming::Rename(const TNodeRef& node, const AnsiString& text) {
  AnsiString caption = node->GetText();
  AnsiString name = WithoutOuterBlanks(text);
  if (name.empty()) return caption;
  if (const TFolderTreeError error = CheckName(*node, name)) {
    FItems.ReportError(error);
    return caption;
  }
  if (!IsMapping(node)) return RenameOnDisk(node, name) ? name : caption;
  node->SetText(name);
  FModel.Maps.SaveMaps();
  return name;
}

TFolderTreeError TFolderNaming::CheckName(const TTreeNode& node, const AnsiString& name) const {
  if (!IsPlainName(name) || TKVTreeView::StrContains(kForbiddenCharacters, name)) return fteBadName;
  const TTreeNode* namesake = IsMapping(&node) ? FItems.MappingNamed(name) : nullptr;
  // An item is no rival to itself, so a mapped folder may be given the caption it already has.
  return namesake && namesake != &node ? fteCaptionTaken : fteNone;
}

bool TFolderNaming::RenameOnDisk(const TNodeRef& node, const AnsiString& name) {
  const AnsiString oldPath = DelSlash(DataOf(node).Path);
  // For /a/b and the name c this is "/a/" + "c": the file path keeps its last separator.
  const AnsiString newPath = ExtractFilePath(oldPath) + name;
  if (newPath == oldPath) {
    node->SetText(name);
    return true;
  }
  if (!TKVTreeView::DoSHFileOp(FItems.GetView(), FO_RENAME, {oldPath}, newPath)) return false;
  if (node) {
    node->SetText(name);
    Repath(node, newPath);
  } else {
    FModel.Refresher.Refresh();  // the items were made anew while a question was open
  }
  return true;
}

void TFolderNaming::Repath(const TNodeRef& node, AnsiString newPath) {
  const AnsiString oldPath = DataOf(node).Path;
  const TNodeRef ownMapping = MappingAround(node);
  // An item below a mapping may have a twin below the drive, which must follow too. Without a
  // mapping around it, the item is itself the one below the drive.
  const TNodeRef belowDrive = ownMapping ? FItems.NodeAtPath(oldPath) : nullptr;

  // The mappings first: a handler that reloads the tree must find their new paths saved.
  std::vector<TNodeRef> touched;
  bool anyMoved = false;
  for (const TNodeRef& mapping : FItems.GetMappings()) {
    AnsiString& path = EditDataOf(*mapping).Path;
    // Compared before the path is rewritten, while both sides still hold old paths. The item's own
    // mapping is left out because Move lists the item itself.
    if (mapping.Get() != ownMapping && Overlap(path, oldPath)) touched.push_back(mapping);
    if (!IsWithin(path, oldPath)) continue;
    // When /a becomes /x, a mapping to /a/b has its first two characters replaced and leads to
    // /x/b.
    path.replace(0, oldPath.size(), newPath);
    anyMoved = true;
  }
  if (anyMoved) FModel.Maps.SaveMaps();

  Move(node, newPath);
  if (const AnsiString name = ExtractFileName(newPath); belowDrive && !name.empty()) {
    belowDrive->SetText(name);
  }
  Move(belowDrive, newPath);
  for (const TNodeRef& mapping : touched) FModel.Refresher.RefreshFromNode(mapping);
}

void TFolderNaming::Move(const TNodeRef& node, const AnsiString& newPath) {
  if (!node) return;
  // Looked up before the item takes the new path, or the search could find the item itself. A
  // sibling that already has that path would show the folder twice, so it goes. Directly below the
  // root nothing is replaced, as a mapping and a drive may rightly share a path.
  const TNodeRef replaced =
      node->GetLevel() > 1 ? ChildWithPath(node->GetParent(), newPath) : nullptr;
  EditDataOf(*node).Path = newPath;
  if (replaced && replaced.Get() != node) replaced->Delete();
  FModel.Refresher.RefreshFromNode(node);
}

bool TFolderNaming::AddFolder(const TNodeRef& parent, const AnsiString& name) {
  const AnsiString folder = AddSlash(DataOf(parent).Path);
  const AnsiString& wanted = name.empty() ? kNewFolderName : name;
  if (folder.empty() || !IsPlainName(wanted)) return false;
  const std::optional<AnsiString> created = CreateNumberedFolder(folder + wanted);
  if (!created) return false;

  ShowNewFolderIn(parent);
  TNodeRef added = ChildWithPath(parent, *created);
  // Where the parent did not get the new item, the one below the drive serves instead.
  if (!added) added = FItems.NodeAtPath(*created);
  FModel.Selection.ClearMarks();
  if (!added) return false;
  FModel.Selection.Choose(added);
  EditSelected();
  return true;
}

void TFolderNaming::ShowNewFolderIn(const TNodeRef& parent) {
  const TFolderPlace place = PlaceOf(parent);
  const TNodeRef ownMapping = MappingAround(parent);
  const bool wasExpanded = parent->GetExpanded();
  FModel.Refresher.RefreshFromNode(parent);
  // A listing keeps what was expanded, so only a closed parent has to be opened, by its place in
  // case the item was replaced.
  if (!wasExpanded) FModel.Refresher.ExpandTo(place);
  if (parent) parent->Expand();  // the way to a path goes through its drive, which may be elsewhere

  // Below a mapping, the folder's other item under the drive has to show the new folder as well.
  if (place.MapName) FModel.Refresher.RefreshFromNode(FItems.NodeAtPath(place.Path));
  for (const TNodeRef& mapping : FItems.GetMappings()) {
    if (mapping.Get() != ownMapping && Overlap(DataOf(mapping).Path, place.Path)) {
      FModel.Refresher.RefreshFromNode(mapping);
    }
  }
}
