// A table of items under column headings, of which the user selects one, or several with Ctrl.
#pragma once

#include <vector>

#include "platform/ui/WinControl.h"
#include "platform/widgets/ImageList.h"

class QTreeWidget;

struct TListItem {
  AnsiString Caption;
  TStringList SubItems;  // the columns after the first
  void* Data = nullptr;
  int ImageIndex = -1;
};

using TSelectItemEvent = std::function<void(TObject* sender, int item, bool selected)>;

class TListView : public TWinControl {
 public:
  explicit TListView(TComponent* owner);

  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }

  const TStringList& GetColumns() const { return FColumns; }
  void SetColumns(const TStringList& headings);
  TImageList* GetSmallImages() const { return FSmallImages; }
  void SetSmallImages(TImageList* images);

  // An index without an item reads as null or false, and changes nothing.
  int GetItemCount() const { return static_cast<int>(FRows.size()); }
  const TListItem* GetItem(int index) const;
  void SetItem(int index, TListItem item);
  void AddItem(TListItem item);
  // An item that goes is not reported as deselected.
  void DeleteItem(int index);
  void ClearItems();

  bool IsSelected(int index) const { return GetItem(index) && FRows[index].Selected; }
  void SetSelected(int index, bool selected);

  // When the selection moves, the items that lose it are reported first.
  TSelectItemEvent OnSelectItem;

 protected:
  std::unique_ptr<TNativeWindow> CreateNativeWindow() override;
  void CreateWnd() override { FillWidget(); }
  void CMFontChanged() override { FillWidget(); }
  void CMWantSpecialKey(TCMWantSpecialKey& message) override;

 private:
  struct Row {
    TListItem Item;
    bool Selected = false;
  };

  QTreeWidget* GetTree() const;
  void FillWidget();
  void FollowWidgetSelection();

  TStringList FColumns;
  TWeak<TImageList> FSmallImages;
  std::vector<Row> FRows;
};
