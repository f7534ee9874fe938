/*
 * Fills the tree with the root, its drives and, when a folder is about to be opened, what that
 * folder holds. AddRoot has to come before AddDrives, which does nothing without a root. A
 * folder's children are not made in advance: PrepareExpansion lists a folder while its item has no
 * children, and takes existing children as proof that this was done. Listing may run the host's
 * OnValidateFile handler, so the parent is held by a weak reference and tested again before each
 * use.
 */
#include "foldertree/model/FolderLister.h"

#include "platform/shell/FileIcons.h"
#include "platform/shell/Paths.h"
#include "platform/ui/Screen.h"

namespace {

// Under RestrictLevel, the only folders below a mapped one that show files. The root's level is 0.
constexpr int kLevelWithFiles = 4;

// Ties the wait cursor to a scope, so that each way out of the function puts the former cursor
// back.
class THourglass {
 public:
  THourglass() { Screen().SetCursor(crHourGlass); }
  THourglass(const THourglass&) = delete;
  THourglass& operator=(const THourglass&) = delete;
  ~THourglass() { Screen().SetCursor(FPrevious); }

 private:
  // Initialized before the constructor's body runs, and so still reads the cursor from before the
  // hourglass.
  TCursor FPrevious = Screen().GetCursor();
};

// Mount point "D:" with display name "Data (D:)" gives "(D:)  Data ". A display name without a
// parenthesis adds nothing after the two spaces.
AnsiString CaptionOf(const TVolume& drive) {
  const size_t parenthesis = drive.DisplayName.find('(');
  const size_t nameLength = parenthesis == AnsiString::npos ? 0 : parenthesis;
  return '(' + drive.MountPoint + ")  " + drive.DisplayName.substr(0, nameLength);
}

// A mount point may stay behind as an empty folder.
bool HasMedium(const TVolume& drive) {
  // Asks for the volumes anew, since FDrives may date from before the medium was taken out.
  return DirectoryExists(drive.MountPoint) && IsVolumeRoot(GetVolumes(), drive.MountPoint);
}

// Deleting the children can run handlers that delete the item too, hence the second test. The
// button stays, so the drive can be tried again.
void Unlist(const TNodeRef& node) {
  if (node) node->DeleteChildren();
  if (node) node->SetHasChildren(true);
}

}  // namespace

void TFolderLister::AddRoot() {
  FItems.GetNodes().Clear();
  if (!FItems.GetView()) return;
  TTreeNode* root = FItems.GetNodes().AddChildFirst(nullptr, "Computer");
  root->SetImages(siComputer, siComputer);
  root->Data = NodeData{.IsDirectory = true};
}

void TFolderLister::AddDrives() {
  if (!FItems.GetRoot()) return;
  FDrives = GetVolumes();
  for (const TVolume& drive : FDrives) {
    TTreeNode* node = FItems.GetNodes().AddChild(FItems.GetRoot(), CaptionOf(drive));
    node->SetHasChildren(true);
    node->SetImages(siDrive, siDrive);
    node->Data = NodeData{.Path = AddSlash(drive.MountPoint), .IsDirectory = true, .IsDrive = true};
    FItems.GetView()->SetShowButtons(true);
  }
}

bool TFolderLister::PrepareExpansion(TNodeRef node) {
  const THourglass hourglass;
  const AnsiString path = DataOf(node).Path;
  if (const TVolume* found = FindVolume(FDrives, path); found && found->Removable) {
    // A copy, because Unlist can run handlers that reload the tree, and AddDrives then replaces
    // the list that `found` points into.
    const TVolume drive = *found;
    // A removable drive is listed again at each expansion, as its medium may have been exchanged.
    if (DataOf(node).IsDrive) Unlist(node);
    if (!HasMedium(drive)) {
      // The expanded item may be a folder further down, so the drive's own item is looked up.
      Unlist(FItems.NodeAtPath(drive.MountPoint));
      return false;
    }
  }
  if (node && node->GetCount() == 0 && DirectoryExists(path)) {
    node->SetHasChildren(false);
    AddSubs(node);
    if (node) Sort(*node);
  }
  return true;
}

void TFolderLister::AddSubs(const TNodeRef& parent) {
  const AnsiString folder = AddSlash(DataOf(parent).Path);
  for (TFindData& entry : ListFolder(folder)) {
    if (entry.IsHidden && !FItems.GetView()->GetShowHidden()) continue;
    AnsiString path = folder + entry.Name;
    const bool shown = entry.IsDirectory || ShowsFile(parent, path);
    // ShowsFile may have run a handler that deleted the parent, which AddEntry needs alive.
    if (!parent) return;
    if (shown) AddEntry(*parent, std::move(path), std::move(entry));
  }
}

void TFolderLister::AddEntry(TTreeNode& parent, AnsiString path, TFindData entry) {
  TTreeNode* node = FItems.GetNodes().AddChild(&parent, entry.Name);
  if (entry.IsDirectory) {
    node->SetHasChildren(FolderHasEntries(path));
    node->SetImages(siFolder, siOpenFolder);
  } else {
    const int icon = FileIconIndex(entry.Name);
    node->SetImages(icon, icon);
  }
  node->SetState(nsCut, entry.IsHidden);
  NodeData& data = EditDataOf(*node);
  data.Path = std::move(path);
  data.IsDirectory = entry.IsDirectory;
  // Handed down from parent to child, so everything below a mapped folder carries it.
  data.IsMapped = DataOf(&parent).IsMapped;
  data.FindData = std::move(entry);
}

// The parent is tested last, after the handler has run. With RestrictLevel, a mapped folder is at
// level 1, so files show only in folders three steps below it; folders below drives are not
// restricted.
bool TFolderLister::ShowsFile(const TNodeRef& parent, const AnsiString& path) const {
  if (!FItems.GetView()->GetShowFiles() || !ValidRunFile(path) || !parent) return false;
  return !FItems.GetView()->RestrictLevel || !DataOf(parent).IsMapped ||
         parent->GetLevel() == kLevelWithFiles;
}

bool TFolderLister::ValidRunFile(const AnsiString& path) const {
  bool allow = true;
  if (const auto handler = FItems.GetView()->OnValidateFile) handler(FItems.GetView(), path, allow);
  return allow;
}

// Items that compare equal stay as they were listed: by name.
void TFolderLister::Sort(TTreeNode& parent) const {
  const TSort method = FItems.GetView()->GetSortMethod();
  parent.SortChildren(
      [method](const TTreeNode& a, const TTreeNode& b) { return CompareNodes(a, b, method) < 0; });
}
