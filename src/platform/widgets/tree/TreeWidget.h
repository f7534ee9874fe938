// The widget behind a tree view. Qt lays the rows out, scrolls them and finds the row that a key
// leads to. It never acts on input by itself, so no host's handler runs in the middle of its work.
#pragma once

#include <QPointer>
#include <QTreeView>

#include <unordered_map>

#include "platform/widgets/tree/LabelEditor.h"
#include "platform/widgets/tree/TreeModel.h"
#include "platform/widgets/tree/TreeView.h"

// The pieces of an item's row, for painting and hit-testing alike.
struct TTreeRow {
  TRect Line;
  TRect Button;  // empty when the item has none
  TRect Icon;
  TRect Label;
};

class TTreeWidget final : public QTreeView {
 public:
  explicit TTreeWidget(std::shared_ptr<TTreeNodes> items);

  // To be called before rows come or go. They are laid out anew when they are next needed.
  void WithdrawRows();
  void InvalidateRows();
  void Restyle();
  void Reveal(TTreeNode* node);

  TTreeNode* NodeAt(TPoint clientPoint);
  TTreeRow ClientRowOf(const TTreeNode& node);
  QScrollBar* ScrollBar(Qt::Orientation orientation);

  // Where the selection would go; null when it would stay.
  TTreeNode* NodeAfterKey(TKey key);
  TTreeNode* NodeAfterTyping(char32_t character);

  TTreeNode* GetEditedNode() const { return FEditedNode; }
  void OpenEditor(TTreeNode* node);
  // Answers the text, if it was changed.
  std::optional<AnsiString> CloseEditor();

 private:
  void paintEvent(QPaintEvent* event) override;
  void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent*) override {}
  void mouseReleaseEvent(QMouseEvent*) override {}
  void mouseDoubleClickEvent(QMouseEvent*) override {}
  void mouseMoveEvent(QMouseEvent*) override {}
  void keyPressEvent(QKeyEvent*) override {}

  TCustomTreeView* GetView() const { return FModel.GetItems().GetView(); }
  void CatchUpSoon();
  void CatchUp();
  void FillRows();
  void PlaceEditor();
  void StartFromSelected();

  TTreeRow RowOf(const TTreeNode& node, int top) const;
  std::vector<TWeak<TTreeNode>> NodesInView();
  void CollectLooks();
  void WidenForRowsInView();
  void DrawButton(QPainter& painter, const TTreeNode& node, const TRect& place) const;
  void DrawIcon(QPainter& painter, const TTreeNode& node, const TRect& place) const;
  void DrawLabel(QPainter& painter, const TTreeNode& node, const TRect& place) const;

  TTreeModel FModel;
  int FRowHeight = 1;
  QPoint FScrollPosition;  // kept while the rows are withdrawn
  TWeak<TTreeNode> FNodeToReveal;
  bool FPaintPending = false;
  std::unordered_map<const TTreeNode*, TTreeItemLook> FLooks;  // of the rows being painted
  QPointer<TLabelEditor> FEditor;
  TWeak<TTreeNode> FEditedNode;
};
