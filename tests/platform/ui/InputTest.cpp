/*
 * Sends mouse, key and drag input to a form and its child controls and checks which control hears
 * of it and in what order. A probe control logs its events, and the fixture puts two probes side
 * by side, so a test acts and then compares their logs. Taking a log also empties it, so the next
 * comparison covers what came since. Exceptions thrown by handlers are expected to end up as
 * message boxes and not to reach the test.
 */
#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

#include "platform/core/Exception.h"
#include "platform/core/Text.h"
#include "platform/ui/Menu.h"
#include "platform/ui/QtBridge.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "support/Pictures.h"
#include "support/UiTest.h"
#include "support/UserInput.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes down what reaches it.
class TProbe : public TCustomControl {
 public:
  using TCustomControl::TCustomControl;

  TStringList Take() { return std::exchange(FLog, {}); }
  // The answer to each hit test, whatever the point; with HTCAPTION the whole probe becomes an
  // area to drag it by.
  THitTest Area = HTCLIENT;

 protected:
  void MouseDown(TMouseButton, TShiftState, TPoint at) override { Log("down", at); }
  void MouseUp(TMouseButton, TShiftState, TPoint at) override { Log("up", at); }
  void Click() override { FLog.emplace_back("click"); }
  void DblClick() override { FLog.emplace_back("double"); }
  void CMMouseEnter() override { FLog.emplace_back("enter"); }
  void CMMouseLeave() override { FLog.emplace_back("leave"); }
  void WMExitSizeMove() override { FLog.emplace_back("moved"); }
  void WMSetFocus() override { FLog.emplace_back("focus"); }
  void WMKillFocus() override { FLog.emplace_back("blur"); }
  void KeyPress(char32_t& character) override { FLog.emplace_back(1, character); }
  void WMNCHitTest(TWMNCHitTest& message) override { message.Result = Area; }
  // As a transparent window does to have its background renewed.
  void WMMove() override {
    // Hiding and showing in the middle of a move must not break off the drag. Probes with another
    // area skip this.
    if (Area != HTCAPTION) return;
    Hide();
    Show();
  }

 private:
  void Log(const char* what, TPoint at) { FLog.push_back(Format("%s %d,%d", what, at.X, at.Y)); }

  TStringList FLog;
};

class InputTest : public UiTest {
 protected:
  // Left ends where Right begins, at x 100, so x 150 as seen from Left is x 50 in Right.
  TProbe& Left = Place<TProbe>({0, 0, 100, 100});
  TProbe& Right = Place<TProbe>({100, 0, 200, 100});
};

TEST_F(InputTest, TheCaptureKeepsAReleaseThatWouldGoElsewhere) {
  DragMouse(Left, {10, 10}, {150, 20});
  // The release lies outside Left, which therefore gets the up but no click.
  EXPECT_THAT(Left.Take(), ElementsAre("enter", "down 10,10", "leave", "up 150,20"));
  EXPECT_THAT(Right.Take(), IsEmpty());

  Left.ControlStyle.Exclude(csCaptureMouse);
  DragMouse(Left, {10, 10}, {150, 20});
  EXPECT_THAT(Left.Take(), ElementsAre("enter", "down 10,10", "leave"));
  EXPECT_THAT(Right.Take(), ElementsAre("enter", "up 50,20"));
}

TEST_F(InputTest, ADoubleClickIsTwoClicksOnlyWhereTheStyleSaysSo) {
  DoubleClickMouse(Left, {1, 1});
  // The second press reports the double click ahead of its down, and its release brings no second
  // click.
  EXPECT_THAT(Left.Take(),
              ElementsAre("enter", "down 1,1", "click", "up 1,1", "double", "down 1,1", "up 1,1"));
  Left.ControlStyle.Exclude(csDoubleClicks);
  DoubleClickMouse(Left, {1, 1});
  EXPECT_THAT(Left.Take(),
              ElementsAre("down 1,1", "click", "up 1,1", "down 1,1", "click", "up 1,1"));
}

TEST_F(InputTest, WindowlessControlsGetInputAndDisabledOnesLeaveItToTheParent) {
  TLabel& label = Place<TLabel>({10, 10, 50, 30});
  label.SetParent(&Right);
  TPoint pressed;
  label.OnMouseDown = [&](TObject*, TMouseButton, TShiftState, TPoint at) { pressed = at; };
  ClickMouse(Right, {13, 14});
  EXPECT_EQ(pressed, (TPoint{3, 4}));
  EXPECT_THAT(Right.Take(), IsEmpty());

  label.SetEnabled(false);
  ClickMouse(Right, {13, 14});
  EXPECT_THAT(Right.Take(), testing::Contains("click"));
}

