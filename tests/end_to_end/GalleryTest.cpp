#include <set>

#include "gallery/Pages.h"
#include "gallery/pages/GaugesPage.h"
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

TEST(Gallery, AChartOpensWithAHistoryOfAtMostOneSampleForEachPixelColumn) {
  TKVTrend chart(nullptr);
  chart.SetSize({418, 338});
  chart.SetSeconds(20);
  const std::vector<double> times = GetHistoryTimes(chart);
  EXPECT_NEAR(times.size(), 100, 1);  // the fifths of a second add up to a little less than 20
  EXPECT_NEAR(times.at(50), 10, 1e-9);
  chart.SetSeconds(1e308);
  EXPECT_EQ(GetHistoryTimes(chart).size(), 418U);
}

}  // namespace
