/*
 * Computes the layout and the scales and writes both into the model. LayOutScreen first fixes the
 * top and bottom from the titles and the X axis button, then LayOutGraphs divides the height,
 * places the Y axis buttons and calls CalculateAxes, which sets the graphs' sides. Each step reads
 * what the one before it wrote, so their order matters. With a banner the graphs are laid out
 * twice.
 */
#include "rungraph/layout/ScreenLayout.h"

#include "common/Rounding.h"

namespace {

int TitleHeight(const TFont& font, const AnsiString& title) {
  return title.empty() ? 0 : MeasureText(font, title).Height;
}

int TopBelowTitles(const TGraphFields& fields) {
  const int titles = TitleHeight(fields.MainTitleFont, fields.MainTitle) +
                     TitleHeight(fields.SubTitleFont, fields.SubTitle);
  // Titles 20 and 12 pixels high give 1.25 * 32 + 1 = 41, and so a top of 51. Without titles it is
  // 11.
  return TruncateToPixel(1.25 * titles + 1) + 10;
}

// Sets the frame's bottom, and answers that of the lowest graph.
int LayOutBottom(TGraphModel& model) {
  TGraphLayout& layout = model.Layout;
  int& frameBottom = layout.FrameRect.Bottom;
  const int title = TitleHeight(model.Fields.BottomTitleFont, model.Fields.BottomTitle);
  if (model.Data->Runs.empty()) {
    // Without runs no axis button is placed at the bottom. A height of 400 and a title of 12 put
    // the frame's bottom at 365 and the graphs' at 359.
    frameBottom = layout.Size.Height - 20 - (title > 0 ? title + 3 : 0);
    return frameBottom - 6;
  }

  const int above = layout.Size.Height - TruncateToPixel(1.5 * title);
  frameBottom = model.AxisButtons.DrawHorzAxisLabel(*model.Data, model.Fields.AxisBtnFont,
                                                    layout.Size.Width, above);
  // Leaves one and a half text heights above the frame's bottom: with 350 and a text height of 12,
  // the graphs end at 332, or at 327 with the shadow.
  return TruncateToPixel(frameBottom - 1.5 * layout.TextHeight) - (model.Look.ShowShadow ? 5 : 0);
}

void LayOutSides(TGraphModel& model) {
  TGraphLayout& layout = model.Layout;
  layout.FrameRect.Left = 5;
  layout.FrameRect.Right = layout.Size.Width - 15;
  // Without runs the fixed margins stand.
  if (model.Data->Runs.empty()) return;

  // The buttons are placed beside their graphs, so the tops and bottoms must be set by now. Each
  // answer replaces the one before it on the same side, and those of the lowest graph remain.
  for (int axis = 1; axis <= 2 * layout.NumGraphs; ++axis) {
    (IsLeftAxis(axis) ? layout.FrameRect.Left : layout.FrameRect.Right) =
        model.AxisButtons.DrawVertAxisLabel(axis, *model.Data, model.Fields.AxisBtnFont,
                                            layout.Size.Width,
                                            layout.GraphRects[GraphOfAxis(axis)]);
  }
}

void LayOutGraphs(TGraphModel& model, int top, int bottom) {
  // DivideRect reads only the top and bottom of the area, so its sides can be 0. The graphs get
  // theirs in CalculateAxes, which needs the frame's sides from LayOutSides.
  model.Ratios.DivideRect({0, top, 0, bottom}, model.Layout.GraphRects, model.Layout.NumGraphs);
  LayOutSides(model);
  CalculateAxes(model);
}

// The banner's height depends on the graphs' width, so they are first laid out without it, on
// trial. Their width may then change again with their labels, and the banner follows.
void LayOutBannerAndGraphs(TGraphModel& model, int top, int bottom) {
  TGraphLayout& layout = model.Layout;
  const auto placeBanner = [&] {
    const TRect area{layout.GraphRects[0].Left, top, layout.GraphRects[0].Right, bottom};
    return PlaceBanner(model.Fields.BannerImage.GetSize(), area);
  };
  // Fitting changes the scales, so the trial's are thrown away and the second pass starts from the
  // same values as the first.
  const TAxisScales scales = model.Scales;
  LayOutGraphs(model, top, bottom);
  model.Scales = scales;

  const int below = top + placeBanner().Height();
  LayOutGraphs(model, below, bottom);
  const TRect across = placeBanner();
  // The height is still the trial's, because the graphs were laid out below it. Only the sides
  // follow the final width.
  layout.Banner = {across.Left, top, across.Right, below};
}

int LabelWidth(const TAxisScale& scale, const TFont& font) {
  // Either end can have the wider label: from -100 to 50 it is the lower one.
  return std::max(MeasureText(font, scale.FormatLabel(scale.Ticks.Min)).Width,
                  MeasureText(font, scale.FormatLabel(scale.Ticks.Max)).Width);
}

}  // namespace

