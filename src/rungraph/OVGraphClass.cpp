// What the run graph publishes. Several declared defaults differ from the initial values, so a form
// cannot store them: ShowBanner on, for one, loads as off.
#include <algorithm>

#include "platform/ui/Menu.h"
#include "platform/ui/model/Publish.h"
#include "rungraph/OVGraph.h"
#include "rungraph/boxes/MagBox.h"
#include "rungraph/boxes/QMBox.h"
#include "rungraph/gears/GearCheck.h"

namespace {

template <class Value>
auto Look(Value TGraphLook::*member) {
  return [member](const TOVGraph& graph) { return graph.GetLook().*member; };
}

}  // namespace

const TClassInfo& TOVGraph::Class() {
  using T = TOVGraph;
  using L = TGraphLook;
  static const TClassInfo info =
      Publish<T>("TOVGraph", TCustomControl::Class())
          .Field("MainTitle", &T::MainTitle)
          .Field("SubTitle", &T::SubTitle)
          .Field("BottomTitle", &T::BottomTitle)
          .Field("LeftAxisLabel", &T::LeftAxisLabel)
          .Field("RightAxisLabel", &T::RightAxisLabel)
          .Field("BottomAxisLabel", &T::BottomAxisLabel)
          .Field("RegistryKey", &T::RegistryKey)
          .Field("MainTitleFont", &T::MainTitleFont)
          .Field("AxisLabelFont", &T::AxisLabelFont)
          .Field("SubTitleFont", &T::SubTitleFont)
          .Field("BottomTitleFont", &T::BottomTitleFont)
          .Field("CursorFont", &T::CursorFont)
          .Field("MultiLabelFont", &T::MultiLabelFont)
          .Field("AxisBtnFont", &T::AxisBtnFont)
          .Property("ColorFade", Look(&L::ColorFade), &T::SetColorFade, clBtnFace)
          .Property("ColorBackground", Look(&L::ColorBackground), &T::SetColorBackground, clWhite)
          .Property("ColorBorder", Look(&L::ColorBorder), &T::SetColorBorder, clGray)
          .Property("ColorFrame", Look(&L::ColorFrame), &T::SetColorFrame, clBlack)
          .Property("ColorGrid", Look(&L::ColorGrid), &T::SetColorGrid, clBlack)
          .Property("ColorTickMarks", Look(&L::ColorTickMarks), &T::SetColorTickMarks, clBlack)
          .Property("ColorGraph", Look(&L::ColorGraph), &T::SetColorGraph, clWhite)
          .Property("ColorShadow", Look(&L::ColorShadow), &T::SetColorShadow, clBtnShadow)
          .Property("ColorAxisLabel", Look(&L::ColorAxisLabel), &T::SetColorAxisLabel, clBlack)
          .Property("ColorAxisScale", Look(&L::ColorAxisScale), &T::SetColorAxisScale, clBlack)
          .Property("ColorMainTitle", Look(&L::ColorMainTitle), &T::SetColorMainTitle, clBlack)
          .Property("ColorSubTitle", Look(&L::ColorSubTitle), &T::SetColorSubTitle, clBlack)
          .Property("ColorBottomTitle", Look(&L::ColorBottomTitle), &T::SetColorBottomTitle,
                    clBlack)
          .Field("BannerImage", &T::BannerImage)
          .Field("BackGroundImage", &T::BackGroundImage)
          .Property("NumGraphs", &T::GetNumGraphs, &T::SetNumGraphs, 1)
          .Property("Buffer", &T::GetBuffer, &T::SetBuffer, 0)
          .Property("AutoScaling", &T::GetAutoScaling, &T::SetAutoScale, true)
          .Property("SnapToScale", &T::GetSnapToScale, &T::SetSnapToScale, true)
          .Property("ForceScale", &T::GetForceScale, &T::SetForceScale, false)
          .Property("ShowNegative", &T::GetShowNegative, &T::SetShowNegative, false)
          .Field("ShowBanner", &T::ShowBanner, true)
          .Property("ShowGraphBmp", Look(&L::ShowGraphBmp), &T::SetShowGraphBmp, true)
          .Property("ShowTickarks", Look(&L::ShowTickarks), &T::SetShowTickarks, true)
          .Property("ShowShadow", Look(&L::ShowShadow), &T::SetShowShadow, true)
          .Field("ShowIdent", &T::ShowIdent, true)
          .Property("ShowAFRBaseline", Look(&L::ShowAFRBaseline), &T::SetShowAFRBaseline, false)
          .Field("DisplayCoordinates", &T::DisplayCoordinates, false)
          .Field("DisplayCursor", &T::DisplayCursor, false)
          .Field("VerticalDrag", &T::VerticalDrag, true)
          .Field("ZoomMode", &T::ZoomMode, zmZoom)
          .Field("MinZoomMult", &T::MinZoomMult, 0)
          .Property("LabelType", &T::GetLabelType, &T::SetLabelType, 0)
          .Field("AxisButton", &T::AxisButton, 0)
          .Field("Radius", &T::Radius, 0)
          .Field("CursorPen", &T::CursorPen)
          .Field("ListView", &T::ListView)
          .Field("QuickMove", &T::QuickMove, false)
          .Field("Magnifyer", &T::Magnifyer, false)
          .Field("magBoxPopup", &T::magBoxPopup)
          .Field("DisplayCorrectionFactor", &T::DisplayCorrectionFactor, true)
          .Field("DisplaySmoothing", &T::DisplaySmoothing, true)
          .Field("crsrTitles", &T::crsrTitles, false)
          .Field("crsrTypes", &T::crsrTypes, false)
          .Property(
              "IDMenuVisible", [](const T&) { return false; }, [](T&, bool) {}, false)
          .Property("ReadOnly", &T::GetReadOnly, &T::SetReadOnly, false)
          .Field("OnLabelClick", &T::OnLabelClick)
          .Field("OnAutoScalingChange", &T::OnAutoScalingChange)
          .Field("OnForceScaleChange", &T::OnForceScaleChange)
          .Field("OnSnapToScaleChange", &T::OnSnapToScaleChange)
          .Field("OnUpdateCustomLabels", &T::OnUpdateCustomLabels)
          .Field("OnRequestData", &T::OnRequestData)
          .Field("OnRequestPermissions", &T::OnRequestPermissions)
          .Republish({"Align", "Anchors", "Enabled", "Visible", "PopupMenu", "ParentShowHint"})
          .Republish({"OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnEnter",
                      "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseDown", "OnMouseUp"});
  return info;
}

