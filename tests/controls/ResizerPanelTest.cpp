/*
 * Checks how a resizer panel records the design of the controls inside it and scales them when its
 * own size changes. Initialize or loading a form takes the design, SetSize applies the ratio of
 * the new size to the designed one, and RefreshSizes takes over later edits. The fixture designs a
 * 400 by 300 panel with one child, so 800 by 600 gives kDoubled.
 */
#include "controls/resizer/ResizerPanel.h"
#include "platform/ui/model/FormFile.h"
#include "platform/widgets/StatusBar.h"
#include "platform/widgets/StringGrid.h"
#include "support/Pictures.h"
#include "support/UiTest.h"

namespace {

constexpr TRect kDesigned = TRect::At({10, 20}, {100, 50});
constexpr TRect kDoubled = TRect::At({20, 40}, {200, 100});

class ResizerPanelTest : public UiTest {
 protected:
  template <class Control = TPanel>
  Control& Add(TWinControl& parent, const TRect& bounds = kDesigned) {
    auto& control = Place<Control>(bounds);
    control.SetParent(&parent);
    return control;
  }

  TResizerPanel& Panel = Place<TResizerPanel>({0, 0, 400, 300});
  // Must follow Panel, which its initialiser uses as the parent.
  TPanel& Child = Add(Panel);
};

// The second argument is the step: 13 / 5 = 2.6 rounds to 3 steps, hence 15. Down means towards
// minus infinity, so -12.5 becomes -13 and not -12.
TEST(ResizerPanel, RoundsAnExactHalfDown) {
  EXPECT_EQ(TResizerPanel::RoundNumber(12.5, 1), 12);
  EXPECT_EQ(TResizerPanel::RoundNumber(12.51, 1), 13);
  EXPECT_EQ(TResizerPanel::RoundNumber(-12.5, 1), -13);
  EXPECT_EQ(TResizerPanel::RoundNumber(13, 5), 15);
}

TEST_F(ResizerPanelTest, ScalesBoundsAndFontsFromTheDesign) {
  const TPanel& grandchild = Add(Child);
  std::pair<float, float> ratios;
  Panel.OnManualResize = [&](float height, float width) { ratios = {height, width}; };
  Panel.Initialize();

  struct Case {
    TSize Size;
    TRect Bounds;
    int FontSize;
    std::pair<float, float> Ratios;
  };
  // The cases build on the same design and not on one another. At a quarter, 10 * 0.25 = 2.5
  // becomes 2 and a height of 12.5 becomes 12, yet the last case is back at exactly 10 and 50.
  // Doubling the width alone leaves the font at 8.
  const Case cases[] = {{{800, 300}, TRect::At({20, 20}, {200, 50}), 8, {1, 2}},
                        {{800, 600}, kDoubled, 16, {2, 2}},
                        {{100, 75}, TRect::At({2, 5}, {25, 12}), 2, {0.25, 0.25}},
                        {{400, 300}, kDesigned, 8, {1, 1}}};
  for (const Case& expected : cases) {
    Panel.SetSize(expected.Size);
    EXPECT_EQ(Child.GetBoundsRect(), expected.Bounds);
    EXPECT_EQ(grandchild.GetBoundsRect(), expected.Bounds);
    EXPECT_EQ(grandchild.GetFont().GetSize(), expected.FontSize);
    EXPECT_EQ(ratios, expected.Ratios);
  }
  EXPECT_TRUE(grandchild.GetParentFont());
}

TEST_F(ResizerPanelTest, ScalesAGridAndAStatusBarByTheWidth) {
  auto& grid = Add<TStringGrid>(Panel);
  grid.SetColWidth(1, 30);
  grid.SetRowHeight(2, 10);
  grid.SetGridLineWidth(2);
  auto& bar = Add<TStatusBar>(Panel);
  bar.SetPanels({{"a", 40}, {"b", 60}});
  Panel.Initialize();
  grid.SetColCount(7);
  bar.SetPanels({{"a", 40}, {"b", 60}, {"new", 70}});

  // The ratios are 2 across and 0.1 down. Font, columns and rows follow the 2, whereas the line
  // width would be 2 * 0.1 = 0.2 and is held at 1. Column 6, added after the design was taken, is
  // scaled as well, but the new status panel keeps its 70.
  Panel.SetSize({800, 30});
  EXPECT_EQ(grid.GetFont().GetSize(), 16);
  EXPECT_EQ(grid.GetColWidth(1), 60);
  EXPECT_EQ(grid.GetColWidth(6), 128);
  EXPECT_EQ(grid.GetRowHeight(2), 20);
  EXPECT_EQ(grid.GetDefaultRowHeight(), 48);
  EXPECT_EQ(grid.GetGridLineWidth(), 1);
  EXPECT_EQ(bar.GetPanels()[1].Width, 120);
  EXPECT_EQ(bar.GetPanels()[2].Width, 70);

  grid.SetColCount(1);
  Panel.SetSize({1200, 600});
  EXPECT_EQ(grid.GetGridLineWidth(), 4);
}

TEST_F(ResizerPanelTest, LetsTheHostKeepAChildsPlaceOrSize) {
  const TPanel& other = Add(Panel);
  Panel.OnCanChildResize = [&](TObject* child, bool& move, bool& resize) {
    (child == &Child ? move : resize) = false;
  };
  Panel.Initialize();
  Panel.SetSize({800, 600});
  EXPECT_EQ(Child.GetBoundsRect(), TRect::At(kDesigned.TopLeft(), kDoubled.Size()));
  EXPECT_EQ(other.GetBoundsRect(), TRect::At(kDoubled.TopLeft(), kDesigned.Size()));
  // The font goes with the size, so refusing the resize keeps it at 8.
  EXPECT_EQ(other.GetFont().GetSize(), 8);
}

TEST_F(ResizerPanelTest, StartsWithItsFormAndRestsWhileInactiveOrDesigned) {
  ReadForm(Panel, R"({"class": "TResizerPanel"})", "panel.json");
  ASSERT_TRUE(Panel.Active);
  Panel.SetSize({800, 600});
  EXPECT_EQ(Child.GetBoundsRect(), kDoubled);

  Panel.Active = false;
  Panel.SetSize({40, 30});
  // Switching back on scales nothing by itself: at 40 by 30 the child would shrink to a tenth, and
  // the designing panel would then leave it so.
  Panel.Active = true;
  Panel.SetDesigning(true);
  Panel.SetSize({400, 300});
  EXPECT_EQ(Child.GetBoundsRect(), kDoubled);
}

TEST_F(ResizerPanelTest, KeepsTheActiveThatItsFormGivesAndTheDesignForLater) {
  ReadForm(Panel, R"({"class": "TResizerPanel", "properties": {"Active": false}})", "panel.json");
  EXPECT_FALSE(Panel.Active);
  // The design is taken although the form switches the panel off, so the 800 by 600 further down
  // is still measured against 400 by 300.
  Panel.SetSize({40, 30});
  EXPECT_EQ(Child.GetBoundsRect(), kDesigned);

  Panel.Active = true;
  Panel.SetSize({800, 600});
  EXPECT_EQ(Child.GetBoundsRect(), kDoubled);
}

TEST_F(ResizerPanelTest, ForgetsTheActiveOfAFormThatFailed) {
  EXPECT_ANY_THROW(ReadForm(Panel, R"({"class": "TResizerPanel",
      "properties": {"Active": false, "AllowChanges": "yes"}})",
                            "bad.json"));
  ReadForm(Panel, R"({"class": "TResizerPanel"})", "panel.json");
  EXPECT_TRUE(Panel.Active);
}

