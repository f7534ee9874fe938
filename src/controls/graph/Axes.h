// Everything round a simple graph's curves: the title, the grid lines, and the axes' labels and
// names. The same object measures them and draws them.
#pragma once

#include "controls/graph/Data.h"
#include "platform/graphics/Canvas.h"

namespace simple_graph {

struct AxesStyle {
  AnsiString Title;
  AnsiString XAxisName;
  TFont Font;
  TColor GridColor = clBlack;
};

class AxesPainter {
 public:
  // `shadow` is how far, in pixels, each text's shadow falls. It also pads each text's size.
  AxesPainter(TCanvas* canvas, AxesStyle style, int shadow);

  // What is left of the area for the plot.
  TRect LeaveRoom(TRect area, const Data& data) const;

  void DrawTitle(const TRect& client) const;
  // Notes in each drawn Y axis where it went, and answers the scale index of the primary one.
  int DrawGrid(const TRect& plot, Data& data) const;

 private:
  struct Ink {
    TColor Text;
    TColor Shadow = clBlack;
  };
  struct Label {
    double Value;
    int Pixel;
    AnsiString Text;
  };
  struct YScale {
    std::vector<Label> Labels;
    int Width;  // of the wider of the two bounds as labels
    int Gap;
  };

  TSize Measure(std::string_view text) const;
  TSize MeasureBounds(Range range, int pixels) const;
  int GetRoomFor(const YAXIS& axis, int plotHeight) const;
  YScale LayOutYScale(const YAXIS& axis, const TRect& plot) const;

  TRect DrawLeftAxis(const YAXIS& axis, const TRect& plot) const;
  TRect DrawRightAxis(const YAXIS& axis, const TRect& plot, int left) const;
  void DrawXAxis(Range range, const TRect& plot) const;
  void DrawGridLine(double value, TPoint from, TPoint to) const;
  void Write(TPoint at, std::string_view text, Ink ink, int orientation = 0) const;

  TCanvas* FCanvas;
  AxesStyle FStyle;
  int FShadow;
};

}  // namespace simple_graph
