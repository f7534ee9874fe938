/*
 * Keeps a record in the untyped Data slot of a tree item and orders two items by their records.
 * Reading leaves the slot alone and answers a shared blank when there is no record; EditDataOf
 * creates one, replacing whatever else the slot held.
 */
#include "foldertree/NodeData.h"

#include "platform/core/Text.h"

NodeData& EditDataOf(TTreeNode& node) {
  auto* data = std::any_cast<NodeData>(&node.Data);
  return data ? *data : node.Data.emplace<NodeData>();
}

const NodeData& DataOf(const TTreeNode* node) {
  static const NodeData blank;
  const auto* data = node ? std::any_cast<NodeData>(&node->Data) : nullptr;
  return data ? *data : blank;
}

int CompareNodes(const TTreeNode& a, const TTreeNode& b, TSort method) {
  const NodeData& first = DataOf(&a);
  const NodeData& second = DataOf(&b);
  if (first.IsDirectory != second.IsDirectory) return first.IsDirectory ? -1 : 1;
  switch (first.IsDirectory ? srtName : method) {
    case srtName: return CompareText(a.GetText(), b.GetText());
    case srtTitle: return CompareText(first.Title, second.Title);
    case srtType: return CompareText(first.Type, second.Type);
    case srtDate: {
      const auto firstTime = first.FindData.LastWriteTime;
      const auto secondTime = second.FindData.LastWriteTime;
      // For times 5 and 9 this is 0 - 1, so the older file comes first.
      return (firstTime > secondTime) - (firstTime < secondTime);
    }
  }
  return 0;
}