TEST_F(InputTest, TheCaptionAreaDragsAChildWindow) {
  Left.Area = HTCAPTION;
  DragMouse(Left, {10, 10}, {60, 210});
  EXPECT_EQ(Left.GetBoundsRect(), (TRect{50, 200, 150, 300}));
  EXPECT_THAT(Left.Take(), ElementsAre("enter", "moved"));
}

TEST_F(InputTest, AHandlerMayDestroyItsControlOrThrow) {
  TPanel& doomed = Place<TPanel>({0, 200, 50, 250});
  // The click comes before the up, so when the up is due the control is gone and its handler must
  // not be called.
  doomed.OnClick = [&](TObject*) { doomed.Free(); };
  doomed.OnMouseUp = [](auto...) { ADD_FAILURE() << "Called after the control's death"; };
  ClickMouse(doomed, {5, 5});

  Form.OnClick = [](TObject*) { throw Exception("Refused"); };
  // This point lay on the panel and reaches the form because the panel is destroyed.
  ClickMouse(Form, {5, 205});
  EXPECT_THAT(Boxes.Take(), ElementsAre(testing::Field(&TMessageBox::Text, "Refused")));
}

TEST_F(InputTest, TabFollowsTheTabOrderAndKeysGoToTheFocus) {
  TProbe& skipped = Place<TProbe>();
  for (TProbe* probe : {&Left, &Right, &skipped}) probe->SetTabStop(true);
  skipped.SetEnabled(false);
  Left.SetTabOrder(7);

  PressKey(vkTab);
  TypeText("a");
  PressKey(vkTab);
  TypeText("b");
  PressKey(vkTab, {ssShift});
  EXPECT_THAT(Right.Take(), ElementsAre("focus", "a", "blur", "focus"));
  EXPECT_THAT(Left.Take(), ElementsAre("focus", "b", "blur"));

  Right.SetEnabled(false);
  EXPECT_FALSE(Right.Focused());
}

TEST_F(InputTest, ANewControlComesLastInTheTabOrder) {
  TProbe& last = Place<TProbe>();
  Left.Free();
  Right.Free();
  // Two of the three earlier controls are gone, so an order taken from the number left could fall
  // behind that of last.
  EXPECT_GT(Place<TProbe>().GetTabOrder(), last.GetTabOrder());
}

TEST_F(InputTest, ARightClickOpensTheNearestMenuUpTheParents) {
  TPopupMenu menu(&Form);
  Form.SetPopupMenu(&menu);
  int chosen = 0;
  menu.Add("More")->Add("Deep", [&](TObject*) { ++chosen; });
  TMenuItem* hidden = menu.Add("Hidden");
  // Runs before the menu is shown, so Hidden is not among the open captions.
  menu.OnPopup = [&](TObject*) { hidden->Visible = false; };

  ClickMouse(Left, {5, 5}, mbRight);
  EXPECT_THAT(OpenMenuCaptions(), ElementsAre("More"));
  EXPECT_TRUE(ChooseMenuItem("Deep"));
  EXPECT_EQ(chosen, 1);
}

