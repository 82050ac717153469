/*
 * Checks the conversions between Shift-JIS, UTF-8 and UTF-16, where text that cannot be converted
 * gives no value, and the cutting of Shift-JIS text to a byte limit.
 */
#include "model/ShiftJis.h"

#include <gtest/gtest.h>

namespace {

TEST(ShiftJis, ConvertsBothWaysAndRefusesWhatItCannotHold)
{
    EXPECT_EQ(Utf8ToShiftJis("ＭＳ 明朝"), std::string("\x82\x6C\x82\x72\x20\x96\xBE\x92\xA9"));
    EXPECT_EQ(Utf8ToShiftJis("ｱ/path"), std::string("\xB1/path"));
    EXPECT_EQ(ShiftJisToUtf8("\x82\xA0\x0D\x0A"), std::string("あ\r\n"));
    EXPECT_EQ(Utf16ToShiftJis(u"謹賀新年"), Utf8ToShiftJis("謹賀新年"));

    EXPECT_EQ(Utf8ToShiftJis("😀"), std::nullopt);
    EXPECT_EQ(Utf8ToShiftJis("\xC3"), std::nullopt);
    EXPECT_EQ(Utf16ToShiftJis(u"A\U0001F600"), std::nullopt);
    EXPECT_EQ(ShiftJisToUtf8("\x82"), std::nullopt);
    // The lossy form puts U+FFFD in place of the lone lead byte instead of giving up the whole
    // text.
    EXPECT_EQ(ShiftJisToUtf8Lossy("a\x82"), "a\xEF\xBF\xBD");
}

TEST(ShiftJis, PrefixNeverSplitsATwoByteCharacter)
{
    const std::string text = "a\x82\xA0\x82\xA2";  // "aあい"
    struct Case {
        size_t maxBytes;
        size_t kept;
    };
    // Characters end at bytes 1, 3 and 5, so a limit of 2 would cut the second one and keeps 1
    // byte.
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{2, 1}, Case{3, 3}, Case{4, 3}, Case{5, 5}, Case{9, 5}}) {
        SCOPED_TRACE(c.maxBytes);
        EXPECT_EQ(ShiftJisPrefix(text, c.maxBytes).size(), c.kept);
    }
    // A lead byte at the very end has no partner and is dropped.
    EXPECT_EQ(ShiftJisPrefix("ab\x82", 9), "ab");
}

}  // namespace
