#include <gtest/gtest.h>

#include <string>

#include "PictureOpsFixture.h"
#include "imaging/DibAutoLevels.h"

namespace {

ChannelHistogram Counts(std::initializer_list<std::pair<int, uint64_t>> counts)
{
    ChannelHistogram h{};
    for (const auto& [value, count] : counts)
        h[static_cast<size_t>(value)] += count;
    return h;
}

}  // namespace

TEST(DibAutoLevels, FindsTheHalfPercentPoints)
{
    struct Case {
        std::string name;
        ChannelHistogram histogram;
        int low;
        int high;
    };
    const Case cases[] = {
        {"empty", {}, 0, 0},
        {"one value", Counts({{77, 10}}), 77, 77},
        {"a few pixels keep their extremes", Counts({{3, 1}, {90, 1}, {200, 1}}), 3, 200},
        {"exactly 0.5 % at each end is cut", Counts({{0, 5}, {50, 495}, {150, 495}, {255, 5}}), 50, 150},
        {"more than 0.5 % at an end stays", Counts({{0, 6}, {50, 494}, {150, 495}, {255, 5}}), 0, 150},
    };
    for (const Case& c : cases) {
        const LevelPoints points = DibLevelPoints(c.histogram);
        EXPECT_EQ(points.low, c.low) << c.name;
        EXPECT_EQ(points.high, c.high) << c.name;
    }
}

// A dark, flat photo: red 20-120, green 40-80, blue a single value. Each channel is stretched
// on its own; the constant one is left alone.
TEST(DibAutoLevels, StretchesEachChannelOnItsOwn)
{
    const DibBlock dark = MakeTrueColour(101, 1, [](int x, int) { return Rgb{20 + x, 40 + (x * 40) / 100, 90}; });
    const DibBlock result = DibAutoLevels(dark);
    ASSERT_TRUE(result);
    EXPECT_EQ(ColourAt(result, 0, 0), (Rgb{0, 0, 90}));
    EXPECT_EQ(ColourAt(result, 100, 0), (Rgb{255, 255, 90}));
    EXPECT_EQ(ColourAt(result, 50, 0), (Rgb{128, 128, 90}));
    EXPECT_EQ(ColourAt(dark, 0, 0), (Rgb{20, 40, 90})) << "the argument must stay as it was";
}

// Palette pictures count each entry as often as pixels use it: an unused white entry must not
// hold the stretch back, and is itself clipped to white.
TEST(DibAutoLevels, CountsPaletteEntriesByUse)
{
    const DibBlock picture =
        MakePalette(2, 1, {{60, 60, 60}, {120, 120, 120}, {255, 255, 255}}, [](int x, int) { return uint8_t(x); });
    const DibBlock result = DibAutoLevels(picture);
    ASSERT_TRUE(result);
    EXPECT_EQ(TableEntry(result, 0), (Rgb{0, 0, 0}));
    EXPECT_EQ(TableEntry(result, 1), (Rgb{255, 255, 255}));
    EXPECT_EQ(TableEntry(result, 2), (Rgb{255, 255, 255}));
}
