// Paper names as users type them on the command line, and what is refused.
#include <gtest/gtest.h>

#include "model/PaperName.h"

namespace {

TEST(PaperName, NamesSizesAndTheJapaneseSheets)
{
    using Kind = PaperName::Kind;
    // Blanks around a name are dropped, the full-width space included, and Japanese names match in
    // either case and come back in one standard spelling. Other names keep the spelling typed and
    // have a size of 0 by 0. The full-width space is a literal of its own because "a4" would
    // otherwise be read as more hex digits.
    const struct {
        const char* text;
        Kind kind;
        double width;
        double height;
        const char* standard;
    } accepted[] = {
        {"はがき", Kind::Japanese, 100, 148, "はがき"},
        {" HAGAKI\t", Kind::Japanese, 100, 148, "はがき"},
        {"往復はがき", Kind::Japanese, 148, 200, "往復はがき"},
        {"l", Kind::Japanese, 89, 127, "L判"},
        {"2L判", Kind::Japanese, 127, 178, "2L判"},
        {"100x148", Kind::Millimetres, 100, 148, ""},
        {"120.5X180.25", Kind::Millimetres, 120.5, 180.25, ""},
        {"10x2000", Kind::Millimetres, 10, 2000, ""},
        {"\xE3\x80\x80"
         "a4 ",
         Kind::Standard, 0, 0, "a4"},
        {"Letter", Kind::Standard, 0, 0, "Letter"},
    };
    for (const auto& want : accepted) {
        const std::optional<PaperName> paper = ParsePaperName(want.text);
        ASSERT_TRUE(paper) << want.text;
        EXPECT_EQ(paper->kind, want.kind) << want.text;
        EXPECT_DOUBLE_EQ(paper->widthMm, want.width) << want.text;
        EXPECT_DOUBLE_EQ(paper->heightMm, want.height) << want.text;
        EXPECT_EQ(paper->standard, want.standard) << want.text;
    }
    // Each side must lie from 10 to 2000 mm, in plain decimals with digits on both sides of the
    // point. The last name is 33 characters long.
    for (const char* refused :
         {"", "   ", "0x148", "9.9x100", "100x2000.5", "99999999999999999999x100", "1e3x100", "100x", ".5x100",
          "100.x148", "100x148x5", "-100x148", "A 4", "はがき2", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456"}) {
        EXPECT_FALSE(ParsePaperName(refused)) << refused;
    }
}

}  // namespace
