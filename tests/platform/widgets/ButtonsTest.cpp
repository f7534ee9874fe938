/*
 * Works a button and a radio group by mouse and keys, checks the click count and the chosen index,
 * and puts the published properties of both through the shared checks.
 */
#include "platform/widgets/Button.h"
#include "platform/widgets/RadioGroup.h"
#include "support/PublishedProperties.h"
#include "support/UiTest.h"
#include "support/UserInput.h"

namespace {

using ButtonsTest = UiTest;

TEST_F(ButtonsTest, AButtonIsClickedOnceByTheMouseAndByEnterWhenItIsTheDefault) {
  TButton& button = Place<TButton>({10, 10, 85, 35});
  int clicks = 0;
  button.OnClick = [&](TObject*) { ++clicks; };
  ClickMouse(button, {20, 10});
  EXPECT_EQ(clicks, 1);

  // The focus goes elsewhere, so Enter can reach the button only as the form's default.
  Place<TRadioGroup>({10, 50, 200, 150}).SetFocus();
  PressKey(vkReturn);
  EXPECT_EQ(clicks, 1);
  button.SetDefault(true);
  PressKey(vkReturn);
  EXPECT_EQ(clicks, 2);
  button.SetEnabled(false);
  PressKey(vkReturn);
  EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonsTest, ARadioGroupFollowsTheMouseAndTheArrowsAndKeepsItsIndexAmongItsItems) {
  TRadioGroup& group = Place<TRadioGroup>({10, 10, 195, 106});
  group.SetItems({"First", "Second", "Third"});
  Application().ProcessMessages();
  ClickMouse(group, {30, 80});
  EXPECT_EQ(group.GetItemIndex(), 2);
  // Down on the last item wraps round to the first.
  PressKey(vkDown);
  EXPECT_EQ(group.GetItemIndex(), 0);

  group.SetItemIndex(9);
  // Two items remain, so the index falls back to 1, the last of them.
  group.SetItems({"First", "Second"});
  EXPECT_EQ(group.GetItemIndex(), 1);
}

TEST(ButtonProperties, SurviveHostileValuesAndAFormFile) {
  for (const TClassInfo* info : {&TButton::Class(), &TRadioGroup::Class()}) {
    ExpectSurvivesHostileValues(*info);
    ExpectSurvivesFormFile(*info);
  }
}

}  // namespace
