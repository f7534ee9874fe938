// What the folder tree knows of each of its items, and the order in which it shows them.
#pragma once

#include <array>
#include <cstdint>

#include "platform/shell/FolderListing.h"
#include "platform/widgets/tree/TreeNodes.h"

struct NodeData {
  AnsiString Path;     // empty for the root; only a drive's ends with a separator
  AnsiString Title;    // a sort key that the host may fill
  AnsiString Type;     // likewise
  AnsiString Details;  // filled through OnCanDisplayDetails
  bool IsDirectory = false;
  bool IsDrive = false;
  bool IsMapped = false;    // a mapped folder, or anything below one
  bool IsSelected = false;  // the mark of the multiple selection
  TFindData FindData;
};

// Blank for no item, and for one that a host has added without a record.
const NodeData& DataOf(const TTreeNode* node);
NodeData& EditDataOf(TTreeNode& node);

enum TSort : std::uint8_t { srtName, srtTitle, srtDate, srtType };
constexpr auto EnumNames(TSort) { return std::array{"srtName", "srtTitle", "srtDate", "srtType"}; }

// Negative when `a` comes first. Folders come before files, and always go by their captions.
int CompareNodes(const TTreeNode& a, const TTreeNode& b, TSort method);
