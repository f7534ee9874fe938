/*
 * Exercises controls through real Qt widgets: ownership, layout, fonts, painting, input, modal
 * forms, timers and the event loop. Most tests place controls on the fixture's form, change them
 * or simulate input, and compare the resulting state or pixels. Work that waits for events is
 * served by processing messages or waiting for a condition. Exceptions that handlers let out are
 * mostly looked for among the fixture's recorded message boxes.
 */
#include <QApplication>
#include <QHBoxLayout>
#include <QWidget>

#include "platform/core/Exception.h"
#include "platform/ui/Action.h"
#include "platform/ui/QtBridge.h"
#include "platform/ui/Timer.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "support/Pictures.h"
#include "support/UiTest.h"
#include "support/UserInput.h"

namespace {

using ControlTest = UiTest;

// Fills only Mark, given in its own coordinates, and leaves the rest transparent so that tests can
// see the parent behind it.
class TSpot : public TCustomControl {
 public:
  using TCustomControl::TCustomControl;

  TRect Mark{0, 0, 5, 5};
  int Paints = 0;

 protected:
  void CreateParams(TCreateParams& params) override { params.Transparent = true; }
  void Paint() override {
    ++Paints;
    GetCanvas()->Brush.SetColor(clRed);
    GetCanvas()->FillRect(Mark);
  }
};

class TObserver : public TComponent {
 public:
  using TComponent::TComponent;
  // Addresses of components already being destroyed: compare them, but do not dereference them.
  std::vector<TComponent*> Gone;

