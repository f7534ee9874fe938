// A run graph of 600 x 400 on a showing form, with a host's catalogue and straight lines to plot.
#pragma once

#include "platform/ui/Screen.h"
#include "rundata/RunBuilder.h"
#include "rungraph/OVGraph.h"
#include "support/Pictures.h"
#include "support/UiTest.h"
#include "support/UserInput.h"

template <class Real>
void PrintTo(TRange<Real> range, std::ostream* out) {
  *out << range.Min << " to " << range.Max;
}

MATCHER_P3(IsRange, min, max, tolerance, "") {
  return std::abs(arg.Min - min) <= tolerance && std::abs(arg.Max - max) <= tolerance;
}

// A straight line of eleven samples, from X = 0 to X = 100.
struct TStraightLine {
  int Slot = 0;
  float From = 0;
  float To = 0;
};

// Entry n has the id n, but for the last, which is the second of kind 5. Time is on the X axis, and
// the entries from Power on are on the Y axes.
inline void FillCatalog(TOVGraph& graph) {
  TGphData& data = *graph.GetData();
  data.CatalogIDs = {0, 1, 2, 3, 4, 5, 6, 7, 0x10005};
  data.CatalogNames = {"None", "Time", "Power", "Speed", "Mix", "Heat", "Load", "Boost", "Heat"};
  for (const AnsiString& name : data.CatalogNames) {
    data.CatalogTitles.push_back(name + " title");
    data.CatalogLabels.push_back(name.substr(0, 1));
  }
  data.AxisOffers.fill(std::vector<bool>(data.CatalogIDs.size(), true));
  graph.SetAxisChannels(std::span(data.CatalogIDs).subspan(1));
}

inline TRunData& AddRun(TOVGraph& graph, std::initializer_list<TStraightLine> lines,
                        AnsiString caption = "Run") {
  TGphData& data = *graph.GetData();
  TRunData& run = AppendRun(data, std::move(caption));
  for (const TStraightLine& line : lines) {
    std::vector<float> x;
    std::vector<float> y;
    for (float step = 0; step <= 10; ++step) {
      x.push_back(10 * step);
      y.push_back(line.From + (line.To - line.From) * step / 10);
    }
    AppendLine(run, line.Slot, x, y);
  }
  data.CalcRunExtents(data.GetNumRuns() - 1);
  data.OnAddRun(&data);
  return run;
}

class GraphTest : public UiTest {
 protected:
  GraphTest() {
    FillCatalog(Graph);
    Graph.ListView = &List;
    Graph.Loaded();
  }
  ~GraphTest() override { Screen().SetCursor(crDefault); }

  // Also draws the graph.
  TRunData& AddRun(std::initializer_list<TStraightLine> lines, AnsiString caption = "Run") {
    TRunData& run = ::AddRun(Graph, lines, std::move(caption));
    Graph.DrawGraph();
    return run;
  }

  TAxisRange Shown(int axis) const { return Model.Scales[axis].Shown; }
  TRect Plot(int graph = 0) const { return Model.Layout.GraphRects[graph]; }
  TPoint At(double x, double y, int axis = 1) const { return Graph.Graph2Screen(axis, x, y); }
  int CountNear(TPoint point, TColor color, int reach = 2) const {
    return CountPixels(Graph.GetPicture(), color, TRect::At(point, {1, 1}).Inflated(reach, reach));
  }

  // Through a point on the way, since the first move of a drag only starts it.
  void Drag(TPoint from, TPoint to) {
    MoveMouse(Graph, from);
    PressMouse(Graph, from);
    MoveMouse(Graph, TRect{from.X, from.Y, to.X, to.Y}.Center());
    MoveMouse(Graph, to);
    ReleaseMouse(Graph, to);
  }

  TListView& List = Place<TListView>({0, 410, 600, 550});
  TOVGraph& Graph = Place<TOVGraph>({0, 0, 600, 400});
  TGraphModel& Model = Graph.GetModel();
  TGphData& Data = *Graph.GetData();
};
