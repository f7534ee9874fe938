/*
 * Builds one radio group for each gear set that has gears, and reads the picked items back as gear
 * indexes. Showing the form runs FormShow, which sets the captions, rebuilds FGroups from Runs and
 * places the groups through LayOut. FGroups keeps the shape of Runs, with gaps for what can't be
 * chosen, so GetChoices can answer by the same indexes.
 */
#include "rungraph/gears/GearSelector.h"

#include "platform/core/Text.h"
#include "platform/ui/model/Publish.h"

namespace {

constexpr int kMaxGroupsInOneColumn = 6;
constexpr int kHeightPerGear = 32;
constexpr int kGroupGap = 8;
constexpr int kRoomForButton = 60;

AnsiString GroupCaption(const TGearTexts& texts, const TRunData& run, int gearSet) {
  // The drum is named only when the run has several gear sets. It is counted from 1, so gear set 1
  // reads " - Drum 2" with the default texts.
  const AnsiString drum = run.NumGearSets() > 1 ? Format(" - %s %d", texts.Drum, gearSet + 1) : "";
  return run.Caption + drum + ": " + run.RunTexts[2];
}

TStringList GearItems(const TGearTexts& texts, const TGears& gears) {
  TStringList items;
  for (int gear = 0; gear < gears.GearCount(); ++gear) {
    const float ratio = gears.GetRatio(gear);
    items.push_back(Format("%s %d: %s = %s", texts.Gear, gear + 1, texts.GearRatio,
                           ratio == 1 ? "N/A" : Format("%f", ratio)));
  }
  return items;
}

}  // namespace

TGearSelector::TGearSelector(TComponent* owner) : TForm(owner) {
  ReadFormResource(*this, "TGEARSELECTOR");
}

const TClassInfo& TGearSelector::Class() {
  static const TClassInfo info = Publish<TGearSelector>("TGearSelector", TForm::Class())
                                     .Member("OKBtn", &TGearSelector::OKBtn)
                                     .Handler("FormShow", &TGearSelector::FormShow);
  return info;
}

TGearChoices TGearSelector::GetChoices() const {
  TGearChoices choices;
  for (const auto& groups : FGroups) {
    std::vector<int>& gears = choices.emplace_back();
    // A missing group still adds an entry; without it the answers of later gear sets would move
    // down by one.
    for (const auto& group : groups) gears.push_back(group ? group->GetItemIndex() : 0);
  }
  return choices;
}

void TGearSelector::FormShow(TObject* /*sender*/) {
  SetCaption(Texts.Title);
  OKBtn->SetCaption(Texts.OK);
  FGroups.clear();
  for (const auto& run : Runs) {
    // Added before the run is tested, so that a null run keeps its place as an empty list.
    auto& groups = FGroups.emplace_back();
    for (int gearSet = 0; run && gearSet < run->NumGearSets(); ++gearSet) {
      groups.push_back(CreateGroup(*run, gearSet));
    }
  }
  LayOut();
}

std::unique_ptr<TRadioGroup> TGearSelector::CreateGroup(const TRunData& run, int gearSet) {
  const TChannel* xChannel = run.GetXChannel(gearSet);
  // The null result goes into FGroups as a placeholder, which GetChoices and LayOut both test for.
  if (!xChannel || !xChannel->Gears) return nullptr;
  const TGears& gears = *xChannel->Gears;

  auto group = std::make_unique<TRadioGroup>(this);
  group->MarkAsPart();
  group->SetParent(this);
  group->SetCaption(GroupCaption(Texts, run, gearSet));
  group->SetHeight(kHeightPerGear * gears.GearCount());
  group->SetItems(GearItems(Texts, gears));
  group->SetItemIndex(gears.CurrentGear);
  return group;
}

// Gear sets without a group take no room, but count towards the second column.
void TGearSelector::LayOut() {
  int gearSets = 0;
  for (const auto& groups : FGroups) gearSets += static_cast<int>(groups.size());
  const bool twoColumns = gearSets > kMaxGroupsInOneColumn;
  // With 6 gear sets all groups go left. With 7 the break is 3, so the first three groups go left
  // and the rest right.
  const int columnBreak = twoColumns ? gearSets / 2 : kMaxGroupsInOneColumn;

  TPoint left{10, 10};
  TPoint right{200, 10};
  int placed = 0;
  for (const auto& groups : FGroups) {
    for (const auto& group : groups) {
      if (!group) continue;
      // Only existing groups advance the count. With 8 gear sets, 3 of them without a group, the
      // break is 4: four groups go left and one right.
      TPoint& next = ++placed <= columnBreak ? left : right;
      group->SetBoundsRect(TRect::At(next, group->GetClientSize()));
      next.Y += group->GetHeight() + kGroupGap;
    }
  }

  SetSize({twoColumns ? 400 : 210, std::max(left.Y, right.Y) + kRoomForButton});
  OKBtn->SetLeft(GetWidth() / 2 - OKBtn->GetWidth() / 2);
}
