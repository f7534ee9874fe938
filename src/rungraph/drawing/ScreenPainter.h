// Draws the laid-out control at its own size: backdrop, titles, banner and the stacked graphs.
#pragma once

#include "rungraph/GraphModel.h"
#include "rungraph/drawing/Medium.h"

enum class TBackdrop { Gradient, White };

class TScreenPainter {
 public:
  explicit TScreenPainter(TGraphModel& model) : FModel(model) {}

  // Gives the picture the control's size.
  void Draw(TBitmap& picture, TBackdrop backdrop);

  // From now on the graphs have the shape of the black pixels of the bitmap resource "SMILE<level>"
  // in place of a rounded rectangle. Nothing changes when there is no such resource.
  void LoadSmile(int level);

 private:
  void DrawBackdrop(TCanvas* canvas, const TRect& client, TBackdrop backdrop);
  void DrawBanner(TCanvas* canvas);
  void DrawPlot(TBitmap& picture, const TGraphMedium& medium, int graph);
  TRegion GetShape(const TRect& plot, int corner) const;

  TGraphModel& FModel;
  TBitmap FSmileBitmap;
  TBitmap FScratchBitmap;  // keeps what lies in a plot's rectangle but outside its shape
};
