// The magnifier: one line of one run, enlarged round the point where it crosses the graph's cursor.
#pragma once

#include "rungraph/boxes/FloatingBox.h"
#include "rungraph/scale/PlotMapping.h"

class TMagBox : public TFloatingBox {
 public:
  explicit TMagBox(TComponent* owner);
  ~TMagBox() override { SaveSettings(); }

  static const TClassInfo& Class();
  const TClassInfo& GetClass() const override { return Class(); }

  void Draw() override;
  // Outlines, on a picture of the graph, the part that is enlarged.
  void FrameSource(TCanvas* canvas) const;

  // For the items of the host's popup menu. An item's place in its menu is the run's index, or the
  // line slot from 0 to 5.
  void RunChanged(TObject* menuItem) { Choose(menuItem, CurrentRun); }
  void ChannelChanged(TObject* menuItem) { Choose(menuItem, FChannel); }
  void SetFollowData(TObject* menuItem);

  // The line slot chosen, or -1 when the run lacks that line.
  int GetChanNum() const;
  // The value at a coordinate of the box: X for axis 0, and Y for any other.
  double Position(int axis, int pixel) const;
  // Both take one corner of a box that is symmetric about the picture's centre. Zoom makes that box
  // fill the picture, and DrawBox inverts its outline.
  void Zoom(TPoint corner);
  void DrawBox(TCanvas* canvas, TPoint corner) const;

  // Against the graph's scales of the X axis and of the line's own axis.
  double ZoomX = 4;
  double ZoomY = 4;
  int CurrentRun = 0;
  int CurrentChannel = 0;  // what GetChanNum answered at the last Draw
  bool followData = true;  // otherwise the height stays that of the first crossing found

 protected:
  void ReadSettings(const TRegistry& registry) override;
  void WriteSettings(TRegistry& registry) const override;

  void WMLButtonDown(const TWMMouse& message) override;
  void WMLButtonUp(const TWMMouse& message) override;
  void WMRButtonUp(const TWMMouse& message) override;
  void Paint() override;

 private:
  TRect GetCloseButton() const;
  TRect SymmetricBox(TPoint corner) const;
  void Choose(TObject* menuItem, int& choice);
  // False when the host destroyed the graph meanwhile.
  bool RedrawGraph();

  void Scale_Axes(const TChannel* line);
  void GetCrossing(const TChannel& line, double x);
  void Graph_Data(const TChannel& line);
  TBitmap DrawTitleBar() const;

  int FChannel = 0;
  double FCentreY = 0;  // 0 until a crossing has been found
  TRange<double> FXWindow{0, 0};
  TRange<double> FYWindow{0, 0};
};
