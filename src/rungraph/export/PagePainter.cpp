/*
 * Prints the graph in one pass over a page that the constructor has already laid out. Draw works
 * from back to front: axis titles, graph bodies with their axes, page titles, lines, cursor and
 * finally the label boxes. The graph steps make fresh TPlotPainters from the same medium and
 * plots, so the passes line up. When the layout yields no plots, the graph and box steps draw
 * nothing and the page titles remain.
 */
#include "rungraph/export/PagePainter.h"

#include <cstdlib>

#include "rungraph/InRect.h"
#include "rungraph/drawing/CursorPainter.h"
#include "rungraph/drawing/PlotPainter.h"
#include "rungraph/drawing/Titles.h"
#include "rungraph/export/LabelRows.h"

// The members are initialised in the order of their declaration, and each needs the one before:
// the scale comes from the clamped page, and the layout from the scaled medium. Moving the
// declarations would break this.
TPagePainter::TPagePainter(TCanvas* canvas, TGraphModel& model, const TRect& page, int penWidth)
    : FCanvas(canvas),
      FModel(model),
      FPage{ClampPixel(page.Left), ClampPixel(page.Top), ClampPixel(page.Right),
            ClampPixel(page.Bottom)},
      FMedium(TGraphMedium::Print(
          model,
          ChoosePrintScale(model.Layout.Size, FPage, canvas->GetClipRect().Width(), penWidth))),
      FLayout(LayOutPage(model, FMedium, FPage)) {}

bool TPagePainter::IsGridTooDense() const {
  // The leading `::` is needed because the member's name hides the free function.
  return ::IsGridTooDense(FModel, FLayout.Plots, FMedium);
}

// The bodies must precede the lines, which they would cover, and DrawGraphRects must precede
// DrawCrsr2, since it resets and refills the data labels.
void TPagePainter::Draw(const TLabelBoxes& boxes) {
  FCanvas->CopyMode = cmSrcCopy;
  DrawAxisLabels2();
  DrawTickLabels();
  DrawTitles2();
  DrawGraphRects();
  DrawCrsr2();
  DrawMultiLabels2(boxes);
}

// Skips plots left without room but keeps the graph's number, so the painter still finds the right
// axes. Being a template defined here, it can be used only in this source file.
void TPagePainter::ForEachPlot(auto draw) {
  for (int graph = 0; graph < std::ssize(FLayout.Plots); ++graph) {
    if (FLayout.Plots[graph].IsEmpty()) continue;
    TPlotPainter painter(FCanvas, FModel, FMedium, graph, FLayout.Plots[graph]);
    draw(painter);
  }
}

void TPagePainter::DrawAxisLabels2() {
  const TFont font = FMedium.Scaled(FModel.Fields.AxisBtnFont);
  FCanvas->Font = font;
  FCanvas->Brush.SetStyle(bsClear);
  for (int axis = 1; axis <= 2 * std::ssize(FLayout.Bands); ++axis) {
    const TRect& band = FLayout.Bands[GraphOfAxis(axis)];
    // Uses the unturned `font` rather than the canvas's, whose orientation changes in this loop.
    // LayOutPage asked for the title with the same font settings and height, so it reserved room
    // for this very text.
    const AnsiString title = PrintedAxisTitle(FModel, axis, font, band.Height());
    const int halfLength = FCanvas->TextWidth(title) / 2;
    FCanvas->Font.Orientation = FModel.AxisButtons[axis].GetOrientation();
    // The start point suits text that reads upwards on the left and downwards on the right. In a
    // band from 100 to 300, a title 80 long starts at 240 on the left and at 160 on the right.
    FCanvas->TextOut(IsLeftAxis(axis) ? TPoint{band.Left, band.Center().Y + halfLength}
                                      : TPoint{band.Right, band.Center().Y - halfLength},
                     title);
  }
}

void TPagePainter::DrawTickLabels() {
  // The body comes before the axes here, the reverse of the screen, so the ticks keep their inner
  // halves.
  ForEachPlot([](TPlotPainter& plot) {
    plot.DrawShadow();
    plot.DrawBody();
    plot.Draw_Axes();
  });
  if (!FLayout.Plots.empty() && !FLayout.Plots.back().IsEmpty()) DrawXAxisTitle();
}

void TPagePainter::DrawXAxisTitle() {
  const TRect& lowest = FLayout.Plots.back();
  const int labels = MeasureText(FMedium.Scaled(FModel.Fields.AxisLabelFont), "0").Height;
  // Starts below the tick labels: a plot ending at 900 with a gap of 10 and labels 30 high puts
  // the title at 940.
  DrawCenteredText(FCanvas, lowest, lowest.Bottom + FMedium.BottomLabelGap + labels,
                   FMedium.Scaled(FModel.Fields.AxisBtnFont),
                   FModel.AxisButtons[kXAxis].GetCaption());
}

