// The printer offset as the profile keeps it: what is read, what is refused, and the round trip.
#include <gtest/gtest.h>

#include "model/PrinterOffsetText.h"

namespace {

TEST(PrinterOffsetText, ReadsTwoTenthsWithinTenMillimetres)
{
    const struct {
        const char* text;
        int dx;
        int dy;
    } accepted[] = {{"15,-20", 15, -20}, {" +15 , -20 ", 15, -20}, {"100,-100", 100, -100}, {"0,0", 0, 0}};
    for (const auto& want : accepted) {
        const std::optional<PrinterOffset> offset = ParsePrinterOffset(want.text);
        ASSERT_TRUE(offset) << want.text;
        EXPECT_EQ(offset->dx, want.dx) << want.text;
        EXPECT_EQ(offset->dy, want.dy) << want.text;
        EXPECT_EQ(ParsePrinterOffset(PrinterOffsetText(*offset))->dy, want.dy);
    }
    for (const char* refused :
         {"", ",", "15", "101,0", "0,-101", "99999999999,1", "1,2,3", "1.5,2", "0x10,0", "-,5", "+-5,0", "5 5,0"}) {
        EXPECT_FALSE(ParsePrinterOffset(refused)) << refused;
    }
}

}  // namespace
