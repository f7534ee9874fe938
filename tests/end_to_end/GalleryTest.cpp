#include <set>

#include "gallery/Pages.h"
#include "support/Desktop.h"
#include "support/UiTest.h"

namespace {

std::size_t CountColors(const TBitmap& picture) {
  std::set<TColor> colors;
  for (int y = 0; y < picture.GetHeight(); y += 2) {
    for (int x = 0; x < picture.GetWidth(); x += 2) colors.insert(picture.GetPixel({x, y}));
  }
  return colors.size();
}

TEST(Gallery, EveryPageShowsAndCloses) {
  for (const TGalleryPage& page : GetGalleryPages()) {
    SCOPED_TRACE(page.Name);
    const MessageBoxes none;
    TForm* form = page.Open();
    ShowOnDesktop(*form);
    EXPECT_GT(CountColors(DesktopPicture(form->GetBoundsRect())), 8U);

    Xdotool("key alt+F4");
    EXPECT_TRUE(WaitUntil([&] { return !form->GetVisible(); }));
    form->Free();
  }
}

}  // namespace