void TPagePainter::DrawTitles2() {
  const TGraphFields& fields = FModel.Fields;
  TFont mainFont = FMedium.Scaled(fields.MainTitleFont);
  mainFont.Color = FModel.Look.ColorMainTitle;
  const TFont subFont = FMedium.Scaled(fields.SubTitleFont);
  const TFont bottomFont = FMedium.Scaled(fields.BottomTitleFont);
  const auto height = [](const TFont& font) { return MeasureText(font, "M").Height; };
  const int main = fields.MainTitle.empty() ? 0 : height(mainFont);

  // The information is in the main title's font, or without one in the X axis title's.
  FCanvas->Font = FMedium.Scaled(fields.AxisBtnFont);
  DrawCenteredText(FCanvas, FPage, FPage.Top + main / 4, mainFont, fields.MainTitle);
  // Has to stay between the main title and the subtitle, because it takes the font that the canvas
  // holds at this point.
  DrawInformation(FCanvas, FModel, FPage, FPage.Top,
                  InformationText(FModel, fields.DisplayCorrectionFactor, fields.DisplaySmoothing));
  // The same spacing as on the screen: heights of 40 and 20 put the subtitle 55 below the page's
  // top.
  DrawCenteredText(FCanvas, FPage,
                   FPage.Top + TruncateToPixel(1.25 * main + 0.25 * height(subFont)), subFont,
                   fields.SubTitle);
  DrawCenteredText(FCanvas, FPage, FPage.Bottom - height(bottomFont), bottomFont,
                   fields.BottomTitle);
}

void TPagePainter::DrawGraphRects() {
  FModel.DataLabels.resetCrsrNums();
  ForEachPlot([](TPlotPainter& plot) { plot.DrawLines(); });
}

// Unlike the screen, this does not wait for the cursor to have been placed.
void TPagePainter::DrawCrsr2() {
  // DrawLines collects labels whenever the model's cursor is on, so they are dropped here when the
  // cursor is not to be shown.
  if (!FModel.Fields.DisplayCursor) return FModel.DataLabels.resetCrsrNums();
  TCursorPainter(FCanvas, FModel, FMedium, FLayout.Plots).DrawCrsr(FModel.Cursor.X);
}

void TPagePainter::DrawMultiLabels2(const TLabelBoxes& boxes) {
  if (FLayout.Plots.empty()) return;
  FCanvas->Brush.SetStyle(bsClear);
  for (int index = 0; index < boxes.GetCount(); ++index) DrawLabelBox(boxes[index]);
}

// A box that belongs to none of the graphs shown is placed in the whole page. As on the screen, one
// whose place lies off the page is kept on it, as far as it fits.
void TPagePainter::DrawLabelBox(const TMultiLabel& box) {
  const std::vector<TLabelRow> rows = VisibleRowsOf(box);
  const TRect area = ItemOr(FLayout.Plots, box.GraphIndex, FPage);
  // The percentages count from the area's corner: 25 in a plot that starts at 200 and is 1000 wide
  // gives 450.
  double left = area.Left + area.Width() * 0.01 * box.XPercent;
  double top = area.Top + area.Height() * 0.01 * box.YPercent;
  const TPoint place{TruncateToPixel(left), TruncateToPixel(top)};
  const TPoint onPage = PlaceWithin(TRect::At(place, MeasureLabelBox(rows)), FPage);
  // Replaced only if the box was moved, so that an unmoved one keeps its fraction. With a left of
  // 450.6 and an icon of 18 the name starts at 473; from a truncated 450 it would be 472.
  if (onPage.X != place.X) left = onPage.X;
  if (onPage.Y != place.Y) top = onPage.Y;

  for (const TLabelRow& row : rows) {
    const TPrintedRow printed = MeasureRow(row);
    const TPoint corner{TruncateToPixel(left), TruncateToPixel(top)};
    if (row.Icon) FCanvas->StretchDraw(TRect::At(corner, {printed.Icon, printed.Icon}), *row.Icon);
    const TPoint name{TruncateToPixel(left + 1.25 * printed.Icon), corner.Y};
    // Set again because MeasureRow leaves the value's font on the canvas.
    FCanvas->Font = FMedium.Scaled(row.Name.Font);
    FCanvas->TextOut(name, row.Name.Text);
    FCanvas->Font = FMedium.Scaled(row.Value.Font);
    FCanvas->TextOut({ClampedSum(name.X, printed.NameWidth), name.Y}, row.Value.Text);
    top += printed.Height;
  }
}

// A row is as high as its name's font, and its icon a quarter less.
TPagePainter::TPrintedRow TPagePainter::MeasureRow(const TLabelRow& row) {
  FCanvas->Font = FMedium.Scaled(row.Name.Font);
  // A font height may be negative, which in Windows fonts means the height without internal
  // leading, so the sign is dropped. A height of -24 gives a row of 24 and an icon of 18.
  const int height = std::abs(ClampPixel(FCanvas->Font.Height));
  TPrintedRow printed{.Height = height,
                      .Icon = row.Icon ? height - height / 4 : 0,
                      .NameWidth = FCanvas->TextWidth(row.Name.Text)};
  // The name had to be measured before this change of font. The factor 1.25 below is the icon plus
  // its gap and must match the one in DrawLabelBox, or the box is kept on the page by a wrong
  // width.
  FCanvas->Font = FMedium.Scaled(row.Value.Font);
  printed.Width =
      ClampPixel(1.25 * printed.Icon + printed.NameWidth + FCanvas->TextWidth(row.Value.Text));
  return printed;
}

// The widest row gives the width and the clamped sum of the rows the height, the same steps by
// which DrawLabelBox moves down.
TSize TPagePainter::MeasureLabelBox(const std::vector<TLabelRow>& rows) {
  TSize size;
  for (const TLabelRow& row : rows) {
    const TPrintedRow printed = MeasureRow(row);
    size = {std::max(size.Width, printed.Width), ClampedSum(size.Height, printed.Height)};
  }
  return size;
}
