// The quick-move box: a miniature of every graph over the whole of its data, with a frame round the
// part that the graph shows. Dragging in it pans the graph, or draws a box to zoom to. It shows
// while the graph's QuickMove is on and its AutoScaling off.
#pragma once

#include <optional>

#include "rungraph/boxes/FloatingBox.h"
#include "rungraph/scale/PlotMapping.h"

class TQMBox : public TFloatingBox {
 public:
  explicit TQMBox(TComponent* owner);
  ~TQMBox() override { SaveSettings(); }

  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }

  // Also takes the graph's popup menu.
  void SetParent(TWinControl* parent) override;

  void Draw() override;
  // Follows the graph's view, with the miniature as it is.
  void Refresh();

  // Points are the miniature's, which starts below the title bar. Each graph has a strip of it.
  TPoint Graph2Screen(int axis, double x, double y) const;
  double Position(int axis, int pixel) const;
  // Centres the view of the graph under the point on it.
  void MoveGraphTo(TPoint point);
  // Zooms the graph under the first corner.
  void BoxZoom(TPoint corner, TPoint opposite);

 protected:
  void WMLButtonDown(const TWMMouse& message) override;
  void WMMouseMove(const TWMMouse& message) override;
  void WMLButtonUp(const TWMMouse& message) override;
  void Paint() override;

 private:
  bool IsSwitchedOn() const;
  std::optional<int> StripAt(TPoint point) const;
  TPlotMapping GetMapping(int axis) const;
  TRect GetCloseButton() const;
  TPoint ToMiniature(TPoint client) const { return client - TPoint{0, GetTitleBar().Bottom}; }

  void BuildMiniature();
  void DivideRect(int graphs);
  void Scale_Axes();
  void Graph_Data(int slot, int run);
  void PaintTitleBar();
  void FrameView(int axis);

  void DragTo(TPoint point);
  void ShowCursor(TCursor cursor);
  void ShowView(const std::vector<std::pair<int, TAxisRange>>& ranges);

  std::vector<TRect> FStripRects;
  std::array<TRange<double>, kNumAxes> FRanges;

  TPoint FPress;
  std::optional<TPoint> FBandEnd;
  TCursor FSavedCursor = crDefault;
};
