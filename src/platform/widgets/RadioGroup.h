// A column of radio buttons in a frame with a caption.
#pragma once

#include "platform/ui/WinControl.h"

class TRadioGroup : public TWinControl {
 public:
  explicit TRadioGroup(TComponent* owner);

  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }

  const TStringList& GetItems() const { return FItems; }
  void SetItems(const TStringList& items);
  // -1 when none is chosen. An index past the end chooses the last item.
  int GetItemIndex() const { return FItemIndex; }
  void SetItemIndex(int index);

 protected:
  std::unique_ptr<TNativeWindow> CreateNativeWindow() override;
  void CreateWnd() override { FillWidget(); }
  void CMTextChanged() override { FillWidget(); }
  void CMFontChanged() override { FillWidget(); }
  void CMWantSpecialKey(TCMWantSpecialKey& message) override;
  void KeyDown(TKey& key, TShiftState shift) override;

 private:
  int GetItemCount() const { return static_cast<int>(FItems.size()); }
  void FillWidget();

  TStringList FItems;
  int FItemIndex = -1;
};
