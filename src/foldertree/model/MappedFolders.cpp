/*
 * Pins folders as the first children of the root and keeps the list in the registry. Folders come
 * in from the selection, from a path given by the caller or from the stored list, and all of them
 * end in Add, which puts the new item on top. Commands that change the list write it out whole
 * through SaveMaps. RestoreMaps needs a root and adds the entries in rising number, which brings
 * back the order on the screen.
 */
#include "foldertree/model/MappedFolders.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "platform/core/Text.h"
#include "platform/core/Trace.h"
#include "platform/shell/FileIcons.h"
#include "platform/shell/FolderListing.h"
#include "platform/shell/Paths.h"
#include "platform/shell/Registry.h"
#include "platform/shell/Volumes.h"

namespace {

const AnsiString kCount = "Maps";
const AnsiString kName = "MapName";
const AnsiString kPath = "MapPath";

// A folder, or a link to one, but not a drive.
bool CanBeMapped(const AnsiString& path) {
  return DirectoryExists(path) && !IsVolumeRoot(GetVolumes(), path);
}

// Paths in the tree are made of captions, so a caption must be a whole part of one.
bool IsUsableCaption(const AnsiString& name) {
  return !name.empty() && name.find(kPathSeparator) == AnsiString::npos;
}

// Goes by the values that are there, since the stored count may be anything.
std::set<int> StoredNumbers(const TRegistry& registry) {
  // A missing count is taken as 0, so nothing is restored.
  const int count = registry.ReadInteger(kCount).value_or(0);
  // Sorted as numbers, which puts 10 after 9, where the value names as text would put it before 2.
  // RestoreMaps relies on this order.
  std::set<int> numbers;
  for (const AnsiString& value : registry.GetValueNames()) {
    if (!value.starts_with(kName)) continue;
    // Stays -1 when no digits follow the prefix or the number is too large for an int, and the
    // value is then skipped.
    int number = -1;
    std::from_chars(value.data() + kName.size(), value.data() + value.size(), number);
    if (number >= 0 && number < count) numbers.insert(number);
  }
  return numbers;
}

}  // namespace

bool TMappedFolders::MapSelected() {
  if (FSelection.IsAbsent()) return false;
  const TNodeRef node = FSelection.GetSingle();
  if (!node) {
    FItems.ReportError(fteNothingToMap);
    return false;
  }
  // The highlight is taken off the folder first, as it is to pass to the new mapping. If mapping
  // fails, the folder gets the focus back, provided it still exists.
  FSelection.SetBothLayers(node, false);
  FSelection.DropFocus();
  if (MapNode(node)) return true;
  if (node) FSelection.SetFocused(node);
  return false;
}

// A drive is not mapped, since its mapping could not be read back.
bool TMappedFolders::MapNode(TTreeNode* node) {
  const NodeData& data = DataOf(node);
  if (IsMapping(node) || FItems.IsRoot(node) || !data.IsDirectory || data.IsDrive) return false;
  // Mapped folders are looked up by caption, so two with the same one could not be told apart.
  if (FItems.MappingNamed(node->GetText())) {
    FItems.ReportError(fteCaptionTaken);
    return false;
  }
  TTreeNode* mapping = Add(node->GetText(), DataOf(node), node->GetHasChildren());
  SaveMaps();
  FSelection.Choose(mapping);
  return true;
}

TFolderTreeError TMappedFolders::MapPath(const AnsiString& path, const AnsiString& name) {
  // The name is judged only for a folder that can be mapped. For any other path the answer is
  // fteNothingToMap, even if the name is bad too.
  if (CanBeMapped(DelSlash(path))) {
    if (!IsUsableCaption(name)) return fteBadName;
    if (FItems.MappingNamed(name)) return fteCaptionTaken;
  }
  if (!AddPath(path, name)) return fteNothingToMap;
  SaveMaps();
  return fteNone;
}

void TMappedFolders::Unmap(TTreeNode& mapping) {
  mapping.Delete();
  SaveMaps();
}

void TMappedFolders::FollowMove(const TStringList& sources, const AnsiString& folder) {
  bool anyMoved = false;
  for (const TNodeRef& mapping : FItems.GetMappings()) {
    // A reference, so that the assignment below changes the item itself.
    AnsiString& path = EditDataOf(*mapping).Path;
    const auto source = std::ranges::find_if(
        sources, [&](const AnsiString& moved) { return IsWithin(path, DelSlash(moved)); });
    // A folder that still exists at its old path has not been moved away, and its mapping stays.
    if (source == sources.end() || DirectoryExists(path)) continue;
    const AnsiString moved = DelSlash(*source);
    // With /a/b moved into /x, a mapping of /a/b/c is sought at /x + /b + /c, that is /x/b/c.
    const AnsiString arrived =
        AddSlash(folder) + ExtractFileName(moved) + path.substr(moved.size());
    if (!DirectoryExists(arrived)) continue;
    path = arrived;
    anyMoved = true;
  }
  if (anyMoved) SaveMaps();
}

bool TMappedFolders::AddPath(const AnsiString& given, const AnsiString& name) {
  const AnsiString path = DelSlash(given);
  if (!FItems.GetRoot() || !CanBeMapped(path)) return false;
  Add(name, {.Path = path, .IsDirectory = true}, FolderHasEntries(path));
  return true;
}

TTreeNode* TMappedFolders::Add(const AnsiString& name, NodeData data, bool hasChildren) {
  TTreeNode* mapping = FItems.GetNodes().AddChildFirst(FItems.GetRoot(), name);
  mapping->SetImages(siMappedFolder, siMappedFolder);
  mapping->SetHasChildren(hasChildren);
  // The data may be a copy of an ordinary folder's. The new item is a mapping, and must not take
  // over a mark that was set on the other item.
  data.IsMapped = true;
  data.IsSelected = false;
  mapping->Data = std::move(data);
  return mapping;
}

void TMappedFolders::SaveMaps() const {
  TRegistry registry;
  // Without a root the mapped folders are unknown, which is not the same as there being none.
  if (!FItems.GetRoot() || !registry.OpenKey(FItems.GetView()->RegistryKey)) return;
  const std::vector<TNodeRef> mappings = FItems.GetMappings();
  int number = static_cast<int>(mappings.size());
  // Values from a longer list may stay behind with higher numbers. The count makes StoredNumbers
  // pass over them.
  registry.WriteInteger(kCount, number);
  for (const TNodeRef& mapping : mappings) {
    // Mappings A, B, C from the top get 2, 1, 0. Restoring adds C, then B above it, then A, so the
    // order comes back.
    const AnsiString suffix = IntToStr(--number);
    registry.WriteString(kName + suffix, mapping->GetText());
    registry.WriteString(kPath + suffix, DataOf(mapping).Path);
  }
  if (!registry.CloseKey()) OutputDebugString("The mapped folders could not be saved");
}

void TMappedFolders::RestoreMaps() {
  TRegistry registry;
  if (!FItems.GetRoot() || !registry.OpenKey(FItems.GetView()->RegistryKey)) return;
  for (const int number : StoredNumbers(registry)) {
    const std::optional<AnsiString> name = registry.ReadString(kName + IntToStr(number));
    const std::optional<AnsiString> path = registry.ReadString(kPath + IntToStr(number));
    if (name && path) AddPath(*path, *name);
  }
}
