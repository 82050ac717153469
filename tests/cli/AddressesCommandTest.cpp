// hagiro-cli addresses: import, list, export, lookup against a book in a private folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <unistd.h>

#include "CliRun.h"
#include "support/BookFixtures.h"

namespace {

// HAGIRO_TESTDATA_DIR has to be a string literal, since the compiler joins it to the path after
// it. The tests pass this excerpt with --dictionary so that lookup answers come from known lines.
const QString kDictionary = QStringLiteral(HAGIRO_TESTDATA_DIR "/postal/SKK-JISYO.zipcode.excerpt");

// The list without its first column (ids differ from book to book).
QString WithoutIds(const QString& list)
{
    // The split keeps the empty piece after the last newline, so the join puts that newline back:
    // "7\tA\tB\n" becomes "A\tB\n". Tabs after the first column stay.
    QStringList lines = list.split('\n');
    for (QString& line : lines)
        line = line.section('\t', 1);
    return lines.join('\n');
}

// A failed ASSERT here ends only this helper, not the test that called it. The file is closed when
// the helper returns, so its bytes are on disk before the next command runs.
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
    // The quoted memo holds a line break, so the file's lines are: 1 the header, 2 and 3 渡辺, 4 青木,
    // 5 the row of bare commas. Counted as records, that last row would be the fourth.
    WriteText(csv, "姓,名,セイ,メイ,郵便番号,住所1,メモ\r\n"
                   "渡辺,花子,ワタナベ,ハナコ,100-0001,東京都千代田区千代田1,\"二行の\r\nメモ\"\r\n"
                   "青木,一郎,アオキ,イチロウ,4980000,愛知県弥富市,\r\n"
                   ",,,,,,\r\n");

    CliOutput run = RunCli({"addresses", "import", csv, "--book", book});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The row of commas has no content and counts as passed over, not as a contact or a duplicate.
    EXPECT_EQ(run.out, "2 件を読み込みました（重複 0 件、読み飛ばし 1 件）\n");
    EXPECT_TRUE(run.err.contains("新しい住所録を作りました: " + book)) << "only import makes a book, and says so";
    EXPECT_TRUE(run.err.contains("in.csv の 5 行目"))
        << "the line of the file, after a two-line field" << run.err.toStdString();

    // Both contacts are in the book by now, so they count as duplicates, while the empty row is
    // still counted apart from them.
    run = RunCli({"addresses", "import", csv, "--book", book, "--duplicates", "skip"});
    EXPECT_EQ(run.out, "0 件を読み込みました（重複 2 件、読み飛ばし 1 件）\n");

    const CliOutput list = RunCli({"addresses", "list", "--book", book});
    ASSERT_EQ(list.exitCode, 0);
    // Dropping empty parts removes the piece after the final newline, so the size is the number of
    // contacts.
    const QStringList lines = list.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    // The checks start at a tab to leave the id out. 青木 (アオキ) comes before 渡辺 (ワタナベ) although it
    // was imported second.
    EXPECT_TRUE(lines[0].endsWith("\t青木 一郎\tアオキ イチロウ\t4980000\t愛知県弥富市")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains("\t渡辺 花子\t")) << "gojūon order";

    // ContactXML by its extension, and by --format under any name (read back by its content).
    for (const QStringList& export_ : {QStringList{"out.vcf"}, QStringList{"out.csv"}, QStringList{"out.xml"},
                                       QStringList{"out.dat", "--format", "contactxml"}}) {
        // The first entry is the file name and mid(1) gives the remaining options, which is an
        // empty list for the first three formats.
        const QString name = export_[0];
        const QString exported = folder.filePath(name);
        ASSERT_EQ(RunCli(QStringList{"addresses", "export", exported, "--book", book} + export_.mid(1)).exitCode, 0);
        // Each format is read into a new book of its own, so nothing left by an earlier round can
        // make the comparison pass.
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
    // No book exists yet at this path. The lookup succeeds all the same, and the path tells it
    // which folder the postal index goes in.
    CliOutput run = RunCli({"addresses", "lookup", "100-0001", "--book", book, "--dictionary", kDictionary});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, "東京都千代田区千代田\n");
    EXPECT_TRUE(QFile::exists(folder.filePath("postal.sqlite3"))) << "indexed beside the book";

