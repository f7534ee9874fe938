// Draws the cursor across the stacked graphs, with the read-outs of the data labels collected while
// their lines were drawn. Both operations use those labels up.
#pragma once

#include "rungraph/GraphModel.h"
#include "rungraph/drawing/Medium.h"

class TCursorPainter {
 public:
  TCursorPainter(TCanvas* canvas, TGraphModel& model, const TGraphMedium& medium,
                 std::span<const TRect> plots);

  // Nothing is drawn for an `x` that is not inside the range shown.
  void DrawCrsr(double x);
  // The same with bare values, and without the read-out of `x` itself.
  void addDataLabel(double x);

 private:
  struct TLabelTexts {
    AnsiString Drawn;
    AnsiString Measured;
  };

  bool DrawCursorLines(double x);
  // Answers whether a read-out has come near the bottom of the lowest graph.
  bool DrawDataLabels(TReadoutPlacer& placer, auto textsOf);
  void DrawReadout(const TReadout& readout, TColor color, const AnsiString& text);
  void DrawXReadout(TReadoutPlacer& placer, double x, bool belowGraph);
  TReadoutPlacer MakePlacer() const;
  AnsiString Describe(const TDataLabel& label, const char* afterRun) const;

  TCanvas* FCanvas;
  TGraphModel& FModel;
  const TGraphMedium& FMedium;
  std::span<const TRect> FPlots;
  TFont FFont;
  int FTextHeight;
};
