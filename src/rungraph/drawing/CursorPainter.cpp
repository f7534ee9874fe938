/*
 * Draws a vertical line through each plot at the cursor's X, then the read-outs of the labels
 * stored in the model. DrawCursorLines comes first, because it checks that there is something to
 * draw and sets the font in which the texts are measured. DrawDataLabels places all read-outs,
 * separates them and only then draws, and its answer decides where the X read-out goes.
 */
#include "rungraph/drawing/CursorPainter.h"

#include "platform/core/Text.h"

// FTextHeight is measured with FFont, so FFont must stay declared before it in the class. The
// medium, the model and the plots are only referred to and must outlive the painter.
TCursorPainter::TCursorPainter(TCanvas* canvas, TGraphModel& model, const TGraphMedium& medium,
                               std::span<const TRect> plots)
    : FCanvas(canvas),
      FModel(model),
      FMedium(medium),
      FPlots(plots),
      FFont(medium.Scaled(model.Fields.CursorFont)),
      FTextHeight(MeasureText(FFont, "8").Height) {}

bool TCursorPainter::DrawDataLabels(TReadoutPlacer& placer, auto textsOf) {
  const std::vector<TDataLabel>& labels = FModel.DataLabels.GetAll();
  std::vector<TReadout> readouts;
  for (const TDataLabel& label : labels) {
    const int width = FCanvas->TextWidth(textsOf(label).Measured);
    readouts.push_back(placer.Place(label.Anchor.X, label.Anchor.Y, width));
  }
  SeparateReadouts(readouts, FTextHeight);

  // Read-outs were added in the order of the labels and are moved only in place, so equal indices
  // belong together.
  for (std::size_t i = 0; i < labels.size(); ++i) {
    DrawReadout(readouts[i], labels[i].Color, textsOf(labels[i]).Drawn);
  }
  return std::ranges::any_of(readouts, [this](const TReadout& readout) {
    return readout.LeaderEnd.Y > FPlots.back().Bottom - 2 * FTextHeight;
  });
}

void TCursorPainter::DrawCrsr(double x) {
  if (DrawCursorLines(x)) {
    TReadoutPlacer placer = MakePlacer();
    const bool bottomTaken = DrawDataLabels(placer, [this](const TDataLabel& label) {
      return TLabelTexts{.Drawn = Describe(label, ""), .Measured = Describe(label, " ")};
    });
    // The same placer goes on, so the X read-out takes its turn in the alternation of sides.
    DrawXReadout(placer, x, bottomTaken);
  }
  // Done even when nothing was drawn; otherwise these labels would turn up again at the next
  // cursor position.
  FModel.DataLabels.resetCrsrNums();
}

void TCursorPainter::addDataLabel(double x) {
  if (DrawCursorLines(x)) {
    TReadoutPlacer placer = MakePlacer();
    DrawDataLabels(placer, [](const TDataLabel& label) {
      return TLabelTexts{.Drawn = Format("%f", label.Value), .Measured = label.Run};
    });
  }
  FModel.DataLabels.resetCrsrNums();
}

bool TCursorPainter::DrawCursorLines(double x) {
  // The check for no plots also protects the later calls of front() and back().
  if (FPlots.empty() || !FModel.Scales[kXAxis].Shown.Surrounds(x)) return false;
  FCanvas->Font = FFont;
  FCanvas->Pen = FMedium.CursorLinePen;
  for (const TRect& plot : FPlots) {
    const int column = RoundToPixel(FModel.GetMapping(kXAxis, plot).ColumnOf(x));
    if (!plot.IsEmpty()) FCanvas->Line({column, plot.Top}, {column, plot.Bottom});
  }
  return true;
}

void TCursorPainter::DrawReadout(const TReadout& readout, TColor color, const AnsiString& text) {
  const int radius = FTextHeight / 3;
  FCanvas->Pen = FMedium.LeaderPen;
  FCanvas->Line(readout.Anchor, readout.LeaderEnd);
  FCanvas->SetColors(color);
  FCanvas->Ellipse(TRect::At(readout.LeaderEnd, {}).Inflated(radius, radius));
  // Set after the dot is filled, so that the text gets no background of its own.
  FCanvas->Brush.SetStyle(bsClear);
  FCanvas->TextOut({readout.TextLeft, readout.LeaderEnd.Y - FTextHeight / 2}, text);
}

void TCursorPainter::DrawXReadout(TReadoutPlacer& placer, double x, bool belowGraph) {
  const TRect& lowest = FPlots.back();
  const char* format = GetScaleStep(FModel.Scales[kXAxis].ScaleIndex).CursorFormat;
  const AnsiString text = " X = " + Format(format, x) + " ";
  const int width = FCanvas->TextWidth(text);
  const TReadout readout =
      placer.Place(FModel.GetMapping(kXAxis, lowest).ColumnOf(x), lowest.Bottom, width);
  // With a bottom of 300 and a text height of 12, the text starts at 316 when read-outs crowd the
  // bottom, and at 280 otherwise.
  const int top = TruncateToPixel(lowest.Bottom - 2 + (belowGraph ? 1.5 : -1.5) * FTextHeight);
  const double nearEnd = readout.TextLeft + (readout.OnLeft ? width - placer.GetPadding() : 0);

  FCanvas->Brush.SetStyle(bsClear);
  FCanvas->TextOut({readout.TextLeft, top}, text);
  FCanvas->Pen = FMedium.LeaderPen;
  FCanvas->Line(readout.Anchor, {TruncateToPixel(nearEnd), top + FTextHeight / 2});
}

TReadoutPlacer TCursorPainter::MakePlacer() const {
  return {FPlots.front(), FMedium.LeaderLength, FTextHeight};
}

AnsiString TCursorPainter::Describe(const TDataLabel& label, const char* afterRun) const {
  AnsiString text = Format(" %f ", label.Value);
  if (FModel.Fields.crsrTypes) text += label.Channel + " ";
  if (FModel.Fields.crsrTitles) text += label.Run + afterRun;
  return text;
}