    // One postal code can stand for several places, and each is printed on its own line. The code
    // is taken with or without its hyphen.
    run = RunCli({"addresses", "lookup", "4980000", "--book", book, "--dictionary", kDictionary});
    EXPECT_EQ(run.out, "愛知県弥富市\n三重県桑名郡木曽岬町\n");

    struct Case {
        QStringList arguments;
        QString message;
    };
    WriteText(folder.filePath("one.csv"), "姓,名\r\n青木,一郎\r\n");
    WriteText(folder.filePath("damaged.xml"),
              "<?xml version=\"1.0\"?>\n<ContactXML>\n<ContactXMLItem>\n</ContactXML>\n");
    // This makes the book, so that the cases below fail for their own reason and not because there
    // is no book.
    ASSERT_EQ(RunCli({"addresses", "import", folder.filePath("one.csv"), "--book", book}).exitCode, 0);
    // Each message is only a fragment, because the full text may also hold a path in the temporary
    // folder.
    const Case cases[] = {
        {{"lookup", "9999999"}, "郵便番号 9999999 は見つかりません。"},
        {{"import", folder.filePath("missing.csv")}, "を開けません。"},
        {{"export", folder.filePath("no/such/folder/out.csv")}, "に書き込めません。"},
        {{"list", "extra"}, "usage:"},
        {{"import", "x.csv", "--duplicates", "sometimes"}, "--duplicates"},
        {{"export", "x.xml", "--format", "pdf"}, "--format takes csv, csv-cp932, vcard or contactxml"},
        {{"import", folder.filePath("damaged.xml")},
         "damaged.xml の 4 行目: XML として壊れているため読み込めません（mismatched tag）。"},
    };
    for (const Case& test : cases) {
        run = RunCli(QStringList{"addresses"} + test.arguments +
                     QStringList{"--book", book, "--dictionary", kDictionary});
        EXPECT_EQ(run.exitCode, 1) << test.arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(test.message)) << run.err.toStdString();
    }
}

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A book of count contacts made by an import.
void MakeBook(const QString& folder, const QString& book, int count)
{
    // arg replaces every %1 at once, so row 7 has 山田7, 千代田7 and 欄7. The names differ from row to
    // row, which keeps the rows from being duplicates of each other.
    QByteArray csv = "姓,名,郵便番号,住所1,メモ\r\n";
    for (int i = 0; i < count; ++i)
        csv += QStringLiteral("山田%1,太郎,1000001,東京都千代田区千代田%1,なかなか長いメモの欄%1\r\n").arg(i).toUtf8();
    const QString file = QDir(folder).filePath("book.csv");
    // Opening for writing empties the file first, so a second call with the same folder replaces
    // the earlier rows.
    WriteText(file, csv);
    const CliOutput run = RunCli({"addresses", "import", file, "--book", book});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
}

TEST(AddressesCommand, OnlyImportMakesABook)
{
    QTemporaryDir folder;
    // The parent folder is missing as well, so the test can also see that no folder gets made.
    const QString typo = folder.filePath("typo/nonexistent.sqlite3");
    const QString empty = folder.filePath("empty.sqlite3");
    // SQLite itself opens a file of no bytes as a new, empty database, so refusing one takes a
    // check of its own.
    WriteText(empty, "");
    const QString out = folder.filePath("out.csv");
    for (const QString& book : {typo, empty}) {
        // Six runs in all, three commands on two books. Import is left out, being the command that
        // may make a book.
        const QList<QStringList> commands = {{"addresses", "list", "--book", book},
                                             {"addresses", "export", out, "--book", book},
                                             {"address-pdf", folder.filePath("out.pdf"), "--book", book}};
        for (const QStringList& command : commands) {
            const CliOutput run = RunCli(command);
            EXPECT_EQ(run.exitCode, 1) << command.join(' ').toStdString();
            EXPECT_TRUE(run.err.contains(book == typo ? "はありません" : "空のファイル")) << run.err.toStdString();
        }
    }
    EXPECT_FALSE(QFile::exists(folder.filePath("typo"))) << "no folder, no book";
    EXPECT_EQ(QFileInfo(empty).size(), 0) << "an empty file is not made a database";
    EXPECT_FALSE(QFile::exists(out));
    EXPECT_FALSE(QFile::exists(folder.filePath("out.pdf")));
}

