/*
 * Works the gauge editor with pointer and keys on the desktop and judges it by the controls' state
 * and by pixels on the screen. The fixture shows the page and finds its panel and two gauges by
 * name. Steps wait for their effect before the next input goes out, because later coordinates
 * count from where the gauges then lie.
 */
#include "gallery/pages/EditorPage.h"
#include "gauges/bar/KVBar.h"
#include "gauges/dial/KVGauge.h"
#include "support/Desktop.h"
#include "support/Pictures.h"
#include "support/UiTest.h"

namespace {

class EditorOnDesktop : public testing::Test {
 protected:
  EditorOnDesktop() { ShowOnDesktop(Page); }

  // The name must exist on the page, since the result is dereferenced at once; a component of
  // another type throws std::bad_cast.
  template <class Component>
  Component& Find(std::string_view name) {
    return dynamic_cast<Component&>(*Page.FindComponent(name));
  }
  TColor ShownAt(TPoint point) {
    return DesktopPicture(TRect::At(Editor.ClientToScreen(point), {1, 1})).GetPixel({});
  }
  // Opens the menu on the gauge, and walks up from its last item.
  void ChooseFromEnd(const TControl& gauge, int place) {
    DesktopClick(gauge, {30, 30}, mbRight);
    // The first Up in a freshly opened menu lands on its last item, so place 1 is the last item
    // and place 3 the third from the end.
    AnsiString keys = "key";
    for (int i = 0; i < place; ++i) keys += " Up";
    Xdotool(keys + " Return");
  }
  [[nodiscard]] static bool ComesTo(const TControl& gauge, const TRect& bounds) {
    return WaitUntil([&] { return gauge.GetBoundsRect() == bounds; });
  }

  const MessageBoxes None;
  // Stands before the references below, whose initialisers search it.
  TEditorPage Page{nullptr};
  TEditorPanel& Editor = Find<TEditorPanel>("Editor");
  TKVGauge& Dial = Find<TKVGauge>("Dial");
  TKVBar& Bar = Find<TKVBar>("Bar");
};

TEST_F(EditorOnDesktop, GaugesAreSelectedDraggedResizedCopiedAndPasted) {
  constexpr int kPaste = 1;
  constexpr int kCopy = 3;

  DesktopClick(Bar, {50, 100});
  ASSERT_TRUE(WaitUntil([&] { return Bar.GetSelected() && !Dial.GetSelected(); }));
  // The bar spans x 290 to 400 and starts at y 10, so 345 is the middle of its top edge, where a
  // grip sits, and 315 lies between grips.
  EXPECT_EQ(ShownAt({345, 13}), Editor.GetGripColor());
  EXPECT_EQ(ShownAt({315, 13}), Editor.GetColorBackground());

  DesktopDrag(Bar, {50, 100}, {360, 370});
  ASSERT_TRUE(ComesTo(Bar, {600, 280, 710, 540}));
  EXPECT_EQ(ShownAt({345, 135}), Editor.GetColorBackground());

  // Four pixels inside the lower right corner of the 110 by 260 bar, this takes the corner grip:
  // 20 right and 40 up give 130 by 220.
  DesktopDrag(Bar, {106, 256}, {126, 216});
  ASSERT_TRUE(ComesTo(Bar, {600, 280, 730, 500}));

  ChooseFromEnd(Bar, kCopy);
  ASSERT_TRUE(WaitUntil([&] { return Editor.GetControls().size() == 5; }));
  ChooseFromEnd(Bar, kPaste);
  ASSERT_TRUE(WaitUntil([&] { return Editor.GetControls().size() == 6; }));
  // The pasted bar covers the original exactly, so the topmost control at this point has to be
  // another object.
  auto* pasted = dynamic_cast<TKVBar*>(Editor.ControlAtPos({650, 400}));
  ASSERT_TRUE(pasted && pasted != &Bar);

  DesktopDrag(*pasted, {50, 100}, {190, 100});
  ASSERT_TRUE(ComesTo(*pasted, {740, 280, 870, 500}));
  EXPECT_EQ(ShownAt({750, 400}), Bar.GetColorAlarmOff());

  // The drag left the pasted bar selected; the click with Shift adds the original, and dragging
  // one then moves both by (10, 30).
  Xdotool(PointerTo(Bar, {50, 100}) + "keydown shift sleep 0.4 click 1 keyup shift");
  ASSERT_TRUE(WaitUntil([&] { return Bar.GetSelected() && pasted->GetSelected(); }));
  DesktopDrag(Bar, {50, 100}, {60, 130});
  EXPECT_TRUE(ComesTo(Bar, {610, 310, 740, 530}));
  EXPECT_TRUE(ComesTo(*pasted, {750, 310, 880, 530}));
}

TEST_F(EditorOnDesktop, TheRubberBandPlacesANewGauge) {
  // Dragged from lower right to upper left, so the corners have to be put in order for the new
  // bounds.
  DesktopDrag(Editor, {850, 520}, {640, 310});
  ASSERT_TRUE(WaitUntil([&] { return Editor.GetControls().size() == 5; }));
  EXPECT_EQ(Editor.GetControls().back()->GetBoundsRect(), (TRect{640, 310, 850, 520}));
}

}  // namespace
