/*
 * Pins down the text helpers character by character, since their results differ from those of
 * printf in several places. Format fills directives from typed arguments, FormatFloat follows a
 * digit pattern, and FloatToStr picks the shortest form within 15 digits. CompareText orders two
 * texts by sign, and SameText tells whether they are equal apart from case.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/core/Text.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(Format, WritesTwoDecimalsUnlessToldOtherwise) {
  EXPECT_EQ(Format("(%f, %f)", 1.5, 2.0F), "(1.50, 2.00)");
  EXPECT_EQ(Format("%.0f%%, %.3F", 47.2, 0.25), "47%, 0.250");
  // The star takes its precision, 1, from the arguments before the value 3.14159 is read. The
  // integer 7 is accepted by %f and written as 7.00.
  EXPECT_EQ(Format("%.*f|%8f|%f", 1, 3.14159, -1.0, 7), "3.1|   -1.00|7.00");
}

TEST(Format, RoundsHalvesAwayFromZeroAndDropsTheSignOfZero) {
  // The double nearest to 1.005 lies slightly below it, so printf would write 1.00. Here the half
  // is judged on the decimal digits, which gives 1.01.
  EXPECT_EQ(Format("%.0f %.0f %f", 2.5, -0.5, 1.005), "3 -1 1.01");
  EXPECT_EQ(Format("%.1f %f", -1e-17, -0.0), "0.0 0.00");
  EXPECT_EQ(Format("%f %.1f %4f", kNaN, -kInfinity, kInfinity), "NAN -INF  INF");
}

TEST(Format, TakesTextsAndIntegers) {
  // For text the precision cuts, so eight letters become six; for integers it pads with zeros, so
  // 42 becomes 00042.
  EXPECT_EQ(Format("%6.6s%1.1d%5.5d", AnsiString("ABCDEFGH"), 3, 42), "ABCDEF300042");
  EXPECT_EQ(Format("%-3s|%02X|%d", "a", 11, -5), "a  |0B|-5");
}

TEST(Format, LeavesABadDirectiveAsItStands) {
  EXPECT_EQ(Format("%s and %d", 1.5, "text"), "%s and %d");
  // An unknown directive stays in the text but still uses up an argument: %n takes the 1, the
  // first %d gets the 2, and the second finds nothing left.
  EXPECT_EQ(Format("%n %d %d", 1, 2), "%n 2 %d");
  EXPECT_EQ(Format("100%", 1), "100%");
  // Width and precision have to be capped, whether written in the format or passed for the star.
  // Otherwise 1 << 30 alone would ask for a gigabyte of padding.
  EXPECT_LT(Format("%99999999999.99999999999f%*d", 1e300, 1 << 30, 1).size(), 3000U);
}

TEST(FormatFloat, FollowsThePattern) {
  const struct {
    const char* Pattern;
    double Value;
    const char* Text;
  } cases[] = {
      {"#0.0", 0, "0.0"},
      {"#0.0", 99.95, "100.0"},
      {"#0.0", -0.04, "0.0"},
      {"#0.00", -3.125, "-3.13"},
      {"0", 2.5, "3"},
      {".000", 0.5, ".500"},
      {"000.##", 7.5, "007.5"},
      {"0.##", 7, "7"},
      {"#,##0.0", 1234567.25, "1,234,567.3"},
      {"0.00E+00", 12345.6, "1.23E+04"},
      {"0.0e-0", 0.00099999, "1.0e-3"},
      {"0.0\" rpm\"", 12, "12.0 rpm"},
      {"0.0;(0.0);none", -2, "(2.0)"},
      {"0.0;(0.0);none", 0, "none"},
      {"", 0.25, "0.25"},
      {"0.0", kNaN, "NAN"},
      {"0", 1e20, "100000000000000000000"},
  };
  for (const auto& [pattern, value, text] : cases) {
    EXPECT_EQ(FormatFloat(pattern, value), text) << pattern;
  }
}

TEST(FloatToStr, WritesFifteenSignificantDigitsAtMost) {
  EXPECT_EQ(FloatToStr(0.1 + 0.2), "0.3");
  // Widening the float to double exposes its error, which 15 digits still show, while the error of
  // 0.1 + 0.2 lies beyond them.
  EXPECT_EQ(FloatToStr(0.2F), "0.200000002980232");
  EXPECT_EQ(FloatToStr(-2500), "-2500");
  EXPECT_EQ(FloatToStr(-0.0), "0");
  EXPECT_EQ(FloatToStr(1e-7), "1E-7");
  EXPECT_EQ(FloatToStr(1.5e300), "1.5E300");
}

TEST(CompareText, IgnoresCaseBeyondAscii) {
  EXPECT_TRUE(SameText("Größe Ä", "gRÖßE ä"));
  // By bytes, a small a would sort after a capital B, so this order holds just when case is folded
  // first.
  EXPECT_LT(CompareText("apple", "Banana"), 0);
  EXPECT_GT(CompareText("apples", "APPLE"), 0);
}

}  // namespace
