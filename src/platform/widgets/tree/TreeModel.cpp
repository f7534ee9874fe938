/*
 * Answers Qt's questions straight from the tree's nodes. Each valid index carries a pointer to its
 * node and must not outlive it. SetFilled(false) resets the model to no rows, which makes the view
 * drop its indexes before nodes move or die.
 */
#include "platform/widgets/tree/TreeModel.h"

#include "platform/graphics/QtGraphics.h"

void TTreeModel::SetFilled(bool filled) {
  beginResetModel();
  FFilled = filled;
  endResetModel();
}

QModelIndex TTreeModel::IndexOf(const TTreeNode* node) const {
  return node ? createIndex(node->GetIndex(), 0, node) : QModelIndex();
}

TTreeNode* TTreeModel::NodeOf(const QModelIndex& index) {
  return static_cast<TTreeNode*>(index.internalPointer());
}

QModelIndex TTreeModel::index(int row, int column, const QModelIndex& parent) const {
  if (column != 0 || row >= rowCount(parent)) return {};
  return IndexOf(parent.isValid() ? NodeOf(parent)->GetItem(row) : FItems->GetItem(row));
}

QModelIndex TTreeModel::parent(const QModelIndex& child) const {
  // A top item's GetParent is null, which gives the invalid index that Qt expects for the root.
  return child.isValid() ? IndexOf(NodeOf(child)->GetParent()) : QModelIndex();
}

int TTreeModel::rowCount(const QModelIndex& parent) const {
  if (!FFilled) return 0;
  if (!parent.isValid()) return FItems->GetTopCount();
  return NodeOf(parent)->GetExpanded() ? NodeOf(parent)->GetCount() : 0;
}

QVariant TTreeModel::data(const QModelIndex& index, int role) const {
  if (role == Qt::SizeHintRole) return QSize(1, FRowHeight);
  if (role == Qt::DisplayRole && index.isValid()) return ToQt(NodeOf(index)->GetText());
  return {};
}
