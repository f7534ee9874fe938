/*
 * Finds items among those listed so far, by path, caption or mapping. NodeAtPath follows captions
 * and gives null when one is missing, while NodeAtMappedPath compares stored paths and stops at
 * the deepest folder it reaches. PlaceOf and NodeAt form a pair: a place holds text instead of an
 * item, so it can find a folder again after a refresh has replaced the items.
 */
#include "foldertree/model/FolderItems.h"

#include <sstream>

#include "platform/shell/FileIcons.h"
#include "platform/shell/Paths.h"
#include "platform/shell/ShellDialogs.h"

namespace {

TTreeNode* FirstChild(const TTreeNode* parent, const auto& matches) {
  TTreeNode* child = parent ? parent->GetFirstChild() : nullptr;
  while (child && !matches(child)) child = child->GetNextSibling();
  return child;
}

TTreeNode* FollowCaptions(TTreeNode* node, const AnsiString& captions) {
  std::istringstream text(captions);
  for (AnsiString caption; std::getline(text, caption, kPathSeparator);) {
    // Leading, doubled and trailing separators give empty captions, which name no step.
    if (caption.empty()) continue;
    node = FirstChild(node, [&](const TTreeNode* child) { return child->GetText() == caption; });
  }
  return node;
}

}  // namespace

// The icon is what tells a mapped folder from the items below it, for which IsMapped is set too.
// With another image the item would no longer count as a mapping.
bool IsMapping(const TTreeNode* node) { return node && node->GetImageIndex() == siMappedFolder; }

TTreeNode* MappingAround(TTreeNode* node) {
  while (node && !IsMapping(node)) node = node->GetParent();
  return node;
}

TTreeNode* ChildTowards(const TTreeNode* parent, const AnsiString& path) {
  TTreeNode* found = nullptr;
  for (TTreeNode* child = parent->GetFirstChild(); child; child = child->GetNextSibling()) {
    const NodeData& data = DataOf(child);
    // The longest path wins: for /media/x/f, drives at / and /media/x/ both match and the second
    // is taken. With nothing found yet, the blank record gives a length of 0.
    if (data.IsDirectory && !IsMapping(child) && IsWithin(path, data.Path) &&
        data.Path.size() > DataOf(found).Path.size()) {
      found = child;
    }
  }
  return found;
}

TTreeNode* ChildWithPath(const TTreeNode* parent, const AnsiString& path) {
  return FirstChild(parent, [&](const TTreeNode* child) { return DataOf(child).Path == path; });
}

TFolderPlace PlaceOf(TTreeNode* node) {
  const TTreeNode* mapping = MappingAround(node);
  return {DataOf(node).Path, mapping ? std::optional(mapping->GetText()) : std::nullopt};
}

std::vector<TNodeRef> TFolderItems::GetMappings() const {
  std::vector<TNodeRef> mappings;
  TTreeNode* child = GetRoot() ? GetRoot()->GetFirstChild() : nullptr;
  // Stops at the first other item, and so relies on the mappings standing ahead of the drives.
  for (; IsMapping(child); child = child->GetNextSibling()) mappings.emplace_back(child);
  return mappings;
}

TTreeNode* TFolderItems::MappingNamed(const AnsiString& name) const {
  return FirstChild(GetRoot(), [&](const TTreeNode* child) {
    return IsMapping(child) && child->GetText() == name;
  });
}

TTreeNode* TFolderItems::NodeAtPath(const AnsiString& path) const {
  if (!GetRoot() || path.empty()) return nullptr;
  if (!path.starts_with(kPathSeparator)) {
    // Without a leading separator the path begins with a mapping's caption: Work/docs means docs
    // below the mapping Work.
    const AnsiString caption = path.substr(0, path.find(kPathSeparator));
    return FollowCaptions(MappingNamed(caption), path.substr(caption.size()));
  }
  TTreeNode* drive = ChildTowards(GetRoot(), path);
  // The drive's own part is cut off before the captions are followed: for /media/x/f on the drive
  // /media/x/ that is 8 characters, leaving /f.
  return FollowCaptions(drive, path.substr(DelSlash(DataOf(drive).Path).size()));
}

TTreeNode* TFolderItems::NodeAtMappedPath(const AnsiString& path, const AnsiString& mapName) const {
  TTreeNode* node = path.empty() ? nullptr : StartTowards({path, mapName});
  while (TTreeNode* deeper = node ? ChildTowards(node, path) : nullptr) node = deeper;
  return node;
}

TTreeNode* TFolderItems::NodeAt(const TFolderPlace& place) const {
  return place.MapName ? NodeAtMappedPath(place.Path, *place.MapName) : NodeAtPath(place.Path);
}

TTreeNode* TFolderItems::StartTowards(const TFolderPlace& place) const {
  if (!place.MapName) return GetRoot();
  TTreeNode* mapping = MappingNamed(*place.MapName);
  // A mapping that is not there gives null, while a path outside an existing one is sought from
  // the root, through the drives.
  return !mapping || IsWithin(place.Path, DataOf(mapping).Path) ? mapping : GetRoot();
}

void TFolderItems::ReportError(TFolderTreeError error) const {
  MessageBeep();
  if (!FView) return;
  // The handler is copied before the call, so it stays alive even if it destroys the tree or
  // assigns another OnError.
  if (const auto handler = FView->OnError) handler(FView, error);
}
