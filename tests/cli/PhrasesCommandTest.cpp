// hagiro-cli phrases: the stock phrase tree, one node a line, indented two spaces per level.
#include <gtest/gtest.h>

#include <QStringList>

#include "CliRun.h"
#include "browsers/TextTreeNode.h"

namespace {

// Walks the tree in preorder, a parent before its children, and appends to lines without clearing
// it. A CR LF inside a label becomes a visible backslash and n, so a two-line phrase still takes
// one line and the line count equals the node count.
void CollectLabels(const TextTreeNode& node, int depth, QStringList& lines)
{
    lines << QString(depth * 2, ' ') + QString::fromStdString(node.label).replace("\r\n", "\\n");
    for (const TextTreeNode& child : node.children)
        CollectLabels(child, depth + 1, lines);
}

TEST(PhrasesCommand, PrintsTheBrowsersPhraseTreeWithTheDatesOfTheCardsYear)
{
    // A fixed date keeps the expected lines independent of the day the test runs.
    const CliOutput run = RunCli({"phrases", "--date", "2026-12-15"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Checked first because chopped(1) removes the last character whatever it is; without the cut,
    // split would add an empty line at the end.
    ASSERT_TRUE(run.out.endsWith('\n'));
    const QStringList lines = run.out.chopped(1).split('\n');

    // The node "慣用句", 12 categories, 47 sub-categories, the 439 fixed phrases and 15 dates.
    ASSERT_EQ(lines.size(), 1 + 12 + 47 + 439 + 15);
    // The first four lines go one level deeper each, with 0, 2, 4 and 6 spaces.
    EXPECT_EQ(lines.mid(0, 4), (QStringList{"慣用句", "  年賀状用テキスト", "    年賀状:頭語", "      謹賀新年"}));
    EXPECT_TRUE(lines.contains("  暑中見舞い用テキスト"));
    EXPECT_TRUE(lines.contains("    暑中お見舞い申し上げます"));
    EXPECT_EQ(lines.last(), "      寒月や門なき寺の天高しの頃");
    EXPECT_TRUE(
        lines.contains("      年賀状を頂戴いたしまして恐縮しております．\\nこちらからのご挨拶が遅れ失礼いたしました"));
    EXPECT_FALSE(run.out.contains('\r'));

    // In December the New Year cards are for the coming year, after the fixed dates of 2002.
    const qsizetype newYear = lines.indexOf("    年賀状:日付");
    // indexOf gives -1 for a missing heading, and the slice below would then start at the top of
    // the tree.
    ASSERT_GE(newYear, 0);
    // Five fixed lines, then seven for 2026 + 1 = 2027, which is Reiwa 9 (2027 - 2018).
    EXPECT_EQ(lines.mid(newYear + 1, 12),
              (QStringList{"      平成 １４年 １月 １日", "      ２００２年 １月 １日", "      二千弐年 一月 一日",
                           "      平成 十四年 元旦", "      2002年 1月 1日", "      令和 ９年 １月 １日",
                           "      令和九年 元旦", "      ２０２７年 １月 １日", "      二〇二七年 元旦",
                           "      2027年 1月 1日", "      丁未 元旦", "      未年 元旦"}));
    // The summer dates stay in the card's own year, 2026 or Reiwa 8, even in December.
    const qsizetype summer = lines.indexOf("    平成十四年 晩夏");
    EXPECT_EQ(lines.mid(summer + 1, 3), (QStringList{"    令和八年 盛夏", "    令和八年 晩夏", "    2026年 盛夏"}));
    // indexOf compares whole lines, so the New Year heading ending in the same word is not found
    // here. The slice skips five lines after the heading; its five, the seven for New Year and the
    // three for summer make the 15 dates counted above.
    const qsizetype letter = lines.indexOf("    日付");
    EXPECT_EQ(lines.mid(letter + 6, 5),
              (QStringList{"      令和 ８年 １２月 １５日", "      ２０２６年 １２月 １５日",
                           "      二〇二六年 十二月 十五日", "      令和 八年 十二月 吉日", "      2026年 12月 15日"}));

    // Comparing with the tree built in process covers every remaining line, while the literal
    // lines above catch a mistake that both sides would share.
    QStringList want;
    CollectLabels(BuildPhraseTree(CalendarDate{2026, 12, 15}), 0, want);
    EXPECT_EQ(lines, want);
}

TEST(PhrasesCommand, RefusesADateThatIsNoCalendarDate)
{
    // In turn: 29 February in a common year, month 13, a two-digit year, slashes for hyphens, and
    // a word. The message must quote the date as typed.
    for (const char* date : {"2026-02-29", "2026-13-01", "26-12-15", "2026/12/15", "yesterday"}) {
        const CliOutput run = RunCli({"phrases", "--date", date});
        EXPECT_EQ(run.exitCode, 1) << date;
        EXPECT_TRUE(run.out.isEmpty()) << date;
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(date))) << run.err.toStdString();
    }
}

TEST(PhrasesCommand, RefusesArguments)
{
    const CliOutput run = RunCli({"phrases", "extra"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.contains("hagiro-cli: phrases takes no arguments")) << run.err.toStdString();
}

}  // namespace
