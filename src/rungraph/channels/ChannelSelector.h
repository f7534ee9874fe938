// Puts channels on the axes: the menus of the axis buttons, the exchange with the host that follows
// a choice, and the question which gears to show.
#pragma once

#include <memory>
#include <span>

#include "platform/ui/Menu.h"
#include "rungraph/GraphModel.h"

class TOVGraph;

struct TFoundChannel {
  TChannel* Channel = nullptr;
  int Index = 0;  // the run's channel count when there is none
};

TFoundChannel FindChannel(const TGphData& data, int run, std::uint32_t id, std::uint32_t subId);

class TChannelSelector {
 public:
  TChannelSelector(TOVGraph& graph, TGraphModel& model);

  // Builds the menu of the graph's AxisButton and gives it to that button. Null for no axis.
  TPopupMenu* initAxisMenus();
  // As if the user had chosen that catalogue entry from that menu.
  void SelectChannel(int entry);

  // Also marks the axis's lines as not plotted, until the host supplies them again.
  void SetAxisCaption(int axis);
  void SetAxisChannels(std::span<const std::uint32_t> ids);
  TChannel* GetChannel(int run, std::uint32_t id, std::uint32_t subId);
  void GetRpmGears();

 private:
  void AxisBtnClick(int axis);
  void TakeOffOtherAxes(int axis, int entry);
  void SaveExtents(int axis);
  void ShowNewChannel(int axis);
  void RescaleXAxis();
  void RescaleYAxis(int axis);
  bool HasSeveralGears() const;
  void AskForGears();

  TOVGraph& FGraph;
  TGraphModel& FModel;
  std::unique_ptr<TPopupMenu> FAxisMenu;
  std::array<std::uint32_t, kNumAxes> FChannelIDs{};
};
