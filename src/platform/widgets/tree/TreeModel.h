// A tree view's items as Qt's model: the rows that show, and no others. While the items change it
// is empty, so Qt never holds on to one that is deleted, and hears of a thousand changes once.
#pragma once

#include <QAbstractItemModel>

#include "platform/widgets/tree/TreeNodes.h"

class TTreeModel final : public QAbstractItemModel {
 public:
  explicit TTreeModel(std::shared_ptr<TTreeNodes> items) : FItems(std::move(items)) {}

  TTreeNodes& GetItems() const { return *FItems; }
  bool IsFilled() const { return FFilled; }
  void SetFilled(bool filled);
  void SetRowHeight(int height) { FRowHeight = height; }

  QModelIndex IndexOf(const TTreeNode* node) const;
  static TTreeNode* NodeOf(const QModelIndex& index);

  QModelIndex index(int row, int column, const QModelIndex& parent) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent) const override;
  int columnCount(const QModelIndex&) const override { return 1; }
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  std::shared_ptr<TTreeNodes> FItems;
  bool FFilled = false;
  int FRowHeight = 1;
};
