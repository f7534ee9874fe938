/*
 * Divides a page into plots for printing. Text heights come first, since they decide how much
 * height is left for the bands, one for each graph. The bands then give the height with which the
 * axis titles are requested, and those titles and the scale labels give the width taken at each
 * side. The plots are the bands narrowed by these two widths, so they share their left and right
 * edges and keep the bands' numbering.
 */
#include "rungraph/export/PrintLayout.h"

namespace {

TPrintedTextHeights MeasureTexts(const TGraphModel& model, const TGraphMedium& medium) {
  const auto height = [&](const TFont& font, const AnsiString& text) {
    // An empty text takes no room at all, not even that of an empty line.
    return text.empty() ? 0 : MeasureText(medium.Scaled(font), text).Height;
  };
  const TGraphFields& fields = model.Fields;
  return {.MainTitle = height(fields.MainTitleFont, fields.MainTitle),
          .SubTitle = height(fields.SubTitleFont, fields.SubTitle),
          .AxisTitle = height(fields.AxisBtnFont, model.AxisButtons[kXAxis].GetCaption()),
          .TickLabel = height(fields.AxisLabelFont, "-0123456789"),
          .BottomTitle = height(fields.BottomTitleFont, fields.BottomTitle)};
}

// The room that the titles and labels take on one side, whose top axis is `firstAxis`. The labels
// of an axis without lines count too.
int MeasureSide(const TGraphModel& model, const TGraphMedium& medium, std::span<const TRect> bands,
                int firstAxis) {
  const TFont titleFont = medium.Scaled(model.Fields.AxisBtnFont);
  const TFont labelFont = medium.Scaled(model.Fields.AxisLabelFont);
  int titles = 0;
  int labels = 0;
  // Left and right axes alternate, so a step of 2 stays on one side.
  for (int axis = firstAxis; axis <= 2 * std::ssize(bands); axis += 2) {
    const AnsiString title =
        PrintedAxisTitle(model, axis, titleFont, bands[GraphOfAxis(axis)].Height());
    // Overwriting is enough because the titles share one font; a side without any title reserves
    // nothing.
    if (!title.empty()) titles = TruncateToPixel(1.5 * MeasureText(titleFont, title).Height);

    const TAxisScale& scale = model.Scales[axis];
    // Only the two ends of the shown range are measured, and the widest of them over the side's
    // graphs sets the room.
    for (float end : {scale.Shown.Min, scale.Shown.Max}) {
      labels = std::max(labels, MeasureText(labelFont, scale.FormatLabel(end)).Width);
    }
  }
  return titles + ClampPixel(labels);
}

}  // namespace

TPrintScale ChoosePrintScale(TSize control, const TRect& page, int canvasWidth, int penWidth) {
  const double vertical = static_cast<double>(page.Height()) / control.Height;
  const double horizontal = static_cast<double>(page.Width()) / control.Width;
  // The control's longer side decides the factor. A control of 800 by 600 on a page of 1600 by 900
  // gets 2 from the widths, while Vertical is 1.5. The casts prevent an integer division, which
  // would make that 1.
  return {.Factor = static_cast<float>(control.Height > control.Width ? vertical : horizontal),
          .Vertical = vertical,
          .Leaders = static_cast<double>(canvasWidth) / control.Width,
          .PenWidth = penWidth};
}

std::vector<TRect> CalcGraphRectsVert(const TRect& page, const TPrintedTextHeights& texts, int gap,
                                      TGraphRatios& ratios, int count) {
  const double sum = ratios.CalcGraphRatios(count);
  // Written as `!(sum > 0)` so that a sum that is not a number is refused too. Without bands the
  // page gets no plots.
  if (count > kMaxGraphs || !(sum > 0)) return {};

  constexpr double kTitleRoom = 1.5;
  // A float constant widened to double, so slightly more than 1.1. This shows after truncation:
  // 100 less the room for a text 10 high gives 88, not 89.
  constexpr double kAxisRoom = 1.1F;
  int top = page.Top;
  for (int title : {texts.MainTitle, texts.SubTitle})
    top = TruncateToPixel(top + kTitleRoom * title);
  int height = page.Height();
  // Truncates after each part rather than once at the end, so joining the parts into one sum could
  // change the result by pixels. Gaps lie only between graphs: three graphs take two.
  for (double taken :
       {kTitleRoom * texts.MainTitle, kTitleRoom * texts.SubTitle, kAxisRoom * texts.AxisTitle,
        kAxisRoom * texts.TickLabel, kTitleRoom * texts.BottomTitle, (count - 1.0) * gap}) {
    height = TruncateToPixel(height - taken);
  }

  std::vector<TRect> bands;
  for (int graph = 0; graph < count; ++graph) {
    // With a height of 1000 and ratios 2 and 1, the bands are 667 and 333 high. Each is rounded by
    // itself, so the total can differ slightly from the height.
    const int bottom = top + RoundToPixel(height * (ratios.Get(graph) / sum));
    bands.push_back({page.Left, top, page.Right, bottom});
    top = bottom + gap;
  }
  return bands;
}

TPrintLayout LayOutPage(TGraphModel& model, const TGraphMedium& medium, const TRect& page) {
  // Scales the screen's gap by the page's height over the control's; the 1.0 keeps the division
  // from being an integer one.
  const int gap = RoundToPixel(1.0 * TGraphRatios::kGap * page.Height() / model.Layout.Size.Height);
  TPrintLayout layout;
  // Has to come before the sides are measured, since MeasureSide reads the bands' heights.
  layout.Bands = CalcGraphRectsVert(page, MeasureTexts(model, medium), gap, model.Ratios,
                                    model.Layout.NumGraphs);

  const int left = page.Left + MeasureSide(model, medium, layout.Bands, LeftAxisOf(0));
  const int right = page.Right - MeasureSide(model, medium, layout.Bands, RightAxisOf(0));
  for (const TRect& band : layout.Bands)
    layout.Plots.push_back({left, band.Top, right, band.Bottom});
  return layout;
}

AnsiString PrintedAxisTitle(const TGraphModel& model, int axis, const TFont& font, int height) {
  const TGphData& data = *model.Data;
  const int entry = model.AxisButtons.GetEntry(axis);
  // An axis without a valid catalogue entry has an empty title, for which MeasureSide reserves no
  // room.
  if (data.Runs.empty() || entry <= 0 || entry >= data.CatalogCount()) return {};
  return YAxisTitle(data, axis, entry, font, height);
}
