/*
 * Keeps the bitmaps in a vector and fires OnChange after each addition or clearing; an image keeps
 * its index until Clear, since Add only appends.
 */
#include "platform/widgets/ImageList.h"

#include "platform/core/Indexes.h"
#include "platform/ui/model/Publish.h"

const TClassInfo& TImageList::Class() {
  static const TClassInfo info = Publish<TImageList>("TImageList", TComponent::Class());
  return info;
}

const TBitmap* TImageList::GetBitmap(int index) const {
  return HasIndex(FImages, index) ? &FImages[index] : nullptr;
}

int TImageList::Add(const TBitmap& image) {
  const int index = GetCount();
  FImages.push_back(image);
  Fire(OnChange, this);
  return index;
}

void TImageList::Clear() {
  FImages.clear();
  Fire(OnChange, this);
}