TEST_F(ResizerPanelTest, TakesANewDesignOnlyWhereAControlHasReallyChanged) {
  TPanel& grandchild = Add(Child);
  Panel.Initialize();
  Panel.SetSize({800, 600});
  grandchild.SetBounds(24, 100, 300, 100);  // 4 pixels to the right are less than 1 %
  Child.SetTop(0);

  // Left 24 instead of 20 is 4 of 800 pixels, so the old 10 stays; top 100 and width 300 are real
  // changes and become 50 and 150. Child is not passed here, so its new top is forgotten.
  Panel.RefreshSizes(&grandchild);
  Panel.SetSize({400, 300});
  EXPECT_EQ(grandchild.GetBoundsRect(), TRect::At({10, 50}, {150, 50}));
  EXPECT_EQ(Child.GetBoundsRect(), kDesigned);

  Child.SetTop(0);
  Child.SetFont({.Height = -16});
  Panel.RefreshSizes(&Panel);
  Panel.SetSize({800, 600});
  EXPECT_EQ(Child.GetTop(), 0);
  EXPECT_EQ(Child.GetFont().GetSize(), 24);
}

TEST_F(ResizerPanelTest, ScalesEachControlByItsOwnEntryWhateverHappensToItsSiblings) {
  TPanel& removed = Add(Panel, {0, 0, 1, 1});
  TPanel& reordered = Add(Panel, {5, 5, 10, 10});
  TPanel& movedOut = Add(Panel);
  Panel.Initialize();
  // Removing one sibling and bringing another to the front shifts the positions in the parent, so
  // a design looked up by position would hit the wrong control.
  removed.Free();
  Child.BringToFront();
  movedOut.SetParent(&Form);
  const TPanel& added = Add(Panel);

  Panel.SetSize({800, 600});
  EXPECT_EQ(Child.GetBoundsRect(), kDoubled);
  EXPECT_EQ(reordered.GetBoundsRect(), (TRect{10, 10, 20, 20}));
  EXPECT_EQ(movedOut.GetBoundsRect(), kDesigned);
  EXPECT_EQ(added.GetBoundsRect(), kDesigned);
}

TEST_F(ResizerPanelTest, SurvivesHandlersThatPullThingsAway) {
  const TPanel& last = Add(Panel);
  Panel.Initialize();
  Panel.OnCanChildResize = [&](TObject* child, bool&, bool&) {
    Panel.ClearAll();
    if (child == &Child) Child.Free();
  };
  Panel.SetSize({800, 600});
  EXPECT_EQ(last.GetBoundsRect(), kDoubled);

  // The new design has last at kDoubled in an 800 by 600 panel. Halving the panel would halve it,
  // but the handler destroys the panel first.
  Panel.Initialize();
  Panel.OnCanChildResize = [&](TObject*, bool&, bool&) { Panel.Free(); };
  Panel.SetSize({400, 300});
  EXPECT_EQ(last.GetBoundsRect(), kDoubled);
}

// A designed width of 0 gives no ratio, so left and width stay at 10 and 100 while top and height
// double. RefreshSizes at a width of 800 does not change that, as the step to 900 shows.
TEST_F(ResizerPanelTest, ScalesNothingAlongASideDesignedWithNoLength) {
  Panel.SetWidth(0);
  Panel.Initialize();
  Panel.SetSize({800, 600});
  Panel.RefreshSizes(&Panel);
  Panel.SetWidth(900);
  EXPECT_EQ(Child.GetBoundsRect(), TRect::At({10, 40}, {100, 100}));
}

}  // namespace
