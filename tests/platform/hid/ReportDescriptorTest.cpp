#include <gmock/gmock.h>

#include "platform/hid/ReportDescriptor.h"

namespace {

TEST(ReportDescriptor, GivesTheLongestReportOfEachKind) {
  const THidReport descriptor{
      0x85, 1,    0x75, 8,    0x95, 4,    0x81, 2,  // input 1: 4 bytes
      0x85, 2,    0x95, 9,    0x81, 2,              // input 2: 9 bytes
      0xA4, 0x75, 1,    0x95, 3,    0x81, 2,        // and 3 bits, between push
      0xB4,                                         // and pop
      0xFE, 2,    0x10, 0x95, 0x7F,                 // a long item, whose data is no count
      0x91, 2,                                      // output 2: 9 bytes
      0x96, 0x2C, 1,    0xB1, 2,                    // feature 2: 300 bytes
  };
  const auto layout = ParseReportDescriptor(descriptor);
  ASSERT_TRUE(layout);
  EXPECT_EQ(layout->Lengths, (THidReportLengths{.Input = 11, .Output = 10, .Feature = 301}));
  EXPECT_TRUE(layout->Numbered);
}

TEST(ReportDescriptor, RefusesNonsense) {
  const THidReport descriptors[] = {
      {0x96, 1},        // cut short
      {0xFE},           // likewise
      {0xFE, 9, 0, 0},  // likewise
      {0xB4},           // a pop without a push
      {0x77, 0xFF, 0xFF, 0xFF, 0xFF, 0x97, 0xFF, 0xFF, 0xFF, 0xFF, 0x81, 2},  // enormous
  };
  for (const THidReport& descriptor : descriptors) EXPECT_FALSE(ParseReportDescriptor(descriptor));
}

}  // namespace
