#include <gtest/gtest.h>

#include <string>

#include "PictureOpsFixture.h"
#include "imaging/DibSaturation.h"

// Each case on a true-colour pixel and on a table entry alike.
TEST(DibSaturation, MovesChannelsAroundTheLightness)
{
    struct Case {
        std::string name;
        Rgb before;
        int percent;
        Rgb after;
    };
    const Case cases[] = {
        {"grey stays grey when raised", {128, 128, 128}, 100, {128, 128, 128}},
        {"grey stays grey when lowered", {17, 17, 17}, -100, {17, 17, 17}},
        {"0 keeps the colour", {200, 100, 100}, 0, {200, 100, 100}},
        {"-100 gives the grey of equal lightness", {200, 100, 50}, -100, {125, 125, 125}},
        {"-50 halves the distance", {200, 100, 100}, -50, {175, 125, 125}},
        {"+100 doubles it where there is room", {200, 100, 100}, 100, {250, 50, 50}},
        {"a raise stops at full saturation", {250, 100, 100}, 100, {255, 95, 95}},
        {"a dark colour is raised towards black", {40, 10, 25}, 100, {50, 0, 25}},
        {"beyond the range counts as the range", {200, 100, 100}, 400, {250, 50, 50}},
    };
    for (const Case& c : cases) {
        const DibBlock result = DibSaturation(MakeSolid(1, 1, c.before), c.percent);
        ASSERT_TRUE(result) << c.name;
        EXPECT_EQ(ColourAt(result, 0, 0), c.after) << c.name << " on a true-colour pixel";
        const DibBlock entry =
            DibSaturation(MakePalette(1, 1, {{}, c.before}, [](int, int) { return uint8_t{1}; }), c.percent);
        ASSERT_TRUE(entry) << c.name;
        EXPECT_EQ(TableEntry(entry, 1), c.after) << c.name << " on a table entry";
    }
}
