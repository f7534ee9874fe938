#include <cmath>

#include "rungraph/GraphFixture.h"
#include "rungraph/export/PrintLayout.h"

namespace {

// A pull from 1,000 to 7,000 RPM, sampled every 25 RPM, with the engine speed on the X axis. The
// step table holds no thousandfold of each of its steps, and rounds a target below 1 up where it
// takes the nearer step above 1. The graph has the width at which the whole pull and the zoomed
// part are divided alike in RPM and in thousands.
class EngineSpeed : public GraphTest {
 protected:
  EngineSpeed() { Graph.SetWidth(540); }

  struct TPictures {
    TBitmap Screen;
    TBitmap Page;
  };

  // In RPM for a unit of 1, in thousands for 0.001.
  void AddPull(double unit) {
    std::vector<float> speeds;
    std::vector<float> powers;
    for (int rpm = 1000; rpm <= 7000; rpm += 25) {
      speeds.push_back(static_cast<float>(rpm * unit));
      powers.push_back(static_cast<float>(0.02 * rpm + 10 * std::sin(rpm / 150.0)));
    }
    AppendLine(AppendRun(Data), 0, speeds, powers).XStep = static_cast<float>(25 * unit);
    Data.CalcRunExtents(0);
    Data.OnAddRun(&Data);
    Graph.DrawGraph();
  }

  // Box zooms to about 3,000 to 3,500 RPM, pans by about 100 RPM and prints, and answers the plots'
  // pictures. The pointer goes where it went for the first unit.
  TPictures ZoomPanAndPrint(double unit) {
    Data.Runs.clear();
    Data.OnClearRuns(&Data);
    Graph.SetAutoScale(true);
    AddPull(unit);
    std::size_t gestures = 0;
    const auto at = [&](double rpm, double power) {
      if (gestures == Pointer.size()) Pointer.push_back(At(rpm * unit, power));
      return Pointer[gestures++];
    };

    Drag(at(3000, 90), at(3500, 45));
    EXPECT_FALSE(Graph.GetAutoScaling());
    Graph.DrawGraph();
    EXPECT_THAT(Shown(kXAxis), IsRange(3000 * unit, 3500 * unit, 10 * unit));
    const TAxisRange zoomed = Shown(kXAxis);

    Graph.ZoomMode = zmPan;
    Drag(at(3300, 60), at(3200, 60));
    Graph.ZoomMode = zmZoom;
    EXPECT_FALSE(Graph.GetAutoScaling());
    EXPECT_THAT(Shown(kXAxis), IsRange(zoomed.Min + 100 * unit, zoomed.Max + 100 * unit, 2 * unit));
    const TAxisRange panned = Shown(kXAxis);

    TPictures pictures{.Screen = Crop(Graph.GetPicture(), Plot()), .Page = TBitmap(kPage)};
    pictures.Page.Erase();
    Graph.DrawGraphTo3(pictures.Page.GetCanvas(), pictures.Page.GetRect(), 1);
    EXPECT_FALSE(Graph.GetAutoScaling()) << "printing leaves the zoom alone";
    EXPECT_EQ(Shown(kXAxis), panned);
    const TRect page = pictures.Page.GetRect();
    const TPrintScale scale = ChoosePrintScale(Model.Layout.Size, page, page.Width(), 1);
    const TRect printed = LayOutPage(Model, TGraphMedium::Print(Model, scale), page).Plots.front();
    EXPECT_GT(BoundsOfColor(pictures.Page, clBlue, printed).Width(), printed.Width() * 9 / 10);
    pictures.Page = Crop(pictures.Page, printed);
    return pictures;
  }

  static TBitmap Crop(const TBitmap& picture, const TRect& area) {
    TBitmap part(area.Size());
    part.GetCanvas()->CopyRect(part.GetRect(), picture, area);
    return part;
  }

  static constexpr TSize kPage{1200, 800};
  std::vector<TPoint> Pointer;
};

TEST_F(EngineSpeed, AZoomHoldsInRpmAndLooksAsInThousands) {
  const TPictures rpm = ZoomPanAndPrint(1);
  const TPictures thousands = ZoomPanAndPrint(0.001);
  EXPECT_EQ(rpm.Screen, thousands.Screen);
  EXPECT_EQ(rpm.Page, thousands.Page);
}

}  // namespace
