/*
 * Checks how a leaf picked in the text tree becomes either a phrase or a file. PickForLeaf decides
 * by the parent's label: one containing ".txt" or ".TXT" gives a file pick, another label a phrase
 * pick. JoinFolderPath builds the path that both kinds carry.
 */
#include <gtest/gtest.h>

#include "browsers/TextPick.h"

namespace {

TEST(TextPick, ParentNamingATextFileMakesAFilePick)
{
    struct Case {
        std::string_view parent;
        TextPickKind kind;
    };
    // Only the all-lower and all-upper spellings count; mixed case such as ".Txt" makes a phrase.
    const Case cases[] = {
        {"letter.txt", TextPickKind::File},    {"LETTER.TXT", TextPickKind::File},
        {"old.txt.bak", TextPickKind::File},  // found anywhere in the name
        {"letter.Txt", TextPickKind::Phrase},  {"letter.tXT", TextPickKind::Phrase},
        {"年賀状:頭語", TextPickKind::Phrase}, {"テキストブラウザ", TextPickKind::Phrase},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PickForLeaf("/home/u/texts/", "leaf", c.parent).kind, c.kind) << c.parent;
}

TEST(TextPick, PhrasePassesItsTextWithTheMarkerPath)
{
    const TextPick pick = PickForLeaf("/home/u/texts/", "\x8b\xd1\x89\xea", "年賀状:頭語");
    EXPECT_EQ(pick.kind, TextPickKind::Phrase);
    EXPECT_EQ(pick.phraseText, "\x8b\xd1\x89\xea");
    // A phrase carries the fixed name intext.ixt in the folder, not the name of its parent.
    EXPECT_EQ(pick.textPath, "/home/u/texts/intext.ixt");
}

TEST(TextPick, FilePreviewPassesTheFileItself)
{
    // The folder has no trailing separator here, unlike in the tests above, and the path still
    // gets exactly one.
    const TextPick pick = PickForLeaf("/home/u/texts", "first 80 bytes", "letter.txt");
    EXPECT_EQ(pick.kind, TextPickKind::File);
    EXPECT_TRUE(pick.phraseText.empty());
    EXPECT_EQ(pick.textPath, "/home/u/texts/letter.txt");
}

TEST(TextPick, JoinAddsOneSeparator)
{
    EXPECT_EQ(JoinFolderPath("/a/b/", "c.txt"), "/a/b/c.txt");
    EXPECT_EQ(JoinFolderPath("/a/b", "c.txt"), "/a/b/c.txt");
    // An empty folder adds no separator, as "/intext.ixt" would point at the root directory.
    EXPECT_EQ(JoinFolderPath("", "intext.ixt"), "intext.ixt");
}

}  // namespace
