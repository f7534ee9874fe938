/*
 * Builds the two sets of drawing settings. Screen takes colours, corner and cursor pen from the
 * model; Print starts from that result, scales the lengths to the page and switches on the
 * variants that only print uses, so a change to Screen can reach the page too.
 */
#include "rungraph/drawing/Medium.h"

#include "rungraph/GraphModel.h"

namespace {

constexpr int kShadowLabelGap = 4;

}  // namespace

TGraphMedium TGraphMedium::Screen(const TGraphModel& model) {
  const TGraphLook& look = model.Look;
  TGraphMedium screen;
  screen.GridPen.Color = look.ColorGrid;
  screen.TickPen.Color = look.ColorTickMarks;
  screen.Corner = ClampPixel(model.Fields.Radius);
  screen.TickMargin = screen.Corner / 2;
  // Adds to the default gap: 2 becomes 6 with a shadow.
  screen.RightLabelGap += look.ShowShadow ? kShadowLabelGap : 0;
  screen.BottomLabelGap = look.ShowShadow ? screen.ShadowOffsets.Bottom : 0;
  screen.LeaderPen = model.Fields.CursorPen;
  return screen;
}

TGraphMedium TGraphMedium::Print(const TGraphModel& model, const TPrintScale& scale) {
  const TGraphLook& look = model.Look;
  const auto vertical = [&](int length) { return TruncateToPixel(length * scale.Vertical); };
  TGraphMedium print = Screen(model);
  print.FontScale = scale.Factor;

  print.BodyColor = look.ColorGraph;
  print.GridPen = print.TickPen = {.Color = look.ColorTickMarks, .Width = scale.PenWidth};
  print.Corner = vertical(print.Corner);
  print.ShadowOffsets = {vertical(4), vertical(5), vertical(4), vertical(5)};

  // Kept at 1 or more because the axis ruler divides by it. The label gaps below use the scaled
  // length, so they must come after it.
  print.TickLength = std::max(TruncateToPixel(1.0 * print.TickLength * scale.Factor), 1);
  print.LeftLabelGap = print.TickLength;
  print.RightLabelGap = print.TickLength + (look.ShowShadow ? kShadowLabelGap : 0);
  print.BottomLabelGap = vertical(print.BottomLabelGap);
  print.TruncatesRows = true;
  print.ColumnsFollowLeftAxis = true;
  print.GridStartsAtOrigin = true;
  print.TruncatesXTickOffset = true;

  print.LineWidth = scale.PenWidth;
  // Grows with the pen: a reach of 3 and a pen 4 wide give 12.
  print.MarkerReach *= ClampPixel(scale.PenWidth);
  print.LinesBreakOutside = true;
  print.MeasuresBaselineDashes = true;

  print.CursorLinePen = print.LeaderPen = {.Color = clBlack, .Width = scale.PenWidth};
  print.LeaderLength = TruncateToPixel(print.LeaderLength * scale.Leaders);
  return print;
}

TFont TGraphMedium::Scaled(TFont font) const {
  font.Height = Round(1.0 * font.Height * FontScale);
  return font;
}