// Earlier versions wrote a graph that was the root of its file with its parts, none of them named:
// the seven axis buttons, the label boxes, the quick-move and magnifier boxes and the axis menu
// (without its items, which the menu owns). A file with seven such buttons holds parts, and so do
// the nameless copies of them that reading such a file once made. Nothing tells a host's nameless
// component of these classes from such a copy, so in such a file it is left out as well; whatever
// has a name is read.
std::vector<bool> TOVGraph::FindOwnParts(const std::vector<TFileEntry>& entries) const {
  const auto isAxisButton = [](const TFileEntry& entry) {
    return entry.Name.empty() && entry.ClassName == TPanelButton::Class().Name;
  };
  if (std::ranges::count_if(entries, isAxisButton) < kNumAxes) return {};

  const auto isPart = [&](const TFileEntry& entry) {
    const AnsiString& name = entry.ClassName;
    return entry.Name.empty() && (isAxisButton(entry) || name == TMultiLabel::Class().Name ||
                                  name == TQMBox::Class().Name || name == TMagBox::Class().Name ||
                                  name == TGearCheck::Class().Name ||
                                  (name == TPopupMenu::Class().Name && !entry.HasChildren));
  };
  std::vector<bool> parts;
  std::ranges::transform(entries, std::back_inserter(parts), isPart);
  return parts;
}
