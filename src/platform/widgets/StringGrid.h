// A table of texts whose columns and rows each have a size of their own. The first row and the
// first column are headings.
#pragma once

#include <map>
#include <vector>

#include "platform/core/Indexes.h"
#include "platform/ui/WinControl.h"

class QTableView;

class TStringGrid : public TWinControl {
 public:
  // Counts are limited to 1 ... kMaxCount, and sizes to 0 ... kMaxSize.
  static constexpr int kMaxCount = 10'000;
  static constexpr int kMaxSize = 8192;

  explicit TStringGrid(TComponent* owner);

  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }

  // A default size is given to all columns or rows, those that are there included. An index without
  // a column or a row reads as 0 or empty, and changes nothing.
  int GetColCount() const { return FCols.GetCount(); }
  void SetColCount(int count) { SetCount(FCols, count); }
  int GetDefaultColWidth() const { return FCols.DefaultSize; }
  void SetDefaultColWidth(int width) { SetDefaultSize(FCols, width); }
  int GetColWidth(int col) const { return FCols.Has(col) ? FCols.Sizes[col] : 0; }
  void SetColWidth(int col, int width) { SetSizeOf(FCols, col, width); }

  int GetRowCount() const { return FRows.GetCount(); }
  void SetRowCount(int count) { SetCount(FRows, count); }
  int GetDefaultRowHeight() const { return FRows.DefaultSize; }
  void SetDefaultRowHeight(int height) { SetDefaultSize(FRows, height); }
  int GetRowHeight(int row) const { return FRows.Has(row) ? FRows.Sizes[row] : 0; }
  void SetRowHeight(int row, int height) { SetSizeOf(FRows, row, height); }

  // The lines lie between the cells, and take none of their size.
  int GetGridLineWidth() const { return FGridLineWidth; }
  void SetGridLineWidth(int width);

  AnsiString GetCell(int col, int row) const;
  void SetCell(int col, int row, const AnsiString& text);

 protected:
  std::unique_ptr<TNativeWindow> CreateNativeWindow() override;
  void CreateWnd() override { FillWidget(); }
  void CMFontChanged() override { FillWidget(); }

 private:
  // The columns, or the rows.
  struct Sections {
    int DefaultSize;
    std::vector<int> Sizes = std::vector(5, DefaultSize);

    int GetCount() const { return static_cast<int>(Sizes.size()); }
    bool Has(int index) const { return HasIndex(Sizes, index); }
  };

  void SetCount(Sections& sections, int count);
  void SetDefaultSize(Sections& sections, int size);
  void SetSizeOf(Sections& sections, int index, int size);
  QTableView* GetView() const;
  void FillWidget();
  void ShowSize(const Sections& sections, int index);

  Sections FCols{64};
  Sections FRows{24};
  int FGridLineWidth = 1;
  std::map<std::pair<int, int>, AnsiString> FCells;  // by column and row
};
