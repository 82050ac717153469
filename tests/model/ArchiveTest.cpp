/*
 * Checks the byte form of strings and numbers in an archive, and how reading copes with wide
 * strings and cut data. The writer tests compare exact bytes and then read them back through
 * ArchiveReader. The reader tests build their input with CardBytes or by hand, including forms
 * that announce more data than follows. A failed read must leave its destination alone and mark
 * the reader as failed.
 */
#include "model/Archive.h"

#include <gtest/gtest.h>

#include "CardBytes.h"

namespace {

// The count must not exceed the size of bytes; the caller asserts the total size first.
std::vector<uint8_t> Prefix(const std::vector<uint8_t>& bytes, size_t count)
{
    return {bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(count)};
}

TEST(ArchiveWriter, StringLengthPrefixForms)
{
    struct Case {
        size_t length;
        std::vector<uint8_t> prefix;
    };
    // Up to 254 the length is one byte. From 255 it is 0xFF and a word, and from 65534 it is 0xFF,
    // the word 0xFFFF and a dword. 65534 cannot use the word form, because 0xFFFE in that place
    // marks a wide string. 70000 is 0x11170, hence 70 11 01 00.
    const Case cases[] = {
        {0, {0x00}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {65533, {0xFF, 0xFD, 0xFF}},
        {65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        const std::string text(c.length, 'a');
        ArchiveWriter writer;
        ASSERT_TRUE(writer.WriteString(text));
        ASSERT_EQ(writer.Bytes().size(), c.prefix.size() + c.length);
        EXPECT_EQ(Prefix(writer.Bytes(), c.prefix.size()), c.prefix);

        ArchiveReader reader(writer.Bytes());
        std::string back;
        ASSERT_TRUE(reader.ReadString(back));
        EXPECT_EQ(back, text);
        EXPECT_EQ(reader.Remaining(), 0u);
    }
}

TEST(ArchiveWriter, WordsKeepTheLow16BitsAndNumbersAreLittleEndian)
{
    ArchiveWriter writer;
    // -5 is 0xFFFFFFFB as 32 bits, so FB FF is stored. 70000 loses 65536 and leaves 4464, stored
    // as 70 11.
    writer.WriteWord(static_cast<uint32_t>(-5));
    writer.WriteWord(70000);
    writer.WriteLong(-2);
    writer.WriteByte(0xAB);
    EXPECT_EQ(writer.Bytes(), (std::vector<uint8_t>{0xFB, 0xFF, 0x70, 0x11, 0xFE, 0xFF, 0xFF, 0xFF, 0xAB}));

    ArchiveReader reader(writer.Bytes());
    int first = 0;
    int second = 0;
    int32_t third = 0;
    ASSERT_TRUE(reader.ReadWordInto(first));
    ASSERT_TRUE(reader.ReadWordInto(second));
    ASSERT_TRUE(reader.ReadLong(third));
    // Words come back without a sign: the stored -5 reads as 65531, while the long below keeps its
    // sign.
    EXPECT_EQ(first, 65531);
    EXPECT_EQ(second, 4464);
    EXPECT_EQ(third, -2);
}

TEST(ArchiveReader, WideStringsBecomeShiftJis)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        std::string want;
    };
    // 0xFF and the word 0xFFFE announce a wide string; a count in the usual forms follows, in
    // UTF-16 units and not bytes. The first expected text is split in two because "\xA0A" would be
    // read as a single hex escape.
    const Case cases[] = {
        // "あA" as two UTF-16 characters with a one-byte count.
        {"short", CardBytes().Byte(0xFF).Word(0xFFFE).Byte(2).Word(0x3042).Word(0x0041).bytes,
         "\x82\xA0"
         "A"},
        {"word count", CardBytes().Byte(0xFF).Word(0xFFFE).Byte(0xFF).Word(1).Word(0x660E).bytes, "\x96\xBE"},
        {"empty", CardBytes().Byte(0xFF).Word(0xFFFE).Byte(0).bytes, ""},
        // A character outside Shift-JIS (an emoji as a surrogate pair) becomes one '?'.
        {"outside", CardBytes().Byte(0xFF).Word(0xFFFE).Byte(3).Word(0x0041).Word(0xD83D).Word(0xDE00).bytes, "A?"},
        {"lone surrogate", CardBytes().Byte(0xFF).Word(0xFFFE).Byte(2).Word(0xD800).Word(0x0042).bytes, "?B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ArchiveReader reader(c.bytes);
        // A text already in place shows that the empty string really overwrites the destination.
        std::string text = "unchanged";
        ASSERT_TRUE(reader.ReadString(text));
        EXPECT_EQ(text, c.want);
        EXPECT_EQ(reader.Remaining(), 0u);
    }
}

TEST(ArchiveReader, LengthsBeyondTheDataFailWithoutReadingOn)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    // The wide count asks for 3 units, or 6 bytes, where 4 are left. The wide dword count
    // 0x80000000 doubles to 0 in 32 bits, so a byte length worked out in 32 bits would seem to
    // fit.
    const Case cases[] = {
        {"no prefix", {}},
        {"byte count", CardBytes().Byte(5).Raw("abcd").bytes},
        {"word count cut", CardBytes().Byte(0xFF).Byte(0x01).bytes},
        {"word count", CardBytes().Byte(0xFF).Word(300).Raw("abc").bytes},
        // A prefix announcing nearly 4 GB: refused before anything is allocated.
        {"dword count", CardBytes().Byte(0xFF).Word(0xFFFF).Long(0xFFFFFFF0u).Raw("abc").bytes},
        {"dword all ones", CardBytes().Byte(0xFF).Word(0xFFFF).Long(0xFFFFFFFFu).bytes},
        {"wide count", CardBytes().Byte(0xFF).Word(0xFFFE).Byte(3).Word(0x41).Word(0x42).bytes},
        {"wide dword count", CardBytes().Byte(0xFF).Word(0xFFFE).Byte(0xFF).Word(0xFFFF).Long(0x80000000u).bytes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ArchiveReader reader(c.bytes);
        std::string text = "unchanged";
        EXPECT_FALSE(reader.ReadString(text));
        EXPECT_EQ(text, "unchanged");
        EXPECT_TRUE(reader.Failed());
        // The failure lasts: a plain byte read after it is refused too, and its destination keeps
        // the 7.
        uint8_t byte = 7;
        EXPECT_FALSE(reader.ReadByte(byte));
        EXPECT_EQ(byte, 7);
    }
}

TEST(ArchiveReader, ANumberCutShortFailsAndLeavesItsDestination)
{
    const std::vector<uint8_t> bytes{0x01, 0x02, 0x03};
    ArchiveReader reader(bytes);
    uint16_t word = 0;
    ASSERT_TRUE(reader.ReadWord(word));
    EXPECT_EQ(word, 0x0201);
    int32_t number = 42;
    // One byte is left after the word, and a long needs four.
    EXPECT_FALSE(reader.ReadLong(number));
    EXPECT_EQ(number, 42);
    EXPECT_TRUE(reader.Failed());
}

}  // namespace
