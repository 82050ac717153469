// hagiro-cli phrases: the stock phrase tree, one node a line, indented two spaces per level.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>

#include "browsers/TextTreeNode.h"

namespace {

struct CliOutput {
    int exitCode = -1;
    QString out;
    QString err;
};

CliOutput RunCli(const QStringList& arguments)
{
    QProcess process;
    process.start(HAGIRO_CLI_PATH, arguments);
    CliOutput result;
    if (!process.waitForFinished(60000))
        return result;
    result.exitCode = process.exitCode();
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

void CollectLabels(const TextTreeNode& node, int depth, QStringList& lines)
{
    lines << QString(depth * 2, ' ') + QString::fromStdString(node.label).replace("\r\n", "\\n");
    for (const TextTreeNode& child : node.children)
        CollectLabels(child, depth + 1, lines);
}

TEST(PhrasesCommand, PrintsTheBrowsersPhraseTree)
{
    const CliOutput run = RunCli({"phrases"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    ASSERT_TRUE(run.out.endsWith('\n'));
    const QStringList lines = run.out.chopped(1).split('\n');

    // The node "慣用句", 12 categories, 47 sub-categories and 439 phrases.
    ASSERT_EQ(lines.size(), 1 + 12 + 47 + 439);
    EXPECT_EQ(lines.mid(0, 4), (QStringList{"慣用句", "  年賀状用テキスト", "    年賀状:頭語", "      謹賀新年"}));
    EXPECT_TRUE(lines.contains("  暑中見舞い用テキスト"));
    EXPECT_TRUE(lines.contains("    暑中お見舞い申し上げます"));
    EXPECT_EQ(lines.last(), "      寒月や門なき寺の天高しの頃");
    EXPECT_TRUE(lines.contains("      年賀状を頂戴いたしまして恐縮しております．\\nこちらからのご挨拶が遅れ失礼いたしました"));
    EXPECT_FALSE(run.out.contains('\r'));

    QStringList want;
    CollectLabels(BuildPhraseTree(), 0, want);
    EXPECT_EQ(lines, want);
}

TEST(PhrasesCommand, RefusesArguments)
{
    const CliOutput run = RunCli({"phrases", "extra"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_TRUE(run.err.contains("hagiro-cli: phrases takes no arguments")) << run.err.toStdString();
}

}  // namespace