TEST(AddressesCommand, ImportIntoADamagedBookRefusesAndLeavesItByteForByte)
{
    QTemporaryDir folder;
    const QString book = folder.filePath("book.sqlite3");
    MakeBook(folder.path(), book, 600);
    // Today's backup is made before the first write of a day: this one holds the 600.
    MakeBook(folder.path(), book, 1);
    ASSERT_TRUE(DamageMiddlePage(book.toStdString()));
    // Taken after the damage and before the import, so the last comparison shows what the import
    // did to the file.
    const QByteArray damaged = FileBytes(book);

    // 佐藤 is not in the book, so this import would have something to write if it went ahead.
    WriteText(folder.filePath("more.csv"), "姓,名\r\n佐藤,花子\r\n");
    const CliOutput run = RunCli({"addresses", "import", folder.filePath("more.csv"), "--book", book});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("住所録が壊れています: " + book)) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("最新のバックアップ: " + folder.filePath("backups/book-"))) << run.err.toStdString();
    EXPECT_EQ(FileBytes(book), damaged);
}

// Runs hagiro-cli as an ordinary user (nobody) when the tests run as root, for whom permission
// bits do not count.
CliOutput RunCliAsUser(const QStringList& arguments)
{
    if (geteuid() != 0)
        return RunCli(arguments);
    // setpriv changes user and group and drops the extra groups, which could otherwise still grant
    // access, and then starts the command in its place.
    return RunProgram("setpriv",
                      QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", HAGIRO_CLI_PATH} + arguments);
}

TEST(AddressesCommand, ReadOnlyBookIsListedAndExported)
{
    QTemporaryDir folder;
    // The book gets a folder of its own, because MakeBook leaves book.csv in the outer one and the
    // listing at the end must show the book alone.
    const QString shelf = folder.filePath("shelf");
    ASSERT_TRUE(QDir().mkpath(shelf));
    const QString book = shelf + "/book.sqlite3";
    MakeBook(folder.path(), book, 3);
    // Any backups from making the book are removed, so that the final listing shows only what the
    // commands below leave.
    QDir(shelf + "/backups").removeRecursively();
    const QString outbox = folder.filePath("outbox");
    ASSERT_TRUE(QDir().mkpath(outbox));
    // QTemporaryDir makes a folder that only its owner can enter. Others need the execute bit to
    // pass through it to shelf and outbox.
    QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                             QFileDevice::ExeGroup | QFileDevice::ExeOther);
    // Without write permission on the folder, SQLite can make no journal or other file beside the
    // book.
    QFile::setPermissions(shelf, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                     QFileDevice::ExeOther);
    QFile::setPermissions(book, QFileDevice::ReadOwner | QFileDevice::ReadOther);
    // Sets every read, write and execute bit, so that the other user can create the export here.
    QFile::setPermissions(outbox, QFileDevice::Permissions(0x7777));
    const QByteArray before = FileBytes(book);

    const CliOutput list = RunCliAsUser({"addresses", "list", "--book", book});
    EXPECT_EQ(list.exitCode, 0) << list.err.toStdString();
    EXPECT_EQ(list.out.count('\n'), 3);
    const CliOutput exported = RunCliAsUser({"addresses", "export", outbox + "/out.vcf", "--book", book});
    EXPECT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    EXPECT_EQ(FileBytes(outbox + "/out.vcf").count("BEGIN:VCARD"), 3);
    // The file just exported is readable, so the refusal comes from the book and not from the
    // input.
    const CliOutput import = RunCliAsUser({"addresses", "import", outbox + "/out.vcf", "--book", book});
    EXPECT_EQ(import.exitCode, 1);
    EXPECT_TRUE(import.err.contains("読み取り専用")) << import.err.toStdString();

    EXPECT_EQ(FileBytes(book), before);
    EXPECT_EQ(QDir(shelf).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"book.sqlite3"})
        << "nothing made beside it";
    // Deleting a file needs write permission on its folder, so this lets QTemporaryDir remove the
    // book at the end.
    QFile::setPermissions(shelf, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Received cards marked from a script, by name, reading or postal code, and the reply list.
TEST(AddressesCommand, MarkReceivedAndReplies)
{
    QTemporaryDir folder;
    const QString book = folder.filePath("book.sqlite3");
    const QString csv = folder.filePath("in.csv");
    // Two contacts share the name 渡辺, which makes it ambiguous further down, while 青木 fits one
    // contact only.
    WriteText(csv, "姓,名,セイ,メイ,郵便番号,住所1\r\n"
                   "渡辺,花子,ワタナベ,ハナコ,1000001,東京都千代田区千代田1\r\n"
                   "渡辺,一郎,ワタナベ,イチロウ,4980000,愛知県弥富市\r\n"
                   "青木,陽子,アオキ,ヨウコ,0600000,北海道札幌市\r\n");
    ASSERT_EQ(RunCli({"addresses", "import", csv, "--book", book}).exitCode, 0);

    // はなこ in hiragana has to find the reading ハナコ, and 498-0000 the code stored as 4980000, which
    // belongs to 渡辺 一郎.
    for (const char* who : {"はなこ", "498-0000"}) {
        const CliOutput run =
            RunCli({"addresses", "mark-received", who, "--year", "2027", "--kind", "年賀状", "--book", book});
        EXPECT_EQ(run.exitCode, 0) << who << run.err.toStdString();
    }
    const CliOutput kanchu =
        RunCli({"addresses", "mark-received", "青木", "--year", "2027", "--kind", "寒中見舞い", "--book", book});
    EXPECT_EQ(kanchu.exitCode, 0);
    EXPECT_TRUE(kanchu.out.endsWith("\t青木 陽子\n")) << kanchu.out.toStdString();

    CliOutput replies = RunCli({"addresses", "replies", "--year", "2027", "--book", book});
    ASSERT_EQ(replies.exitCode, 0) << replies.err.toStdString();
    // The order follows the readings, not the order of marking, and both kinds of card are listed.
    EXPECT_EQ(WithoutIds(replies.out), "青木 陽子\tアオキ ヨウコ\t0600000\t北海道札幌市\n"
                                       "渡辺 一郎\tワタナベ イチロウ\t4980000\t愛知県弥富市\n"
                                       "渡辺 花子\tワタナベ ハナコ\t1000001\t東京都千代田区千代田1\n");
    EXPECT_TRUE(RunCli({"addresses", "replies", "--year", "2026", "--book", book}).out.isEmpty());

    // In turn: a name that fits two contacts, a name that fits none, a kind that is not known, and
    // a year that is not a number.
    struct Refused {
        QStringList arguments;
        const char* error;
    } const refused[] = {
        {{"mark-received", "渡辺"}, "に当たる連絡先が 2 件あります"},
        {{"mark-received", "佐藤"}, "に当たる連絡先がありません"},
        {{"mark-received", "青木", "--kind", "年始"}, "--kind takes"},
        {{"mark-received", "青木", "--year", "20x7"}, "--year takes"},
    };
    for (const Refused& test : refused) {
        const CliOutput run = RunCli(QStringList{"addresses"} + test.arguments + QStringList{"--book", book});
        EXPECT_EQ(run.exitCode, 1) << test.error;
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(test.error))) << run.err.toStdString();
    }
}

}  // namespace