 protected:
  void Notification(TComponent* destroyed) override { Gone.push_back(destroyed); }
};

// What Qt puts on the screen, as against our own Snapshot.
TColor ShownAt(TForm& form, TPoint point) {
  // Serves pending changes first, so that the grabbed picture includes them.
  Application().ProcessMessages();
  const QColor color = WidgetOf(form)->grab().toImage().pixelColor(point.X, point.Y);
  return RGB(color.red(), color.green(), color.blue());
}

TEST(Component, DiesWithItsOwnerUnlessSomebodyElseHoldsIt) {
  TObserver observer(nullptr);
  auto owner = std::make_unique<TForm>(nullptr);
  TPanel* created = owner->Create<TPanel>();
  const TWeak<TPanel> watched = created;
  created->FreeNotification(&observer);
  // This panel lives on the stack although it has an owner. Free must therefore refuse, and the
  // owner's death may only detach it, or it would be destroyed twice.
  TPanel member(owner.get());
  member.SetParent(created);
  EXPECT_FALSE(member.Free());

  owner.reset();
  EXPECT_EQ(watched.Get(), nullptr);
  EXPECT_THAT(observer.Gone, testing::ElementsAre(created));
  EXPECT_EQ(member.GetOwner(), nullptr);
  EXPECT_EQ(member.GetParent(), nullptr);
}

// They would be methods of a descendant that is already destroyed.
TEST(Component, ADyingFormCallsNoHandlers) {
  auto form = std::make_unique<TForm>(nullptr);
  const auto add = [](auto* control, TWinControl* parent, TAlign align) {
    control->SetParent(parent);
    control->SetAlign(align);
    return control;
  };
  TPanel* frame = add(form->Create<TPanel>(), form.get(), alClient);
  TButton* first = add(form->Create<TButton>(), frame, alClient);
  TButton* second = add(form->Create<TButton>(), frame, alTop);
  form->Show();
  // Keyboard focus takes effect only in an active window, so SetFocus has to wait for this.
  ASSERT_TRUE(WaitUntil([&] { return WidgetOf(*form)->isActiveWindow(); }));
  second->SetFocus();

  // Set only after showing, so the initial layout and focus do not count. Were the form still
  // live, losing the top button would enlarge this one and could pass it the focus.
  first->OnResize = [](TObject*) { ADD_FAILURE() << "OnResize"; };
  first->OnEnter = [](TObject*) { ADD_FAILURE() << "OnEnter"; };
  form.reset();
}

TEST_F(ControlTest, ASizeHandlerMayFreeHideOrThrowWhileControlsAreRearranged) {
  TPanel& client = Place<TPanel>();
  client.SetAlign(alClient);
  const auto bar = [&] {
    TPanel* panel = &Place<TPanel>();
    panel->SetAlign(alTop);
    return TWeak(panel);
  };
  const TWeak<TPanel> moved = bar();
  const TWeak<TPanel> freed = bar();

  // Taking the bar out of the form makes the client grow, so this handler destroys the bar while
  // its own SetParent is still running.
  client.OnResize = [&](TObject*) { moved->Free(); };
  moved->SetParent(&client);
  EXPECT_TRUE(client.GetControls().empty());

  // Freeing the second bar resizes the client again. The exception must end in one message box and
  // not escape from Free.
  client.OnResize = [](TObject*) { throw Exception("Too tall"); };
  freed->Free();
  EXPECT_EQ(Boxes.Take().size(), 1U);

  TPanel* shy = Form.Create<TPanel>();
  shy->OnResize = [&](TObject*) { shy->Hide(); };
  shy->SetParent(&Form);
  EXPECT_FALSE(WidgetOf(*shy)->isVisible());
}

TEST_F(ControlTest, AlignsToTheSidesThenFillsTheRest) {
  const auto aligned = [&](TAlign align) -> TPanel& {
    TPanel& panel = Place<TPanel>({100, 100, 150, 120});
    panel.SetAlign(align);
    return panel;
  };
  TPanel& client = aligned(alClient);
  TPanel& right = aligned(alRight);
  TPanel& top = aligned(alTop);
  Form.SetSize({400, 300});
  // Each panel starts 50 wide and 20 high. The top one keeps its height across the full width, the
  // right one keeps its width below it (400 - 50 = 350), and the client gets the rest, although it
  // was placed first.
  EXPECT_EQ(top.GetBoundsRect(), (TRect{0, 0, 400, 20}));
  EXPECT_EQ(right.GetBoundsRect(), (TRect{350, 20, 400, 300}));
  EXPECT_EQ(client.GetBoundsRect(), (TRect{0, 20, 350, 300}));

  top.Hide();
  right.Free();
  EXPECT_EQ(client.GetBoundsRect(), Form.GetClientRect());
}

TEST_F(ControlTest, AnchorsComeBackFromBeingSqueezed) {
  TPanel& stretched = Place<TPanel>({10, 10, 690, 50});
  stretched.SetAnchors({akLeft, akRight, akBottom});
  stretched.SetConstraints({.MinWidth = 100});
  Form.SetSize({50, 600});
  // Without a top anchor the panel follows the bottom edge, 40 lower. Its width would be 50 - 10 -
  // 10 = 30, so the minimum of 100 applies and the right edge lands at 110.
  EXPECT_EQ(stretched.GetBoundsRect(), (TRect{10, 50, 110, 90}));
  Form.SetSize({700, 560});
  // The original margins count, not the squeezed width: growing by 650 from 110 would give 760
  // instead of 690.
  EXPECT_EQ(stretched.GetBoundsRect(), (TRect{10, 10, 690, 50}));

  stretched.OnCanResize = [](TObject*, TSize&, bool& resize) { resize = false; };
  stretched.SetBounds(0, 0, 300, 300);
  // Refusing the resize keeps the size of 680 by 40 but still lets the position change.
  EXPECT_EQ(stretched.GetBoundsRect(), (TRect{0, 0, 680, 40}));
}

TEST_F(ControlTest, FollowsItsParentsFontUntilGivenItsOwn) {
  TPanel& panel = Place<TPanel>();
  TLabel& label = Place<TLabel>();
  label.SetParent(&panel);
  label.SetCaption("Power");
  const int narrow = label.GetWidth();
  Form.SetFont({.Height = -30});
  EXPECT_GT(label.GetWidth(), 2 * narrow);

  // Setting any font, even the default one, cuts the link to the parent, so the form's next change
  // does not reach the label.
  label.SetFont({});
  Form.SetFont({.Height = -40});
  EXPECT_EQ(label.GetWidth(), narrow);
  label.SetParentFont(true);
  EXPECT_EQ(label.GetFont().Height, -40);
  // The form already contains the panel, so this would close a cycle of parents.
  EXPECT_THROW(Form.SetParent(&panel), Exception);
}

TEST_F(ControlTest, PaintsOnceForManyChangesAndShowsWhatLiesBehind) {
  Form.SetColor(clBlue);
  TSpot& spot = Place<TSpot>({10, 10, 40, 40});
  // The spot begins at 10, so its mark covers form pixels 10 to 14. The point at 22 lies in the
  // transparent part and shows the form.
  EXPECT_EQ(ShownAt(Form, {12, 12}), clRed);
  EXPECT_EQ(ShownAt(Form, {22, 22}), clBlue);

  spot.Mark = {10, 10, 15, 15};
  spot.Invalidate();
  spot.Invalidate();
  EXPECT_EQ(ShownAt(Form, {12, 12}), clBlue);
  EXPECT_EQ(ShownAt(Form, {22, 22}), clRed);

  // Drawing outside Paint stays on the canvas and reaches the screen without another Paint call.
  // The count of 2 is the first paint plus one for both invalidations.
  spot.GetCanvas()->SetPixel({1, 1}, clLime);
  EXPECT_EQ(ShownAt(Form, {11, 11}), clLime);
  EXPECT_EQ(spot.Paints, 2);
}

TEST_F(ControlTest, AFailedPaintDoesNotHoldUpTheOthers) {
  Form.OnPaint = [](TObject*) { throw Exception("No ink"); };
  Form.Invalidate();
  const TSpot& spot = Place<TSpot>({10, 10, 40, 40});
  // The form's own paint throws, yet the spot must still be painted, and the failure must be shown
  // once, not repeated.
  EXPECT_TRUE(WaitUntil([&] { return spot.Paints == 1; }));
  EXPECT_EQ(Boxes.Take().size(), 1U);
}

TEST_F(ControlTest, ShapeAndZOrderDecideBothPictureAndInput) {
  TPanel& back = Place<TPanel>({0, 0, 100, 100});
  TPanel& front = Place<TPanel>({0, 0, 100, 100});
  back.SetColor(clRed);
  front.SetColor(clLime);
  TObject* clicked = nullptr;
  back.OnClick = front.OnClick = [&](TObject* sender) { clicked = sender; };
  const auto expectOnTop = [&](TPoint point, TPanel& panel) {
    ClickMouse(Form, point);
    EXPECT_EQ(clicked, &panel);
    EXPECT_EQ(ShownAt(Form, point), panel.GetColor());
    EXPECT_EQ(Form.Snapshot().GetPixel(point), panel.GetColor());
  };

  front.SetWindowRegion(TRegion::Ellipse(front.GetClientRect()));
  // The circle has radius 50 around the centre. The point (5, 5) is about 64 away, so both the
  // click and the pixel there belong to the panel behind.
  expectOnTop({50, 50}, front);
  expectOnTop({5, 5}, back);
  back.BringToFront();
  expectOnTop({50, 50}, back);
  front.BringToFront();
  // An empty region leaves nothing of the panel to see or hit. It does not mean that the full
  // rectangle is restored.
  front.SetWindowRegion(TRegion());
  expectOnTop({50, 50}, back);
}

TEST_F(ControlTest, TakesOverAnActionAndExecutesIt) {
  TAction action(&Form);
  int runs = 0;
  action.OnExecute = [&](TObject*) { ++runs; };
  TPanel& panel = Place<TPanel>();
  panel.SetAction(&action);
  action.SetCaption("Go");
  EXPECT_EQ(panel.GetCaption(), "Go");
  ClickMouse(panel, {5, 5});
  action.SetEnabled(false);
  ClickMouse(panel, {5, 5});
  EXPECT_EQ(runs, 1);
}

TEST_F(ControlTest, AModalFormAnswersItsResultOrCancel) {
  TForm dialog(nullptr);
  // Posted beforehand because ShowModal blocks; its own event loop runs the call.
  Application().Post([&] { dialog.SetModalResult(mrYes); });
  EXPECT_EQ(dialog.ShowModal(), mrYes);
  EXPECT_FALSE(dialog.GetVisible());
  Application().Post([&] { WidgetOf(dialog)->close(); });
  // The same form is shown again, so the earlier mrYes must not linger as its result.
  EXPECT_EQ(dialog.ShowModal(), mrCancel);
}

TEST_F(ControlTest, AModalFormWhoseHandlersThrowStillOpensAndUnblocks) {
  TForm dialog(nullptr);
  dialog.OnShow = dialog.OnClose = [](TObject*) { throw Exception("Refused"); };
  bool blocked = false;
  Application().Post([&] {
    blocked = QApplication::activeModalWidget() == WidgetOf(dialog);
    dialog.Close();
  });
  // Two handlers throw: one exception comes out of ShowModal and the other ends in a box. The form
  // must have been modal in between and must not go on blocking the application.
  EXPECT_THROW(dialog.ShowModal(), Exception);
  Application().ProcessMessages();
  EXPECT_TRUE(blocked);
  EXPECT_EQ(Boxes.Take().size(), 1U);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(ControlTest, AnExceptionFromATimerIsShownAndTheLoopRunsUntilTheMainFormCloses) {
  TForm* main = Application().CreateForm<TForm>();
  TTimer* timer = main->Create<TTimer>();
  timer->SetInterval(1);
  // The shared counter lets a lambda that is not mutable count, and copies of it would share the
  // count. The second tick frees the timer from its own handler and then closes the form, so the
  // running handler must survive that Free.
  timer->OnTimer = [&, ticks = std::make_shared<int>()](TObject*) {
    if (++*ticks == 1) throw Exception("First tick");
    timer->Free();
    main->Close();
  };
  Application().Run();
  EXPECT_THAT(Boxes.Take(), ElementsAre(testing::Field(&TMessageBox::Text, "First tick")));
  main->Free();
}

TEST(Application, AConditionMayServeEventsWithoutBeingAskedMeanwhile) {
  int asked = 0;
  int depth = 0;
  EXPECT_TRUE(WaitUntil([&] {
    EXPECT_EQ(++depth, 1);
    // Keeps a nested call from recursing further, so that a breach shows up as a failed depth
    // check.
    if (depth == 1) {
      bool served = false;
      Application().Post([&] { served = true; });
      Application().RunWhile([&] { return !served; });
    }
    --depth;
    return ++asked >= 3;
  }));
}

TEST(QtBridge, AHostsLayoutSizesTheControlAndItsClicksArrive) {
  QWidget host;
  host.setGeometry(100, 100, 320, 200);
  // Declared after the host, so it is destroyed first; a Qt parent deletes the child widgets it
  // still has.
  TPanel panel(nullptr);
  int clicks = 0;
  panel.OnClick = [&](TObject*) { ++clicks; };
  QHBoxLayout layout(&host);
  layout.setContentsMargins(20, 10, 0, 0);
  layout.addWidget(WidgetOf(panel));
  host.show();
  // The left margin of 20 and the top margin of 10 leave 320 - 20 = 300 by 200 - 10 = 190.
  EXPECT_TRUE(WaitUntil([&] { return panel.GetClientSize() == TSize{300, 190}; }));
  ClickMouse(panel, {1, 1});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
