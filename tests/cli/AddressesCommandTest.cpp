// hagiro-cli addresses: import, list, export, lookup against a book in a private folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "CliRun.h"

namespace {

const QString kDictionary = QStringLiteral(HAGIRO_TESTDATA_DIR "/postal/SKK-JISYO.zipcode.excerpt");

// The list without its first column (ids differ from book to book).
QString WithoutIds(const QString& list)
{
    QStringList lines = list.split('\n');
    for (QString& line : lines)
        line = line.section('\t', 1);
    return lines.join('\n');
}

void WriteText(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(AddressesCommand, ImportListExportAndImportAgain)
{
    QTemporaryDir folder;
    const QString book = folder.filePath("book.sqlite3");
    const QString csv = folder.filePath("in.csv");
    WriteText(csv, "姓,名,セイ,メイ,郵便番号,住所1,メモ\r\n"
                   "渡辺,花子,ワタナベ,ハナコ,100-0001,東京都千代田区千代田1,\"二行の\r\nメモ\"\r\n"
                   "青木,一郎,アオキ,イチロウ,4980000,愛知県弥富市,\r\n"
                   ",,,,,,\r\n");

    CliOutput run = RunCli({"addresses", "import", csv, "--book", book});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "追加 2 件、統合 0 件、重複のため読み飛ばし 0 件\n");
    EXPECT_TRUE(run.err.contains("in.csv の 5 行目")) << "the line of the file, after a two-line field" << run.err.toStdString();

    run = RunCli({"addresses", "import", csv, "--book", book, "--duplicates", "skip"});
    EXPECT_EQ(run.out, "追加 0 件、統合 0 件、重複のため読み飛ばし 2 件\n");

    const CliOutput list = RunCli({"addresses", "list", "--book", book});
    ASSERT_EQ(list.exitCode, 0);
    const QStringList lines = list.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].endsWith("\t青木 一郎\tアオキ イチロウ\t4980000\t愛知県弥富市")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains("\t渡辺 花子\t")) << "gojūon order";

    for (const QString name : {"out.vcf", "out.csv"}) {
        const QString exported = folder.filePath(name);
        ASSERT_EQ(RunCli({"addresses", "export", exported, "--book", book}).exitCode, 0);
        const QString other = folder.filePath(name + ".sqlite3");
        ASSERT_EQ(RunCli({"addresses", "import", exported, "--book", other}).exitCode, 0);
        EXPECT_EQ(WithoutIds(RunCli({"addresses", "list", "--book", other}).out), WithoutIds(list.out))
            << name.toStdString();
    }
}

TEST(AddressesCommand, LookupAndFailures)
{
    QTemporaryDir folder;
    const QString book = folder.filePath("book.sqlite3");
    CliOutput run = RunCli({"addresses", "lookup", "100-0001", "--book", book, "--dictionary", kDictionary});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "東京都千代田区千代田\n");
    EXPECT_TRUE(QFile::exists(folder.filePath("postal.sqlite3"))) << "indexed beside the book";

    run = RunCli({"addresses", "lookup", "4980000", "--book", book, "--dictionary", kDictionary});
    EXPECT_EQ(run.out, "愛知県弥富市\n三重県桑名郡木曽岬町\n");

    struct Case {
        QStringList arguments;
        QString message;
    };
    const Case cases[] = {
        {{"lookup", "9999999"}, "郵便番号 9999999 は見つかりません。"},
        {{"import", folder.filePath("missing.csv")}, "を開けません。"},
        {{"export", folder.filePath("no/such/folder/out.csv")}, "に書き込めません。"},
        {{"list", "extra"}, "usage:"},
        {{"import", "x.csv", "--duplicates", "sometimes"}, "--duplicates"},
    };
    for (const Case& test : cases) {
        run = RunCli(QStringList{"addresses"} + test.arguments + QStringList{"--book", book, "--dictionary", kDictionary});
        EXPECT_EQ(run.exitCode, 1) << test.arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(test.message)) << run.err.toStdString();
    }
}

}  // namespace
