/*
 * Checks the dialog that asks which gear each run was driven in. The fixture builds runs with gear
 * sets, queues the user's actions, and then opens the dialog, which runs those actions while it
 * waits. The tests compare the captions, the placing of the radio groups and the choices left in
 * the checker afterwards.
 */
#include "rungraph/gears/GearCheck.h"
#include "support/UiTest.h"
#include "support/UserInput.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Groups = std::vector<TRadioGroup*>;

class GearCheckTest : public UiTest {
 protected:
  // A gear set for each list of ratios; an empty list is one without an X channel.
  TRunData& AddRun(const AnsiString& caption, const std::vector<std::vector<float>>& gearSets) {
    TRunData& run = *Runs.emplace_back(std::make_unique<TRunData>());
    run.Caption = caption;
    run.RunTexts[2] = "Stock";
    for (const std::vector<float>& ratios : gearSets) {
      // Both lists of segments are zeros, one for each ratio.
      const std::vector<int> segments(ratios.size());
      TChannel& channel = *run.Channels.emplace_back(std::make_unique<TChannel>());
      channel.Gears = std::make_shared<TGears>(TGears{ratios, segments, segments});
      // The run owns the channel, and XChannels only points to it. An empty list still takes a
      // place there, as null.
      run.XChannels.push_back(ratios.empty() ? nullptr : &channel);
    }
    return run;
  }

  // The user must close the dialog.
  bool Execute(const std::function<void(TGearSelector&, const Groups&)>& user) {
    // Posted before Execute because that call returns only once the dialog is closed. By the time
    // the action runs, the dialog is the checker's first component.
    Application().Post([&] {
      auto& dialog = dynamic_cast<TGearSelector&>(*Check.GetComponents().at(0));
      Groups groups;
      for (TControl* control : dialog.GetControls()) {
        if (auto* group = dynamic_cast<TRadioGroup*>(control)) groups.push_back(group);
      }
      user(dialog, groups);
    });
    Check.Runs = Runs;
    return Check.Execute();
  }

  TRunList Runs;
  TGearCheck Check{&Form};
};

TEST_F(GearCheckTest, OffersEveryGearAndAnswersWhatTheUserPicks) {
  AddRun("Run 1", {{2.85F, 1.95F, 1, 1.4F}}).XChannels[0]->Gears->CurrentGear = 1;
  // The first drum has no X channel. It gets no group, but it still counts in the caption "Drum 2"
  // and holds a 0 among the choices.
  AddRun("Run 2", {{}, {3, 2}, {3, 2}}).XChannels[2]->Gears->CurrentGear = 1;

  EXPECT_TRUE(Execute([](TGearSelector& dialog, const Groups& groups) {
    EXPECT_EQ(dialog.GetCaption(), "Select Gear Ratios");
    EXPECT_EQ(groups.at(0)->GetCaption(), "Run 1: Stock");
    EXPECT_EQ(groups.at(1)->GetCaption(), "Run 2 - Drum 2: Stock");
    EXPECT_THAT(groups[0]->GetItems(),
                ElementsAre("Gear 1: Gear Ratio = 2.85", "Gear 2: Gear Ratio = 1.95",
                            "Gear 3: Gear Ratio = N/A", "Gear 4: Gear Ratio = 1.40"));
    EXPECT_EQ(groups[0]->GetBoundsRect(), (TRect{10, 10, 195, 138}));
    EXPECT_EQ(dialog.GetClientSize(), (TSize{210, 350}));
    EXPECT_EQ(dialog.OKBtn->GetBoundsRect(), (TRect{68, 315, 143, 340}));

    // Picks the fourth gear, index 3. Groups left alone answer with their CurrentGear.
    ClickMouse(*groups[0], {40, 112});
    ClickMouse(*dialog.OKBtn, {10, 10});
  }));
  EXPECT_THAT(Check.GetChoices(), ElementsAre(ElementsAre(3), ElementsAre(0, 0, 1)));
  // The choice is only reported; the run's own gear stays as it was.
  EXPECT_EQ(Runs[0]->XChannels[0]->Gears->CurrentGear, 1);
}

TEST_F(GearCheckTest, SevenGearSetsFormTwoColumns) {
  for (int run = 0; run < 7; ++run) AddRun("Run", {{3, 2}});
  // A null run adds no group and must not upset the layout.
  Runs.push_back(nullptr);
  Execute([](TGearSelector& dialog, const Groups& groups) {
    EXPECT_EQ(groups.at(2)->GetBoundsRect().TopLeft(), (TPoint{10, 154}));
    // Seven groups split into three and four. They are 72 apart, so the longer column ends at 10 +
    // 4 x 72 = 298, and the dialog's height of 358 leaves 60 below it.
    EXPECT_EQ(groups.at(3)->GetBoundsRect().TopLeft(), (TPoint{200, 10}));
    EXPECT_EQ(dialog.GetClientSize(), (TSize{400, 358}));
    dialog.Close();
  });
}

TEST_F(GearCheckTest, EnterConfirmsAndClosingLeavesNoAnswers) {
  AddRun("Run", {{3, 2, 1.5}});
  EXPECT_TRUE(Execute([](TGearSelector&, const Groups& groups) {
    groups.at(0)->SetFocus();
    // Up from the first gear wraps round to the last, index 2.
    PressKey(vkUp);
    PressKey(vkReturn);
  }));
  EXPECT_THAT(Check.GetChoices(), ElementsAre(ElementsAre(2)));

  EXPECT_FALSE(Execute([](TGearSelector& dialog, const Groups&) { dialog.Close(); }));
  // The choices of the confirmed dialog before must not linger.
  EXPECT_THAT(Check.GetChoices(), IsEmpty());
}

TEST_F(GearCheckTest, TakesOtherTextsOnlyWhenThereAreExactlyFive) {
  AddRun("Lauf", {{2}, {1}});
  Check.Texts = {"Gangwahl", "Gang", "Verhältnis", "Rolle", "Gut"};
  Execute([](TGearSelector& dialog, const Groups& groups) {
    EXPECT_EQ(dialog.GetCaption(), "Gangwahl");
    EXPECT_EQ(dialog.OKBtn->GetCaption(), "Gut");
    EXPECT_EQ(groups.at(0)->GetCaption(), "Lauf - Rolle 1: Stock");
    EXPECT_THAT(groups[0]->GetItems(), ElementsAre("Gang 1: Verhältnis = 2.00"));
    dialog.Close();
  });

  // With four texts the built-in ones return as a whole, not just for the one that is missing.
  Check.Texts.pop_back();
  Execute([](TGearSelector& dialog, const Groups&) {
    EXPECT_EQ(dialog.GetCaption(), "Select Gear Ratios");
    dialog.Close();
  });
}

}  // namespace
