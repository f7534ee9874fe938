/*
 * Shows a table of texts in a QTableView. The grid owns the sizes and the texts; the model and the
 * delegate refer to it weakly and read from it when Qt asks, though the model has its own copy of
 * the counts. FillWidget sets those counts before the sizes, since a header can only resize
 * sections it has. A change to one size or one text skips FillWidget and touches just that section
 * or the viewport.
 */
#include "platform/widgets/StringGrid.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>

#include "platform/graphics/QtGraphics.h"
#include "platform/ui/model/Publish.h"
#include "platform/ui/native/NativeWindow.h"

namespace {

int LimitSize(int size) { return std::clamp(size, 0, TStringGrid::kMaxSize); }

class TCellModel : public QAbstractTableModel {
 public:
  TCellModel(TStringGrid* grid, QObject* parent) : QAbstractTableModel(parent), FGrid(grid) {}

  void SetCounts(int cols, int rows) {
    // A reset makes the view drop its current cell and selection, so equal counts, as after a
    // change of font, must not cause one.
    if (FCols == cols && FRows == rows) return;
    beginResetModel();
    FCols = cols;
    FRows = rows;
    endResetModel();
  }

  int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : FCols; }
  int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : FRows; }

  QVariant data(const QModelIndex& cell, int role) const override {
    if (role == Qt::DisplayRole && FGrid) return ToQt(FGrid->GetCell(cell.column(), cell.row()));
    const bool heading = cell.column() == 0 || cell.row() == 0;
    return role == Qt::BackgroundRole && heading ? ToQt(clBtnFace) : QVariant();
  }

 private:
  TWeak<TStringGrid> FGrid;
  int FCols = 0;
  int FRows = 0;
};

// Qt's own grid lines are always one pixel wide.
class TRuledCells : public QStyledItemDelegate {
 public:
  TRuledCells(TStringGrid* grid, QObject* parent) : QStyledItemDelegate(parent), FGrid(grid) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& cell) const override {
    const int line = FGrid ? FGrid->GetGridLineWidth() : 0;
    QStyleOptionViewItem inside = option;
    // The strip left over at the right and the bottom is the line. With a column of 64 and a line
    // of 1 the section is 65 wide, and the cell gets the left 64.
    inside.rect.adjust(0, 0, -line, -line);
    painter->fillRect(option.rect, ToQt(clSilver));
    painter->fillRect(inside.rect, ToQt(clWindow));
    // Comes last, so that a heading's background from the model covers the window colour, and the
    // text lies on top.
    QStyledItemDelegate::paint(painter, inside, cell);
  }

 private:
  TWeak<TStringGrid> FGrid;
};

}  // namespace

TStringGrid::TStringGrid(TComponent* owner) : TWinControl(owner) {
  ControlStyle.Exclude(csCaptureMouse);
  SetSize({320, 120});
}

const TClassInfo& TStringGrid::Class() {
  using T = TStringGrid;
  static const TClassInfo info =
      Publish<T>("TStringGrid", TWinControl::Class())
          .Republish({"Align", "Anchors", "Enabled", "Font", "ParentFont", "Visible"})
          .Property("ColCount", &T::GetColCount, &T::SetColCount, 5)
          .Property("RowCount", &T::GetRowCount, &T::SetRowCount, 5)
          .Property("DefaultColWidth", &T::GetDefaultColWidth, &T::SetDefaultColWidth, 64)
          .Property("DefaultRowHeight", &T::GetDefaultRowHeight, &T::SetDefaultRowHeight, 24)
          .Property("GridLineWidth", &T::GetGridLineWidth, &T::SetGridLineWidth, 1);
  return info;
}

void TStringGrid::SetCount(Sections& sections, int count) {
  // New sections get the default size, and those that stay keep their own.
  sections.Sizes.resize(std::clamp(count, 1, kMaxCount), sections.DefaultSize);
  FillWidget();
}

void TStringGrid::SetDefaultSize(Sections& sections, int size) {
  sections.DefaultSize = LimitSize(size);
  std::ranges::fill(sections.Sizes, sections.DefaultSize);
  FillWidget();
}

void TStringGrid::SetSizeOf(Sections& sections, int index, int size) {
  if (!sections.Has(index)) return;
  sections.Sizes[index] = LimitSize(size);
  // ShowSize needs a view. Without one the size waits in Sizes until CreateWnd.
  if (GetView()) ShowSize(sections, index);
}

void TStringGrid::SetGridLineWidth(int width) {
  if (Change(FGridLineWidth, LimitSize(width))) FillWidget();
}

AnsiString TStringGrid::GetCell(int col, int row) const {
  const auto found = FCells.find({col, row});
  // The indexes are checked too, since FCells keeps the texts of removed columns and rows. They
  // show again if the count grows back.
  return found != FCells.end() && FCols.Has(col) && FRows.Has(row) ? found->second : AnsiString();
}

void TStringGrid::SetCell(int col, int row, const AnsiString& text) {
  if (!FCols.Has(col) || !FRows.Has(row)) return;
  FCells[{col, row}] = text;
  // The model keeps no texts, so a repaint is enough to show the new one.
  if (QTableView* view = GetView()) view->viewport()->update();
}

std::unique_ptr<TNativeWindow> TStringGrid::CreateNativeWindow() {
  auto view = std::make_unique<QTableView>();
  // Neither this setter nor the next takes ownership, so the view is passed as the parent that
  // deletes both objects.
  view->setModel(new TCellModel(this, view.get()));
  view->setItemDelegate(new TRuledCells(this, view.get()));
  view->setShowGrid(false);
  view->setWordWrap(false);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  for (QHeaderView* header : {view->horizontalHeader(), view->verticalHeader()}) {
    header->hide();
    // Qt's own minimum would otherwise stop a column or row from shrinking to 0.
    header->setMinimumSectionSize(0);
  }
  return std::make_unique<TNativeWindow>(*this, std::move(view));
}

QTableView* TStringGrid::GetView() const {
  return HandleAllocated() ? static_cast<QTableView*>(GetNativeWindow()->GetWidget()) : nullptr;
}

void TStringGrid::FillWidget() {
  QTableView* view = GetView();
  if (!view) return;
  view->setFont(ToQt(GetFont()));
  static_cast<TCellModel*>(view->model())->SetCounts(GetColCount(), GetRowCount());
  for (const Sections* sections : {&FCols, &FRows}) {
    for (int i = 0; i < sections->GetCount(); ++i) ShowSize(*sections, i);
  }
}

void TStringGrid::ShowSize(const Sections& sections, int index) {
  const QTableView* view = GetView();
  // The address tells columns from rows, so callers must pass FCols or FRows itself, not a copy.
  QHeaderView* header = &sections == &FCols ? view->horizontalHeader() : view->verticalHeader();
  header->resizeSection(index, sections.Sizes[index] + FGridLineWidth);
}
