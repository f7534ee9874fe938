/*
 * Shows rows of items in a QTreeWidget. FRows holds the items and their selection, and nearly
 * every change goes there first and then to the widget through FillWidget, which rewrites all of
 * it. The user's selection takes the opposite way: the widget's signal calls
 * FollowWidgetSelection, which copies it to FRows and reports the differences. FillWidget silences
 * the widget, so that the two don't set each other off.
 */
#include "platform/widgets/ListView.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QTreeWidget>

#include "platform/core/Indexes.h"
#include "platform/graphics/QtGraphics.h"
#include "platform/ui/model/Publish.h"
#include "platform/ui/native/NativeWindow.h"

namespace {

// The same picture whether selected or not: Qt would tint it.
QIcon IconOf(const TBitmap* image) {
  if (!image) return {};
  const QPixmap picture = QPixmap::fromImage(ToQt(*image));
  QIcon icon(picture);
  icon.addPixmap(picture, QIcon::Selected);
  return icon;
}

void FillRow(QTreeWidgetItem& row, const TListItem& item, const TImageList* images) {
  row.setIcon(0, IconOf(images ? images->GetBitmap(item.ImageIndex) : nullptr));
  row.setText(0, ToQt(item.Caption));
  // The row must already be in a tree, which knows the number of columns.
  const int columns = row.treeWidget()->columnCount();
  for (int sub = 0; sub + 1 < columns; ++sub) {
    // Columns without a sub-item are emptied, since a reused row may still show another item's
    // text. With three columns and one sub-item, the last is cleared; sub-items beyond the columns
    // aren't shown.
    row.setText(sub + 1, sub < std::ssize(item.SubItems) ? ToQt(item.SubItems[sub]) : QString());
  }
}

}  // namespace

TListView::TListView(TComponent* owner) : TWinControl(owner) {
  ControlStyle.Exclude(csCaptureMouse);
  SetSize({250, 150});
  SetTabStop(true);
}

const TClassInfo& TListView::Class() {
  using T = TListView;
  static const TClassInfo info =
      Publish<T>("TListView", TWinControl::Class())
          .Republish({"Align", "Anchors", "Enabled", "Font", "ParentFont", "PopupMenu", "TabOrder",
                      "Visible", "OnKeyDown", "OnKeyUp", "OnMouseUp"})
          .Property("Columns", &T::GetColumns, &T::SetColumns, {})
          .Property("SmallImages", &T::GetSmallImages, &T::SetSmallImages)
          .Field("OnSelectItem", &T::OnSelectItem);
  return info;
}

void TListView::SetColumns(const TStringList& headings) {
  if (Change(FColumns, headings)) FillWidget();
}

void TListView::SetSmallImages(TImageList* images) {
  FSmallImages = images;
  if (images) {
    // The image list may outlive this view, so its handler holds the view weakly.
    images->OnChange = [list = TWeak(this)](TObject*) {
      if (list) list->FillWidget();
    };
  }
  FillWidget();
}

const TListItem* TListView::GetItem(int index) const {
  return HasIndex(FRows, index) ? &FRows[index].Item : nullptr;
}

void TListView::SetItem(int index, TListItem item) {
  if (!GetItem(index)) return;
  // Only the item is replaced; the row stays selected if it was.
  FRows[index].Item = std::move(item);
  FillWidget();
}

void TListView::AddItem(TListItem item) {
  FRows.push_back({std::move(item)});
  FillWidget();
}

void TListView::DeleteItem(int index) {
  if (!GetItem(index)) return;
  // The selection is stored with each row, so later items keep theirs as their indexes drop by
  // one.
  FRows.erase(FRows.begin() + index);
  FillWidget();
}

void TListView::ClearItems() {
  FRows.clear();
  FillWidget();
}

void TListView::SetSelected(int index, bool selected) {
  // Setting the state that a row already has does nothing, so it isn't reported again.
  if (!GetItem(index) || !Change(FRows[index].Selected, selected)) return;
  // The widget is brought up to date before the handler runs, so the handler finds both in
  // agreement.
  FillWidget();
  Fire(OnSelectItem, this, index, selected);
}

void TListView::CMWantSpecialKey(TCMWantSpecialKey& message) {
  message.Result = vkLeft <= message.Key && message.Key <= vkDown;
}

std::unique_ptr<TNativeWindow> TListView::CreateNativeWindow() {
  auto tree = std::make_unique<QTreeWidget>();
  tree->setRootIsDecorated(false);
  tree->setAllColumnsShowFocus(true);
  tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
  tree->header()->setSectionsMovable(false);
  tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  QObject::connect(tree.get(), &QTreeWidget::itemSelectionChanged, [list = TWeak(this)] {
    if (list) Guarded([&] { list->FollowWidgetSelection(); });
  });
  return std::make_unique<TNativeWindow>(*this, std::move(tree));
}

QTreeWidget* TListView::GetTree() const {
  return HandleAllocated() ? static_cast<QTreeWidget*>(GetNativeWindow()->GetWidget()) : nullptr;
}

// Rows are reused, so that the scroll position and the current row stay.
void TListView::FillWidget() {
  QTreeWidget* tree = GetTree();
  if (!tree) return;
  // Otherwise setSelected below would signal halfway through, and FollowWidgetSelection would
  // overwrite the selection in FRows from rows that aren't filled yet.
  const QSignalBlocker silence(tree);
  QStringList headings;
  for (const AnsiString& heading : FColumns) headings << ToQt(heading);
  tree->setFont(ToQt(GetFont()));
  // Without headings one column remains, so the captions still show.
  tree->setColumnCount(std::max<int>(1, static_cast<int>(headings.size())));
  tree->setHeaderLabels(headings);
  tree->setHeaderHidden(headings.empty());

  while (tree->topLevelItemCount() > GetItemCount()) delete tree->topLevelItem(GetItemCount());
  while (tree->topLevelItemCount() < GetItemCount()) tree->addTopLevelItem(new QTreeWidgetItem);
  for (int i = 0; i < GetItemCount(); ++i) {
    FillRow(*tree->topLevelItem(i), FRows[i].Item, FSmallImages);
    tree->topLevelItem(i)->setSelected(FRows[i].Selected);
  }
}

void TListView::FollowWidgetSelection() {
  // All rows first: a handler that changes an item has the widget filled from them.
  std::array<std::vector<int>, 2> changedTo;
  for (int i = 0; i < GetItemCount(); ++i) {
    // The tree exists here, as this runs from its own signal, and FillWidget has given it one row
    // for each item.
    const bool selected = GetTree()->topLevelItem(i)->isSelected();
    // Indexed by the new state. When the selection moves from row 2 to row 5, changedTo[0] holds 2
    // and changedTo[1] holds 5, so the handler hears of 2 first.
    if (Change(FRows[i].Selected, selected)) changedTo[selected].push_back(i);
  }
  for (const bool selected : {false, true}) {
    for (const int i : changedTo[selected]) {
      // An earlier handler may have removed items, so the index is checked again. When Fire
      // answers false, this returns without touching the list any more.
      if (GetItem(i) && !Fire(OnSelectItem, this, i, selected)) return;
    }
  }
}