TEST_F(InputTest, ADropLandsOnlyWhereItIsAccepted) {
  Left.SetDragMode(dmAutomatic);
  std::vector<TObject*> dropped;
  std::vector<TObject*> ended;
  Right.OnDragOver = [](TObject*, TObject*, TPoint at, TDragState, bool& accept) {
    accept = at.Y < 50;
  };
  Right.OnDragDrop = [&](TObject*, TObject* source, TPoint) { dropped.push_back(source); };
  Left.OnEndDrag = [&](TObject*, TObject* target, TPoint) { ended.push_back(target); };

  DragMouse(Left, {10, 10}, {150, 20});
  DragMouse(Left, {10, 10}, {150, 80});
  PressMouse(Left, {10, 10});
  MoveMouse(Right, {10, 10});
  PressKey(vkEscape);
  ReleaseMouse(Right, {10, 10});
  // The first drag arrives at 50,20 in Right and is accepted, as 20 is below 50; the second
  // arrives at 50,80 and is refused; Escape breaks off the third before its release. Each ends
  // once, the last two with a null target.
  EXPECT_THAT(dropped, ElementsAre(&Left));
  EXPECT_THAT(ended, ElementsAre(&Right, nullptr, nullptr));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(InputTest, ADragWhoseReleaseWentUnseenDropsNothing) {
  Right.OnDragOver = [](auto&&...) {};
  Right.OnDragDrop = [](auto...) { ADD_FAILURE() << "Dropped by a later click"; };
  // Begun without a press, so no release of its own will end it. The next click has to end the
  // drag and still count as a click.
  Left.BeginDrag();
  ClickMouse(Right, {10, 10});
  EXPECT_FALSE(Left.Dragging());
  EXPECT_THAT(Right.Take(), testing::Contains("click"));
}

TEST_F(InputTest, ATargetThatThrowsEndsTheDragWithoutADrop) {
  Left.SetDragMode(dmAutomatic);
  std::vector<TObject*> ended;
  Left.OnEndDrag = [&](TObject*, TObject* target, TPoint) { ended.push_back(target); };
  Right.OnDragOver = [](auto&&...) {};
  Right.OnDragDrop = [](auto...) { throw Exception("Cannot take it"); };
  DragMouse(Left, {10, 10}, {150, 20});
  EXPECT_EQ(Boxes.Take().size(), 1U);

  Right.OnDragOver = [](auto&&...) { throw Exception("Cannot tell"); };
  DragMouse(Left, {10, 10}, {150, 20});
  MoveMouse(Right, {10, 10});
  // A drag may ask its target more than once, so the number of boxes is left open here, unlike for
  // the single drop above.
  EXPECT_THAT(Boxes.Take(), testing::Not(IsEmpty()));
  EXPECT_THAT(ended, ElementsAre(nullptr, nullptr));
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(InputTest, AControlThatIsDisabledWhilePressedIsNotClicked) {
  // Disabling the form has to count as much as disabling the control itself. Each round enables it
  // again so that the next starts alike.
  for (TControl* disabled : std::array<TControl*, 2>{&Left, &Form}) {
    PressMouse(Left, {10, 10});
    disabled->SetEnabled(false);
    ReleaseMouse(Left, {10, 10});
    EXPECT_THAT(Left.Take(), testing::Not(testing::Contains("click")));
    disabled->SetEnabled(true);
  }
}

TEST_F(InputTest, AButtonInADisabledParentTakesNeitherFocusNorKeys) {
  TButton& button = Place<TButton>();
  button.SetParent(&Left);
  int clicks = 0;
  button.OnClick = [&](TObject*) { ++clicks; };
  for (const bool enabled : {false, true}) {
    Left.SetEnabled(enabled);
    ClickMouse(button, {5, 5});
    PressKey(vkSpace);
    EXPECT_EQ(button.Focused(), enabled);
    // The count runs over both rounds: none while the parent is disabled, then one from the mouse
    // and one from the space key.
    EXPECT_EQ(clicks, enabled ? 2 : 0);
  }
}

TEST_F(InputTest, AReleaseDoesNotReachAFormThatAModalOneBlocks) {
  TForm dialog(nullptr);
  dialog.SetBounds(400, 300, 100, 100);
  // Without the capture the release goes by what lies under the mouse, here Left on the blocked
  // form.
  dialog.ControlStyle.Exclude(csCaptureMouse);
  // ShowModal does not return until the dialog closes, so the input is posted beforehand to run
  // inside it, and Close lets the test go on.
  Application().Post([&] {
    DragMouse(dialog, {10, 10}, dialog.ScreenToClient(Left.ClientToScreen({10, 10})));
    dialog.Close();
  });
  dialog.ShowModal();
  EXPECT_THAT(Left.Take(), IsEmpty());
}

TEST_F(InputTest, TheHoveredControlGivesCursorAndHint) {
  Left.SetCursor(crHandPoint);
  MoveMouse(Left, {5, 5});
  EXPECT_EQ(WidgetOf(Left)->cursor().shape(), Qt::PointingHandCursor);

  Form.SetShowHint(true);
  Left.SetHint("<b>");
  QHelpEvent rest(QEvent::ToolTip, {5, 5}, WidgetOf(Left)->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(WidgetOf(Left), &rest);
  // The hint is shown as plain text, so its angle brackets arrive escaped and nothing turns bold.
  EXPECT_TRUE(QToolTip::text().endsWith("&lt;b&gt;"));
}

}  // namespace
