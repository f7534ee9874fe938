// Small pictures that the items of a list show by index.
#pragma once

#include <vector>

#include "platform/graphics/Bitmap.h"
#include "platform/ui/model/Component.h"

class TImageList : public TComponent {
 public:
  using TComponent::TComponent;

  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }

  int GetCount() const { return static_cast<int>(FImages.size()); }
  // Null when there is no such image. Valid until the list next changes.
  const TBitmap* GetBitmap(int index) const;

  // Keeps a copy, and answers its index.
  int Add(const TBitmap& image);
  void Clear();

  TNotifyEvent OnChange;  // taken by the list view that shows the images

 private:
  std::vector<TBitmap> FImages;
};
