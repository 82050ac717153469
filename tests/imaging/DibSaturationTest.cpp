/*
 * Changes colour saturation by a percentage and checks the results in both pixel forms. Worked
 * examples fix the arithmetic first. Then a repeatable set of pseudo-random and extreme colours
 * goes through the table form and the true-colour form, and the two results must agree colour by
 * colour. The second part needs no expected values of its own, so it relies on the first to show
 * that the shared answer is right.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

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
    // Channels move around the midpoint of the largest and smallest. For (200, 100, 100) that is
    // 150: -50 halves the distances to 175 and 125, +100 doubles them to 250 and 50. For (250,
    // 100, 100) the midpoint is 175, and 255 leaves room for 80 instead of 150, giving 255 and 95.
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
        // The single pixel uses entry 1, which holds the colour under test; entry 0 is just a
        // default one.
        const DibBlock entry =
            DibSaturation(MakePalette(1, 1, {{}, c.before}, [](int, int) { return uint8_t{1}; }), c.percent);
        ASSERT_TRUE(entry) << c.name;
        EXPECT_EQ(TableEntry(entry, 1), c.after) << c.name << " on a table entry";
    }
}

// Rows of a true-colour picture may run through a wider routine than table entries do: both must
// give every colour the same result, in rows of every length (the widths leave 1 to 31 pixels
// after the last whole group of a vector) and at the factors where the limits of a raise bite.
TEST(DibSaturation, PicturesAndTablesAgreeOnEveryColourTried)
{
    std::vector<Rgb> colours;
    // A fixed seed and wrapping 32-bit arithmetic give the same colours on each run, so a failure
    // can be repeated.
    uint32_t seed = 12345;
    for (int i = 0; i < 256 * 24; ++i) {
        seed = seed * 1103515245u + 12345u;
        colours.push_back(
            {static_cast<int>(seed >> 24), static_cast<int>((seed >> 16) & 255), static_cast<int>((seed >> 8) & 255)});
    }
    // Adds 24 colours with channels at or beside the ends and the middle of the range, where
    // limits and rounding matter most.
    for (int level : {0, 1, 127, 128, 254, 255})
        for (const Rgb& c : std::vector<Rgb>{{level, 0, 0}, {255, level, 0}, {level, level, 255}, {level, 0, 255}})
            colours.push_back(c);
    // Pads with default colours to whole tables of 256, so that the slices taken below never run
    // past the end.
    while (colours.size() % 256 != 0)
        colours.push_back({});

    for (int percent : {-100, -37, 1, 40, 99, 100}) {
        for (size_t first = 0; first < colours.size(); first += 256) {
            const std::vector<Rgb> table(colours.begin() + static_cast<std::ptrdiff_t>(first),
                                         colours.begin() + static_cast<std::ptrdiff_t>(first + 256));
            const DibBlock entries =
                DibSaturation(MakePalette(1, 1, table, [](int, int) { return uint8_t{0}; }), percent);
            // The width grows by one from table to table, starting at 33, so rows have more than
            // 32 pixels and end at changing offsets.
            const int width = 1 + static_cast<int>(first / 256) % 31 + 32;
            // The height is rounded up so that 256 colours fit: at width 33 that is 8 rows, or 264
            // pixels. The 8 left over get the default colour and are not compared.
            const DibBlock picture = DibSaturation(MakeTrueColour(width, (256 + width - 1) / width,
                                                                  [&](int x, int row) {
                                                                      const size_t i =
                                                                          static_cast<size_t>(row * width + x);
                                                                      return i < table.size() ? table[i] : Rgb{};
                                                                  }),
                                                   percent);
            ASSERT_TRUE(entries);
            ASSERT_TRUE(picture);
            for (size_t i = 0; i < table.size(); ++i) {
                // Reverses row * width + x, the order in which the picture was filled, to find the
                // pixel that holds colour i.
                const int x = static_cast<int>(i) % width;
                const int row = static_cast<int>(i) / width;
                ASSERT_EQ(ColourAt(picture, x, row), TableEntry(entries, static_cast<int>(i)))
                    << "colour " << table[i] << " changed by " << percent << " % in a row of " << width;
            }
        }
    }
}
