/*
 * Runs ten control classes through two shared checks, one with hostile property values and one
 * with a form file. Each class arrives as a pointer to its Class function, so a new control joins
 * by one more entry in the list at the end. Feed is handed to the first check to give the control
 * under test some content.
 */
#include "controls/KVGradCheckBox.h"
#include "controls/KVGradGroupBox.h"
#include "controls/KVGradLabel.h"
#include "controls/KVGradPanel.h"
#include "controls/KVGradTabControl.h"
#include "controls/graph/SimpleGraph.h"
#include "controls/leaderboard/KVLeaderBoard.h"
#include "controls/progressbar/KVGradProgressBar.h"
#include "controls/resizer/ResizerPanel.h"
#include "platform/widgets/StringGrid.h"
#include "support/PublishedProperties.h"
#include "support/UiTest.h"

namespace {

// Gives a control that shows data something to show.
void Feed(TComponent& subject) {
  if (auto* board = dynamic_cast<TKVLeaderBoard*>(&subject)) {
    board->SetPlaceData(0, "Name", "Desc", "1", "hp");
  }
  // The emptiness check here and in the two branches below keeps a repeated call from piling up
  // content or replacing tabs that are already set.
  if (auto* tabs = dynamic_cast<TKVGradTabControl*>(&subject); tabs && tabs->GetTabs().empty()) {
    tabs->SetTabs({"One", "Two"});
  }
  if (auto* graph = dynamic_cast<TSimpleGraph*>(&subject); graph && !graph->GetPointsByIndex(0)) {
    constexpr float kValues[] = {0, 1, 4};
    graph->ShowDataMarkers = true;
    for (const char* axis : {"A", "B"}) graph->AddData(kValues, kValues, 3, clRed, 2, axis, {});
  }
  if (auto* panel = dynamic_cast<TResizerPanel*>(&subject); panel && panel->GetControls().empty()) {
    panel->Create<TStringGrid>()->SetParent(panel);
    // Comes after the grid has its parent, so that the design the panel takes includes the grid.
    panel->Initialize();
  }
}

class SkinnedControl : public testing::TestWithParam<const TClassInfo& (*)()> {};

TEST_P(SkinnedControl, SurvivesHostileValues) { ExpectSurvivesHostileValues(GetParam()(), Feed); }

TEST_P(SkinnedControl, SurvivesAFormFile) {
  TStringList setByLoading;
  if (GetParam() == TKVGradLabel::Class) setByLoading = {"Width", "Height"};  // by AutoSize
  ExpectSurvivesFormFile(GetParam()(), setByLoading);
}

// The name generator calls the stored function too, and so names each case after its class.
INSTANTIATE_TEST_SUITE_P(Each, SkinnedControl,
                         testing::Values(TKVGradCustomControl::Class, TKVGradCheckBox::Class,
                                         TKVGradPanel::Class, TKVGradLabel::Class,
                                         TKVGradGroupBox::Class, TKVGradProgressBar::Class,
                                         TKVGradTabControl::Class, TResizerPanel::Class,
                                         TKVLeaderBoard::Class, TSimpleGraph::Class),
                         [](const auto& test) { return test.param().Name; });

}  // namespace
