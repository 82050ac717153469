// The text form of the patterns and of the card's ground: what reads, what is refused and why,
// and that writing a spec out and reading it back gives the same spec.
#include <gtest/gtest.h>

#include "design/GroundSpec.h"
#include "design/WagaraSpec.h"

namespace {

// Reads a full set of settings, then names in Japanese, then colours joined by commas; what the
// text leaves out must keep the pattern's default.
TEST(WagaraSpecTest, ReadsTheWordsAndKeepsDefaultsForTheRest)
{
    // colors= takes the words after it as long as they are colours, so #ffffff becomes the second
    // colour and seed= ends the list.
    const WagaraSpecResult read = ParseWagaraSpec("seigaiha scale=8 angle=-90 colors=#1E3A6E #ffffff seed=7");
    ASSERT_TRUE(read.spec) << read.word;
    EXPECT_EQ(read.spec->kind, WagaraKind::Seigaiha);
    EXPECT_DOUBLE_EQ(read.spec->scaleMm, 8);
    // The angle is brought into one turn: -90 + 360 = 270.
    EXPECT_DOUBLE_EQ(read.spec->angleDeg, 270);
    // Hex digits read in either case, two to a channel: #1E3A6E gives 0x1e, 0x3a, 0x6e.
    EXPECT_EQ(read.spec->colours, (std::vector<DesignRgb>{{0x1e, 0x3a, 0x6e}, {0xff, 0xff, 0xff}}));
    EXPECT_EQ(read.spec->seed, 7u);

    // 藍 and "ai" must find the same preset, just as 麻の葉 finds Asanoha.
    const WagaraSpecResult named = ParseWagaraSpec("麻の葉 colors=藍");
    ASSERT_TRUE(named.spec);
    EXPECT_EQ(named.spec->kind, WagaraKind::Asanoha);
    EXPECT_EQ(named.spec->colours, FindWagaraPreset("ai")->colours);
    // Giving colours must not disturb the scale, which stays exactly at the default.
    EXPECT_EQ(named.spec->scaleMm, DefaultWagaraSpec(WagaraKind::Asanoha).scaleMm);

    const WagaraSpecResult commas = ParseWagaraSpec("kikko colors=#000000,#ffffff,#ff0000");
    ASSERT_TRUE(commas.spec);
    EXPECT_EQ(commas.spec->colours.size(), 3u);
}

// A refusal carries no spec, only the problem and the piece of text that caused it: the value
// alone when the key is known, the whole word when it is not.
TEST(WagaraSpecTest, RefusesWithTheReasonAndTheWord)
{
    // The blank text comes back as its own word, spaces included. An empty value after scale= or
    // colors= is a bad number or a bad colour with an empty word. The scale cases show the split
    // between problems: nan is BadNumber, while 1 and 1e9 are numbers but OutOfRange. One colour
    // is too few and four are too many, each reported by the last colour given.
    const struct {
        const char* text;
        WagaraSpecProblem problem;
        const char* word;
    } cases[] = {
        {"", WagaraSpecProblem::Empty, ""},
        {"   ", WagaraSpecProblem::Empty, "   "},
        {"paisley", WagaraSpecProblem::UnknownPattern, "paisley"},
        {"shippo big", WagaraSpecProblem::UnknownWord, "big"},
        {"shippo size=3", WagaraSpecProblem::UnknownWord, "size=3"},
        {"shippo scale=abc", WagaraSpecProblem::BadNumber, "abc"},
        {"shippo scale=", WagaraSpecProblem::BadNumber, ""},
        {"shippo scale=nan", WagaraSpecProblem::BadNumber, "nan"},
        {"shippo scale=1", WagaraSpecProblem::OutOfRange, "1"},
        {"shippo scale=1e9", WagaraSpecProblem::OutOfRange, "1e9"},
        {"shippo angle=361", WagaraSpecProblem::OutOfRange, "361"},
        {"shippo seed=-1", WagaraSpecProblem::OutOfRange, "-1"},
        {"shippo seed=1.5", WagaraSpecProblem::BadNumber, "1.5"},
        {"shippo colors=#12345", WagaraSpecProblem::BadColour, "#12345"},
        {"shippo colors=#12345g #ffffff", WagaraSpecProblem::BadColour, "#12345g"},
        {"shippo colors=#000000", WagaraSpecProblem::ColourCount, "#000000"},
        {"shippo colors=#000000 #111111 #222222 #333333", WagaraSpecProblem::ColourCount, "#333333"},
        {"shippo colors=", WagaraSpecProblem::BadColour, ""},
    };
    for (const auto& c : cases) {
        const WagaraSpecResult read = ParseWagaraSpec(c.text);
        EXPECT_FALSE(read.spec) << c.text;
        EXPECT_EQ(read.problem, c.problem) << c.text;
        EXPECT_EQ(read.word, c.word) << c.text;
    }
}

// Formatting and parsing must agree for every row of the table, default colours included, or a
// spec would change each time it is written and read.
TEST(WagaraSpecTest, EveryPatternReadsBackWhatItWrites)
{
    // Taken by reference, since the check by Japanese name compares pointers into the table; a
    // copied row would have another address.
    for (const WagaraKindRow& row : WagaraKindTable()) {
        WagaraSpec spec = DefaultWagaraSpec(row.kind);
        // Values unlike round defaults: both fractions are exact in binary, which allows a
        // comparison with ==, and the seed needs all 32 unsigned bits.
        spec.scaleMm = 7.25;
        spec.angleDeg = 12.5;
        spec.seed = 4000000000u;
        const WagaraSpecResult read = ParseWagaraSpec(FormatWagaraSpec(spec));
        ASSERT_TRUE(read.spec) << FormatWagaraSpec(spec);
        EXPECT_EQ(*read.spec, spec) << FormatWagaraSpec(spec);
        // Each pattern is found by its Japanese name as well.
        EXPECT_EQ(FindWagaraKind(row.name), &row);
        // Keeps the table's default colours within the count the parser accepts.
        EXPECT_GE(spec.colours.size(), kWagaraMinColours) << row.id;
    }
}

// One accepted form for each of colour, gradient, pattern and picture, followed by the refusals;
// here only the problem is compared, not the word.
TEST(GroundSpecTest, ReadsEachKindAndRefusesWhatIsWrong)
{
    const GroundSpecResult colour = ParseGroundWords({"colour", "#ff0000"});
    ASSERT_TRUE(colour.spec);
    EXPECT_EQ(colour.spec->kind, GroundKind::Colour);

    // The angle is stored even though the shape is radial.
    const GroundSpecResult gradient = ParseGroundWords({"gradient", "radial", "#ffffff", "#000000", "angle=45"});
    ASSERT_TRUE(gradient.spec);
    EXPECT_EQ(gradient.spec->gradient, GradientShape::Radial);
    EXPECT_DOUBLE_EQ(gradient.spec->angleDeg, 45);

    // Band and pattern settings can be mixed after the pattern's name: the band lands on the
    // ground's spec, the scale on the pattern inside it.
    const GroundSpecResult band = ParseGroundWords({"pattern", "seigaiha", "band=bottom:25", "scale=6"});
    ASSERT_TRUE(band.spec) << band.word;
    EXPECT_EQ(band.spec->band, BandEdge::Bottom);
    EXPECT_DOUBLE_EQ(band.spec->bandMm, 25);
    EXPECT_DOUBLE_EQ(band.spec->pattern.scaleMm, 6);

    // Each element is one word, so the space in the file name does not split the path; the fit
    // word and a colour may follow it.
    const GroundSpecResult picture = ParseGroundWords({"picture", "/tmp/写真 1.jpg", "fit", "#000000"});
    ASSERT_TRUE(picture.spec);
    EXPECT_EQ(picture.spec->picturePath, "/tmp/写真 1.jpg");
    EXPECT_EQ(picture.spec->fit, PictureFit::Fit);

    // Surplus words are refused too, even after "none" or a complete colour. The band cases fail
    // on the edge, on a zero size and on a missing size, all as BadNumber, and so does an angle of
    // 400.
    const struct {
        std::vector<std::string> words;
        GroundSpecProblem problem;
    } bad[] = {
        {{}, GroundSpecProblem::Empty},
        {{"plaid"}, GroundSpecProblem::UnknownKind},
        {{"colour"}, GroundSpecProblem::MissingValue},
        {{"colour", "red"}, GroundSpecProblem::BadColour},
        {{"colour", "#ff0000", "#00ff00"}, GroundSpecProblem::UnknownWord},
        {{"gradient", "linear", "#ffffff"}, GroundSpecProblem::MissingValue},
        {{"gradient", "conic", "#ffffff", "#000000"}, GroundSpecProblem::UnknownWord},
        {{"gradient", "linear", "#ffffff", "#000000", "angle=400"}, GroundSpecProblem::BadNumber},
        {{"pattern"}, GroundSpecProblem::Pattern},
        {{"pattern", "shippo", "band=middle:10"}, GroundSpecProblem::BadNumber},
        {{"pattern", "shippo", "band=top:0"}, GroundSpecProblem::BadNumber},
        {{"pattern", "shippo", "band=top"}, GroundSpecProblem::BadNumber},
        {{"picture"}, GroundSpecProblem::MissingValue},
        {{"picture", "a.jpg", "stretch"}, GroundSpecProblem::UnknownWord},
        {{"none", "more"}, GroundSpecProblem::UnknownWord},
    };
    for (const auto& c : bad) {
        const GroundSpecResult read = ParseGroundWords(c.words);
        // Guards the message for the case with an empty word list.
        EXPECT_FALSE(read.spec) << (c.words.empty() ? "" : c.words[0]);
        EXPECT_EQ(read.problem, c.problem) << (c.words.empty() ? "" : c.words[0]);
    }
}

}  // namespace