void LayOutScreen(TGraphModel& model, TSize size) {
  TGraphLayout& layout = model.Layout;
  layout.Size = {ClampPixel(size.Width), ClampPixel(size.Height)};
  layout.TextHeight = MeasureText(model.Fields.AxisLabelFont, "8").Height;
  // Graphs count from 0, so LeftAxisOf(NumGraphs) is the first axis after those shown.
  model.AxisButtons.HideFrom(model.Data->Runs.empty() ? kXAxis : LeftAxisOf(layout.NumGraphs));

  const int top = TopBelowTitles(model.Fields);
  const int bottom = LayOutBottom(model);
  // Cleared first, so that no banner is left over from the last layout when none is placed now.
  layout.Banner = {};
  if (model.Fields.ShowBanner && layout.NumGraphs > 0) {
    LayOutBannerAndGraphs(model, top, bottom);
  } else {
    LayOutGraphs(model, top, bottom);
  }

  layout.LabelArea = {layout.FrameRect.Left + layout.TextHeight, layout.GraphRects[0].Top,
                      layout.Size.Width - 3 * layout.TextHeight, layout.FrameRect.Bottom};
}

void CalculateAxes(TGraphModel& model) {
  TGraphLayout& layout = model.Layout;
  TAxisScales& scales = model.Scales;
  const TScaleSubject subject = model.GetScaleSubject();
  // The ranges have to be up to date before Fit chooses ticks within them.
  if (scales.Options.AutoScaling) model.CalcAxisRanges();

  // The Y axes come first: their labels decide how long the X axis is.
  const int textHeight = MeasureText(model.Fields.AxisLabelFont, "8").Height;
  int leftLabels = 0;
  int rightLabels = 0;
  for (int axis = 1; axis <= 2 * layout.NumGraphs; ++axis) {
    if (!HasScale(subject, axis)) continue;
    scales.Fit(axis, layout.GraphRects[GraphOfAxis(axis)].Height(), textHeight, subject);
    int& widest = IsLeftAxis(axis) ? leftLabels : rightLabels;
    widest = std::max(widest, LabelWidth(scales[axis], model.Fields.AxisLabelFont));
  }

  for (TRect& rect : std::span(layout.GraphRects).first(layout.NumGraphs)) {
    // All graphs take the widest label on each side, so their edges line up and one X scale serves
    // them all. With the frame at 40, a text height of 12 and labels 30 wide, the left edge is 77.
    rect.Left = layout.FrameRect.Left + textHeight + leftLabels - 5;
    rect.Right = layout.FrameRect.Right - textHeight - rightLabels + 5;
  }
  // An X label takes its width, and a digit's to keep it off the next.
  const TFont& font = model.Fields.AxisLabelFont;
  scales.Fit(
      kXAxis, layout.GraphRects[0].Width(),
      [&font](const AnsiString& text) { return MeasureText(font, text + "0").Width; }, subject);
}

TRect PlaceBanner(TSize banner, const TRect& area) {
  // An empty size would lead to a division by zero below. The empty answer has no height, so the
  // graphs take the whole area.
  if (banner.IsEmpty() || area.IsEmpty()) return {};
  const double aspect = static_cast<double>(banner.Width) / banner.Height;
  const int heightAcross = TruncateToPixel(1.0 * banner.Height * area.Width() / banner.Width);
  // A wide banner spans the area if it stays under a third of its height; any other is centred at
  // a limited height. In an area of 608 by 600, a banner of 1000 by 100 becomes 608 by 60. One of
  // 200 by 100 has an aspect of only 2, so it becomes 208 by 104, from 200 to 408 across.
  if (aspect >= 76.0 / 13 && heightAcross < area.Height() / 3) {
    return TRect::At(area.TopLeft(), {area.Width(), heightAcross});
  }

  const int height = TruncateToPixel(std::min(area.Width() * 104.0 / 608, area.Height() / 3.0));
  const int halfWidth = TruncateToPixel(1.0 * banner.Width * height / banner.Height) / 2;
  const int center = (area.Left + area.Right) / 2;
  return {center - halfWidth, area.Top, center + halfWidth, area.Top + height};
}
