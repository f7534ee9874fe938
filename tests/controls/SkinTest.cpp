/*
 * Draws a skin of 6 by 5 pixels and compares it letter by letter with a sketch, in which r, b and
 * g are the light, dark and border colours and a dot is the white face.
 */
#include <gtest/gtest.h>

#include "controls/skin/Skin.h"
#include "support/Pictures.h"

namespace {

constexpr TSkinColors kColors{
    .Face = clWhite, .Grad = clWhite, .Dark = clBlue, .Light = clRed, .Border = clLime};

Sketch SketchSkin(BorderKind border, TBevels bevels) {
  TBitmap bitmap({6, 5});
  DrawSkin(bitmap.GetCanvas(), bitmap.GetRect(), {kColors, GradKind::gSolid, border}, bevels);
  return SketchOf(bitmap);
}

TEST(Skin, DrawsTheOuterRingsAndThenTheInnerOnes) {
  EXPECT_EQ(SketchSkin(BorderKind::bBevel, {}),
            (Sketch{"bbbbbb", "brrrrr", "br..br", "brbbbr", "brrrrr"}));
  // The 2 is the width of the raised cut, which therefore fills the two outermost rings.
  EXPECT_EQ(SketchSkin(BorderKind::bBevel, {bvRaised, bvNone, 2}),
            (Sketch{"rrrrrr", "rrrrrb", "rr..bb", "rrbbbb", "rbbbbb"}));
}

TEST(Skin, GivesNoRoomToACutThatIsNeitherRaisedNorLowered) {
  EXPECT_EQ(SketchSkin(BorderKind::bBevel, {bvSpace, bvRaised}),
            (Sketch{"rrrrrr", "r....b", "r....b", "r....b", "rbbbbb"}));
}

TEST(Skin, DrawsAnOutlineOrNothingInPlaceOfTheRings) {
  EXPECT_EQ(SketchSkin(BorderKind::bSolid, {}),
            (Sketch{"gggggg", "g....g", "g....g", "g....g", "gggggg"}));
  EXPECT_EQ(SketchSkin(BorderKind::bNone, {}), Sketch(5, "......"));
}

}  // namespace
