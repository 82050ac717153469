// The text form of the patterns and of the card's ground: what reads, what is refused and why,
// and that writing a look out and reading it back gives the same look.
#include <gtest/gtest.h>

#include "design/GroundLook.h"
#include "design/WagaraLook.h"

namespace {

// Covers the three ways to give colours: separate words, a preset's name and a list with commas.
TEST(WagaraLookTest, ReadsTheWordsAndKeepsDefaultsForTheRest)
{
    // The colour list runs on over the space: #ffffff has no key of its own and joins colors=,
    // until seed= starts the next setting.
    const WagaraLookResult read = ParseWagaraLook("seigaiha scale=8 angle=-90 colors=#1E3A6E #ffffff seed=7");
    ASSERT_TRUE(read.look) << read.word;
    EXPECT_EQ(read.look->kind, WagaraKind::Seigaiha);
    EXPECT_DOUBLE_EQ(read.look->scaleMm, 8);
    // Angles are stored within one turn, so -90 comes back as -90 + 360 = 270.
    EXPECT_DOUBLE_EQ(read.look->angleDeg, 270);
    EXPECT_EQ(read.look->colours, (std::vector<DesignRgb>{{0x1e, 0x3a, 0x6e}, {0xff, 0xff, 0xff}}));
    EXPECT_EQ(read.look->seed, 7u);

    // The Japanese pattern name and the Japanese preset name must lead to the same entries as
    // their Latin ids.
    const WagaraLookResult named = ParseWagaraLook("麻の葉 colors=藍");
    ASSERT_TRUE(named.look);
    EXPECT_EQ(named.look->kind, WagaraKind::Asanoha);
    EXPECT_EQ(named.look->colours, FindWagaraPreset("ai")->colours);
    // No scale was given, so the pattern's own default must come through exactly.
    EXPECT_EQ(named.look->scaleMm, DefaultWagaraLook(WagaraKind::Asanoha).scaleMm);

    const WagaraLookResult commas = ParseWagaraLook("kikko colors=#000000,#ffffff,#ff0000");
    ASSERT_TRUE(commas.look);
    EXPECT_EQ(commas.look->colours.size(), 3u);
}

// Checks the reported word as well as the problem. A bad value is reported without its key, as
// "abc" for scale=abc, while an unknown key is reported whole, as "size=3".
TEST(WagaraLookTest, RefusesWithTheReasonAndTheWord)
{
    // BadNumber is for text that is no usable number, such as nan or a fractional seed; OutOfRange
    // is for one that reads but lies beyond the limits, such as 1e9 or a seed of -1. With a wrong
    // colour count the word is the last colour given: the only one of one, the fourth of four.
    const struct {
        const char* text;
        WagaraLookProblem problem;
        const char* word;
    } cases[] = {
        {"", WagaraLookProblem::Empty, ""},
        {"   ", WagaraLookProblem::Empty, "   "},
        {"paisley", WagaraLookProblem::UnknownPattern, "paisley"},
        {"shippo big", WagaraLookProblem::UnknownWord, "big"},
        {"shippo size=3", WagaraLookProblem::UnknownWord, "size=3"},
        {"shippo scale=abc", WagaraLookProblem::BadNumber, "abc"},
        {"shippo scale=", WagaraLookProblem::BadNumber, ""},
        {"shippo scale=nan", WagaraLookProblem::BadNumber, "nan"},
        {"shippo scale=1", WagaraLookProblem::OutOfRange, "1"},
        {"shippo scale=1e9", WagaraLookProblem::OutOfRange, "1e9"},
        {"shippo angle=361", WagaraLookProblem::OutOfRange, "361"},
        {"shippo seed=-1", WagaraLookProblem::OutOfRange, "-1"},
        {"shippo seed=1.5", WagaraLookProblem::BadNumber, "1.5"},
        {"shippo colors=#12345", WagaraLookProblem::BadColour, "#12345"},
        {"shippo colors=#12345g #ffffff", WagaraLookProblem::BadColour, "#12345g"},
        {"shippo colors=#000000", WagaraLookProblem::ColourCount, "#000000"},
        {"shippo colors=#000000 #111111 #222222 #333333", WagaraLookProblem::ColourCount, "#333333"},
        {"shippo colors=", WagaraLookProblem::BadColour, ""},
    };
    for (const auto& c : cases) {
        const WagaraLookResult read = ParseWagaraLook(c.text);
        EXPECT_FALSE(read.look) << c.text;
        EXPECT_EQ(read.problem, c.problem) << c.text;
        EXPECT_EQ(read.word, c.word) << c.text;
    }
}

// Runs over the whole pattern table, so a newly added pattern is checked without a change here.
TEST(WagaraLookTest, EveryPatternReadsBackWhatItWrites)
{
    // The row has to be a reference, because the lookup by name below is compared with the address
    // of the table's own entry.
    for (const WagaraKindRow& row : WagaraKindTable()) {
        WagaraLook look = DefaultWagaraLook(row.kind);
        // 7.25 and 12.5 are exact in binary, so the round trip can be compared for equality. The
        // seed is above 2147483647, the largest signed 32-bit value, and would fail if it were
        // read as signed.
        look.scaleMm = 7.25;
        look.angleDeg = 12.5;
        look.seed = 4000000000u;
        const WagaraLookResult read = ParseWagaraLook(FormatWagaraLook(look));
        ASSERT_TRUE(read.look) << FormatWagaraLook(look);
        EXPECT_EQ(*read.look, look) << FormatWagaraLook(look);
        // Each pattern is found by its Japanese name as well.
        EXPECT_EQ(FindWagaraKind(row.name), &row);
        // The defaults must themselves satisfy the minimum that the parser enforces through
        // ColourCount.
        EXPECT_GE(look.colours.size(), kWagaraMinColours) << row.id;
    }
}

TEST(GroundLookTest, ReadsEachKindAndRefusesWhatIsWrong)
{
    const GroundLookResult colour = ParseGroundWords({"colour", "#ff0000"});
    ASSERT_TRUE(colour.look);
    EXPECT_EQ(colour.look->kind, GroundKind::Colour);

    // An angle is accepted and kept for a radial gradient too, not only for a linear one.
    const GroundLookResult gradient = ParseGroundWords({"gradient", "radial", "#ffffff", "#000000", "angle=45"});
    ASSERT_TRUE(gradient.look);
    EXPECT_EQ(gradient.look->gradient, GradientShape::Radial);
    EXPECT_DOUBLE_EQ(gradient.look->angleDeg, 45);

    // The ground's own band word may stand among the pattern's words: band=bottom:25 sets the edge
    // and 25 mm on the ground, while scale=6 goes on to the pattern.
    const GroundLookResult band = ParseGroundWords({"pattern", "seigaiha", "band=bottom:25", "scale=6"});
    ASSERT_TRUE(band.look) << band.word;
    EXPECT_EQ(band.look->band, BandEdge::Bottom);
    EXPECT_DOUBLE_EQ(band.look->bandMm, 25);
    EXPECT_DOUBLE_EQ(band.look->pattern.scaleMm, 6);

    // The words arrive already split, so a path containing a space stays one word.
    const GroundLookResult picture = ParseGroundWords({"picture", "/tmp/写真 1.jpg", "fit", "#000000"});
    ASSERT_TRUE(picture.look);
    EXPECT_EQ(picture.look->picturePath, "/tmp/写真 1.jpg");
    EXPECT_EQ(picture.look->fit, PictureFit::Fit);

    // Here an angle beyond the limit is BadNumber, whereas the pattern text reports OutOfRange. A
    // band needs a known edge and a size above zero, and any fault in it is BadNumber. A pattern
    // without a name is reported as Pattern, not as MissingValue.
    const struct {
        std::vector<std::string> words;
        GroundLookProblem problem;
    } bad[] = {
        {{}, GroundLookProblem::Empty},
        {{"plaid"}, GroundLookProblem::UnknownKind},
        {{"colour"}, GroundLookProblem::MissingValue},
        {{"colour", "red"}, GroundLookProblem::BadColour},
        {{"colour", "#ff0000", "#00ff00"}, GroundLookProblem::UnknownWord},
        {{"gradient", "linear", "#ffffff"}, GroundLookProblem::MissingValue},
        {{"gradient", "conic", "#ffffff", "#000000"}, GroundLookProblem::UnknownWord},
        {{"gradient", "linear", "#ffffff", "#000000", "angle=400"}, GroundLookProblem::BadNumber},
        {{"pattern"}, GroundLookProblem::Pattern},
        {{"pattern", "shippo", "band=middle:10"}, GroundLookProblem::BadNumber},
        {{"pattern", "shippo", "band=top:0"}, GroundLookProblem::BadNumber},
        {{"pattern", "shippo", "band=top"}, GroundLookProblem::BadNumber},
        {{"picture"}, GroundLookProblem::MissingValue},
        {{"picture", "a.jpg", "stretch"}, GroundLookProblem::UnknownWord},
        {{"none", "more"}, GroundLookProblem::UnknownWord},
    };
    for (const auto& c : bad) {
        const GroundLookResult read = ParseGroundWords(c.words);
        // The first case has no words at all, so the message must not index the list unchecked.
        EXPECT_FALSE(read.look) << (c.words.empty() ? "" : c.words[0]);
        EXPECT_EQ(read.problem, c.problem) << (c.words.empty() ? "" : c.words[0]);
    }
}

}  // namespace
