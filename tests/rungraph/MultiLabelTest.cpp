/*
 * Checks a box of label pairs by itself, on a plain form: rows of a name and a value, with an icon
 * in front where one is set. CheckLabels lays the rows out and sizes the box. SetRect places it in
 * a rectangle by its percentages, and a drag works those percentages out again. PaintToCanvas
 * draws the box on another canvas.
 */
#include "rungraph/MultiLabel.h"
#include "support/PublishedProperties.h"
#include "support/UiTest.h"
#include "support/UserInput.h"

namespace {

class MultiLabelTest : public UiTest {
 protected:
  MultiLabelTest() {
    Box.Style = pbsDrag;
    Box.SetTransparent(true);
    Icon.GetCanvas()->Brush = TBrush(clRed);
    Icon.GetCanvas()->FillRect(Icon.GetRect());
  }

  void AddRow(TSize name, TSize value) {
    const int row = Box.GetNumLabels();
    Box.SetNumLabels(row + 1);
    // The sizes are set before CheckLabels, which lays the row out by them.
    Box.GetNameLabel(row)->SetSize(name);
    Box.GetValueLabel(row)->SetSize(value);
    Box.CheckLabels();
  }

  TMultiLabel& Box = Place<TMultiLabel>();
  TBitmap Icon{TSize{16, 16}};
};

TEST_F(MultiLabelTest, SizesItselfToItsRows) {
  Box.CheckLabels();
  EXPECT_EQ(Box.GetClientSize(), (TSize{0, 2}));

  AddRow({40, 13}, {30, 15});
  AddRow({10, 0}, {10, 0});
  AddRow({40, 13}, {30, 15});
  // The width is 2 + 40 + 30 + 2 = 74. The middle row is 0 high and takes no room.
  EXPECT_EQ(Box.GetClientSize(), (TSize{74, 37}));

  Box.SetIconImage(&Icon, 2);
  Box.CheckLabels();
  // The icon needs 16 + 2 pixels and shifts only its own row, which is then the widest: 74 + 18 =
  // 92.
  EXPECT_EQ(Box.GetClientSize(), (TSize{92, 37}));
  EXPECT_EQ(Box.GetValueLabel(0)->GetBoundsRect(), (TRect{42, 2, 72, 17}));
  EXPECT_EQ(Box.GetNameLabel(2)->GetBoundsRect(), (TRect{20, 19, 60, 32}));
  EXPECT_EQ(Box.GetValueLabel(2)->GetLeft(), 60);
}

TEST_F(MultiLabelTest, RowsThatStayKeepTheirTextAndIcon) {
  // Row 0 does not exist yet, so this icon is dropped and does not turn up when the row is made.
  Box.SetIconImage(&Icon, 0);
  Box.SetNumLabels(3);
  EXPECT_EQ(Box.GetIconImage(0), nullptr);
  for (const int row : {0, 1}) {
    Box.GetNameLabel(row)->SetCaption("old");
    Box.SetIconImage(&Icon, row);
  }
  // Row 1 goes and comes back as a new one, without its old text and icon.
  Box.SetNumLabels(1);
  Box.SetNumLabels(2);
  EXPECT_EQ(Box.GetNameLabel(0)->GetCaption(), "old");
  EXPECT_EQ(Box.GetNameLabel(1)->GetCaption(), "");
  EXPECT_NE(Box.GetIconImage(0), nullptr);
  EXPECT_EQ(Box.GetIconImage(1), nullptr);

  Box.SetIconImage(nullptr, 0);
  EXPECT_EQ(Box.GetIconImage(0), nullptr);
  Box.SetNumLabels(-4);
  EXPECT_EQ(Box.GetNameLabel(0), nullptr);
  EXPECT_TRUE(Box.GetControls().empty());
}

TEST_F(MultiLabelTest, ADragByALabelMovesTheBoxAndItKeepsThatPlaceInAnyRectangle) {
  AddRow({40, 13}, {30, 15});
  Box.SetRect({100, 50, 500, 350});
  // Both percentages are 5 at first: 20 of 400 and 15 of 300.
  EXPECT_EQ(Box.GetBoundsRect().TopLeft(), (TPoint{120, 65}));

  MoveMouse(Box, {10, 8});
  EXPECT_EQ(Box.GetBevelOuter(), bvRaised);
  // The move by (100, -45) ends at (220, 20), which is 120 of 400 right of the rectangle's corner
  // and 30 of 300 above it, hence the negative percentage.
  DragMouse(Box, {10, 8}, {110, -37});
  EXPECT_EQ(Box.XPercent, 30);
  EXPECT_EQ(Box.YPercent, -10);

  Box.SetRect({0, 200, 200, 300});
  EXPECT_EQ(Box.GetBoundsRect().TopLeft(), (TPoint{60, 190}));
}

TEST_F(MultiLabelTest, ADragInAnEmptyRectangleLeavesUsablePercentages) {
  AddRow({40, 13}, {30, 15});
  // The form's client area stands in for an empty rectangle, so there is a size to divide by.
  Box.SetRect({});
  DragMouse(Box, {1, 1}, {71, 281});
  EXPECT_EQ(Box.GetGraphRect(), Form.GetClientRect());
  EXPECT_EQ(Box.XPercent, 10);
  EXPECT_EQ(Box.YPercent, 50);

  // Here the width and height are 0 and no percentage can be worked out, so the drag leaves the
  // old ones.
  Box.SetRect({40, 40, 40, 40});
  DragMouse(Box, {1, 1}, {31, 31});
  EXPECT_EQ(Box.XPercent, 10);
  EXPECT_EQ(Box.YPercent, 50);
}

TEST_F(MultiLabelTest, PaintsItsIconsAndLabelsOverAnotherCanvasUnlessHidden) {
  Box.SetNumLabels(1);
  Box.SetIconImage(&Icon, 0);
  Box.GetNameLabel(0)->SetTransparent(false);
  Box.GetNameLabel(0)->SetColor(clLime);
  Box.GetNameLabel(0)->SetSize({40, 16});
  Box.CheckLabels();
  // A percentage of no size is 0, so the box's corner is exactly at (100, 50).
  Box.SetRect({100, 50, 100, 50});

  TBitmap page({300, 200});
  page.GetCanvas()->Brush = TBrush(clTeal);
  page.GetCanvas()->FillRect(page.GetRect());
  const TBitmap blank = page;
  Box.Hide();
  Box.PaintToCanvas(page.GetCanvas());
  EXPECT_TRUE(page == blank);

  Box.Show();
  Box.PaintToCanvas(page.GetCanvas());
  EXPECT_EQ(page.GetPixel({102, 52}), clRed);
  // The icon covers 102 to 117 and the label starts at 120. In the gap the transparent box lets
  // the page show through.
  EXPECT_EQ(page.GetPixel({119, 52}), clTeal);
  EXPECT_EQ(page.GetPixel({120, 52}), clLime);
}

TEST(MultiLabelProperties, SurviveHostileValuesAndAFormFile) {
  ExpectSurvivesHostileValues(TMultiLabel::Class(), [](TComponent& component) {
    auto& box = static_cast<TMultiLabel&>(component);
    box.SetNumLabels(2);
    box.CheckLabels();
  });
  ExpectSurvivesFormFile(TMultiLabel::Class(), {"BevelOuter"});
}

}  // namespace
