// address-pdf: a run from a book on disk into a PDF of はがき pages, the skipped contacts listed,
// and the book of hard contacts checked from the PDF it writes (what pdftotext finds where, and
// which fonts pdffonts lists).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

#include "address/AddressStore.h"
#include "address/AddressText.h"
#include "address/CardYear.h"
#include "address/HardContacts.h"
#include "addressui/RunBook.h"
#include "model/CHagiroDoc.h"
#include "support/PdfWords.h"

namespace {

using namespace pdf_words;

// The -1 stands until a run has filled in the real exit code, so an unfilled result can't pass for
// success.
struct CliRun {
    int status = -1;
    QString out;
    QString err;
};

// Runs the real command line program as a separate process. The test's folder doubles as its
// configuration folder, so a test that wants a profile writes it to hagiro/HAGIRO.INI there before
// calling.
CliRun RunCli(const QTemporaryDir& folder, const QString& command, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.path());  // no profile of the user's
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(HAGIRO_CLI_PATH), QStringList{command} + arguments);
    // Up to a minute, longer than Qt's default of 30 seconds, since a run may typeset a whole
    // book.
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

CliRun AddressPdf(const QTemporaryDir& folder, const QStringList& arguments)
{
    return RunCli(folder, QStringLiteral("address-pdf"), arguments);
}

// Needs pdfinfo on the path. If it can't start, the result is an empty string and the callers'
// checks for page counts and sizes fail.
QString PdfInfo(const QString& pdf)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    info.waitForFinished();
    return QString::fromUtf8(info.readAllStandardOutput());
}

TEST(AddressPdfCommand, PrintsTheRunOnHagakiPagesAndListsTheSkipped)
{
    QTemporaryDir folder;
    const QString book = folder.filePath(QStringLiteral("book.sqlite3"));
    // Ten contacts, of whom number 3 is in mourning and number 5 has no address. That leaves 10 -
    // 2 = 8 cards for the runs below.
    ASSERT_TRUE(run_book::WriteRunBook(book.toStdString(), 10, 2026, {3}, {5}));
    const QString pdf = folder.filePath(QStringLiteral("run.pdf"));

    CliRun run =
        AddressPdf(folder, {pdf, QStringLiteral("--book"), book, QStringLiteral("--year"), QStringLiteral("2026"),
                            QStringLiteral("--skip-mourning"), QStringLiteral("--group"), QStringLiteral("友人")});
    // Skipped contacts alone don't change the exit code; they are reported on standard output.
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    // Compared as a whole, so the order, the tabs and the absence of further lines all count. Each
    // line holds the mark, the name and the reason.
    EXPECT_EQ(run.out, QStringLiteral("除外\t宛名 太郎3\t喪中\n除外\t宛名 太郎5\t住所がありません\n"));
    const QString info = PdfInfo(pdf);
    EXPECT_TRUE(info.contains(QStringLiteral("Pages:           8"))) << info.toStdString();
    // Exactly 100 x 148 mm (Qt alone writes whole points, 284 x 419).
    EXPECT_TRUE(info.contains(QStringLiteral("283.465 x 419.528 pts"))) << info.toStdString();

    // Mourning is skipped by default; --include-mourning gives her a card, and so does a
    // 寒中見舞い, which goes to a household in mourning. Another group has nobody.
    run = AddressPdf(folder, {pdf, QStringLiteral("--book"), book, QStringLiteral("--year"), QStringLiteral("2026")});
    ASSERT_EQ(run.status, 0);
    EXPECT_TRUE(PdfInfo(pdf).contains(QStringLiteral("Pages:           8")));
    // Each variant brings back the contact in mourning, 8 + 1 = 9 pages, while number 5 still has
    // no address to print. The last two are the Japanese and the romanised word for the same kind.
    for (const QStringList& more : {QStringList{QStringLiteral("--include-mourning")},
                                    QStringList{QStringLiteral("--kind"), QStringLiteral("寒中見舞い")},
                                    QStringList{QStringLiteral("--kind"), QStringLiteral("kanchu-mimai")}}) {
        run = AddressPdf(
            folder,
            QStringList{pdf, QStringLiteral("--book"), book, QStringLiteral("--year"), QStringLiteral("2026")} + more);
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_TRUE(PdfInfo(pdf).contains(QStringLiteral("Pages:           9"))) << more.join(' ').toStdString();
    }
    run = AddressPdf(folder, {pdf, QStringLiteral("--book"), book, QStringLiteral("--group"), QStringLiteral("仕事")});
    // A selection that leaves nobody is an error, not an empty PDF reported as success.
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("印刷する宛名がありません")));

    // One fault per row: a word outside the accepted ones, half of a pair, nan in either place of
    // a pair, numbers far beyond a year or a 32-bit position, an option without its value, and no
    // PDF name at all. nan deserves its rows because number parsers commonly accept it, and
    // comparisons with it are false, so a range check can let it through.
    for (const QStringList& wrong : {QStringList{pdf, QStringLiteral("--digits"), QStringLiteral("roman")},
                                     QStringList{pdf, QStringLiteral("--nudge"), QStringLiteral("1")},
                                     QStringList{pdf, QStringLiteral("--nudge"), QStringLiteral("nan,0")},
                                     QStringList{pdf, QStringLiteral("--offset"), QStringLiteral("1,nan")},
                                     QStringList{pdf, QStringLiteral("--year"), QStringLiteral("1e300")},
                                     QStringList{pdf, QStringLiteral("--from"), QStringLiteral("99999999999")},
                                     QStringList{pdf, QStringLiteral("--year")}, QStringList{}}) {
        // The book comes last, so in the row that ends with --year the next word is --book, which
        // must not be taken for the year.
        run = AddressPdf(folder, wrong + QStringList{QStringLiteral("--book"), book});
        EXPECT_EQ(run.status, 1) << wrong.join(QLatin1Char(' ')).toStdString();
        EXPECT_FALSE(run.err.isEmpty());
    }
    // An unknown option is named as unknown, even when a value follows it; a bad word lists the
    // accepted ones.
    run = AddressPdf(folder, {pdf, QStringLiteral("--colour"), QStringLiteral("red"), QStringLiteral("--book"), book});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("知らないオプションです: --colour"))) << run.err.toStdString();
    // Here another option follows the unknown one instead of a value, and the message must still
    // name --verbose.
    run = AddressPdf(folder, {pdf, QStringLiteral("--verbose"), QStringLiteral("--book"), book});
    EXPECT_TRUE(run.err.contains(QStringLiteral("知らないオプションです: --verbose"))) << run.err.toStdString();
    run = AddressPdf(folder, {pdf, QStringLiteral("--card"), QStringLiteral("square"), QStringLiteral("--book"), book});
    EXPECT_TRUE(run.err.contains(QStringLiteral("ordinary, new-year, private, reply-out, reply-back, reply")))
        << run.err.toStdString();
    run = AddressPdf(folder,
                     {pdf, QStringLiteral("--kind"), QStringLiteral("クリスマス"), QStringLiteral("--book"), book});
    EXPECT_TRUE(run.err.contains(QStringLiteral("年賀状"))) << run.err.toStdString();
}

// The page's vertical columns below the postal boxes, right to left, each top to bottom: words
// (one character each in vertical text) whose centres lie within half a character of the
// column's first.
std::vector<std::vector<PdfWord>> ColumnsOf(std::vector<PdfWord> words)
{
    // QString counts UTF-16 units, so the limit of 2 keeps a rare kanji stored as a surrogate
    // pair. Longer words and anything starting within the top 22 mm, where the postal boxes are,
    // are left out.
    std::erase_if(words, [](const PdfWord& word) { return word.text.size() > 2 || word.boxMm.top() <= 22; });
    // Largest x first, because vertical Japanese text is read from the right.
    std::sort(words.begin(), words.end(),
              [](const PdfWord& a, const PdfWord& b) { return a.boxMm.center().x() > b.boxMm.center().x(); });
    std::vector<std::vector<PdfWord>> columns;
    for (const PdfWord& word : words) {
        // Measured against the column's first word rather than the latest, so small shifts can't
        // add up and pull two columns together. With a first word 4 mm wide centred at 80, a word
        // centred at 78 still joins and one at 77.9 opens a new column.
        if (columns.empty() || std::abs(columns.back().front().boxMm.center().x() - word.boxMm.center().x()) >
                                   columns.back().front().boxMm.width() / 2)
            columns.emplace_back();
        columns.back().push_back(word);
    }
    // Sorting downwards has to wait until the columns are formed, since the grouping relies on the
    // order by x and on the first word of each column. Afterwards front is the top word and back
    // the bottom one.
    for (std::vector<PdfWord>& column : columns) {
        std::sort(column.begin(), column.end(),
                  [](const PdfWord& a, const PdfWord& b) { return a.boxMm.top() < b.boxMm.top(); });
    }
    return columns;
}

// Goes through UCS-4 so that a surrogate pair gives one character. Empty text gives 0.
char32_t First(const QString& text)
{
    return text.toUcs4().value(0);
}

bool IsKatakana(const QString& text)
{
    return !text.isEmpty() && ClassOf(First(text)) == CharClass::Katakana;
}

// A Latin word, or a number and its letter (12F, 5B), broken across two columns.
bool SplitsALatinWord(const QString& before, const QString& after)
{
    // Only a Latin letter at the top of the next column can make a split; a digit there doesn't
    // count.
    if (before.isEmpty() || after.isEmpty() || ClassOf(First(after)) != CharClass::Latin)
        return false;
    // The kanji numerals are included because numbers may be set as kanji in vertical text: 二 at
    // the foot of one column and F at the head of the next is a split 12F.
    const char32_t last = before.toUcs4().back();
    const CharClass cls = ClassOf(last);
    return cls == CharClass::Latin || cls == CharClass::Digit ||
           std::u32string_view(U"〇一二三四五六七八九十").find(last) != std::u32string_view::npos;
}

TEST(AddressPdfCommand, TheBookOfHardContactsPrintsAsATypesetterWants)
{
    QTemporaryDir folder;
    // The same year goes into the book and, by default, into the run, so the mourning entry
    // applies whenever the test is run.
    const int year = CurrentCardYear();
    const std::vector<Contact> book = hard_contacts::Book(year);
    const QString bookPath = folder.filePath(QStringLiteral("book.sqlite3"));
    {
        // The block closes the store before the command opens the same file.
        StoreStatus status;
        std::unique_ptr<AddressStore> store =
            AddressStore::Open(bookPath.toStdString(), BookAccess::CreateIfMissing, status);
        ASSERT_TRUE(store) << status.detail;
        ImportCounts counts;
        std::vector<Contact> contacts = book;
        // KeepBoth stops similar contacts from being merged, so the page counts below can be
        // worked out from book.size().
        ASSERT_TRUE(store->Import(contacts, DuplicatePolicy::KeepBoth, counts).Ok());
    }
    const QString pdf = folder.filePath(QStringLiteral("hard.pdf"));
    // No options but the book: this coming New Year's 年賀状, mourning left out.
    const CliRun run = AddressPdf(folder, {pdf, QStringLiteral("--book"), bookPath});
    // Fatal, because the PDF checked below must be complete. 3 means that it was written but some
    // cards drew warnings.
    ASSERT_EQ(run.status, 3) << "every card printed, some with warnings: " << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("除外\t喪中 静子\t喪中"))) << run.out.toStdString();
    // Warnings go to standard error and exclusions to standard output, so the two are looked for
    // in different places.
    for (const QString& warned : {QStringLiteral("注意\t山本 京子\t御中"), QStringLiteral("注意\t番号 無子\t郵便番号"),
                                  QStringLiteral("注意\t桁違 多子\t郵便番号が7桁ではありません: 123-45678"),
                                  QStringLiteral("注意\tSmith John\t海外")}) {
        EXPECT_TRUE(run.err.contains(warned)) << warned.toStdString() << " in " << run.err.toStdString();
    }
    // Any line without the mark fails, which catches messages that Qt or another library writes to
    // standard error.
    for (const QString& line : run.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        EXPECT_TRUE(line.startsWith(QStringLiteral("注意\t"))) << "not the tool's: " << line.toStdString();

    const std::vector<std::vector<PdfWord>> pages = WordsByPage(pdf);
    // One page per contact, less the one in mourning.
    ASSERT_EQ(pages.size(), book.size() - 1);
    int foreign = 0;
    for (size_t p = 0; p < pages.size(); ++p) {
        const std::vector<PdfWord>& words = pages[p];
        // A foreign card is recognised by its country's name. Its text follows other rules, so it
        // gets its own checks and then skips the column checks.
        const auto country = std::find_if(words.begin(), words.end(), [](const PdfWord& w) {
            return w.text == QStringLiteral("USA") || w.text == QStringLiteral("FRANCE") ||
                   w.text == QStringLiteral("PORTUGAL");
        });
        if (country != words.end()) {
            ++foreign;
            for (const PdfWord& word : words) {
                // Positions grow downwards, so no word may start lower than the country; 0.1 mm
                // allows for rounding.
                EXPECT_LE(word.boxMm.top(), country->boxMm.top() + 0.1) << "the country is the last line";
                // The corner above 20 mm and right of 44 mm holds the postal code boxes, which
                // take Japanese codes and must stay empty here.
                EXPECT_FALSE(word.boxMm.top() < 20 && word.boxMm.left() > 44) << "no box is filled";
            }
            continue;
        }
        // Only domestic cards get here. ColumnsOf opens a column just to put a word into it, so
        // front and back are valid for each one.
        const std::vector<std::vector<PdfWord>> columns = ColumnsOf(words);
        for (size_t c = 0; c < columns.size(); ++c) {
            EXPECT_FALSE(MayNotStartLine(First(columns[c].front().text)))
                << "page " << p + 1 << ": a column starts with " << columns[c].front().text.toStdString();
            // Column c - 1 is the neighbour on the right, read just before this one, so its last
            // word and this one's first are consecutive text.
            if (c > 0) {
                EXPECT_FALSE(IsKatakana(columns[c - 1].back().text) && IsKatakana(columns[c].front().text))
                    << "page " << p + 1 << ": a katakana word split at " << columns[c].front().text.toStdString();
                EXPECT_FALSE(SplitsALatinWord(columns[c - 1].back().text, columns[c].front().text))
                    << "page " << p + 1 << ": a Latin word split at " << columns[c].front().text.toStdString();
            }
        }
        // The honorific (or the name's last character) ends at or below every address column to
        // its right, and the name's characters are the largest on the card.
        const auto extent = [](const PdfWord& w) { return std::max(w.boxMm.width(), w.boxMm.height()); };
        // 中 is the end of 御中, but it can also occur in an address. Taking the largest of the
        // candidates picks the honorific, which is set bigger than address text.
        auto honorific = words.end();
        for (auto w = words.begin(); w != words.end(); ++w) {
            const bool candidate = w->text == QStringLiteral("様") || w->text == QStringLiteral("中");
            if (candidate && (honorific == words.end() || extent(*w) > extent(*honorific)))
                honorific = w;
        }
        // Fatal, because the iterator is dereferenced below.
        ASSERT_NE(honorific, words.end()) << "page " << p + 1;
        for (const PdfWord& word : words) {
            // Compares only words wholly to the right of the honorific and below the boxes. A
            // larger bottom is lower on the page; the 0.3 mm covers small differences between
            // glyph boxes.
            if (word.boxMm.left() > honorific->boxMm.right() && word.boxMm.top() > 22) {
                EXPECT_GE(honorific->boxMm.bottom(), word.boxMm.bottom() - 0.3)
                    << "page " << p + 1 << ": 様 ends above " << word.text.toStdString();
            }
            // Words with the honorific's own text are passed over. Sizes are compared by the
            // longer side of each box, with 0.05 mm to spare.
            if (word.text != honorific->text && word.boxMm.top() > 22) {
                EXPECT_LE(extent(word), extent(*honorific) + 0.05)
                    << "page " << p + 1 << ": " << word.text.toStdString() << " is larger than the name";
            }
        }
    }
    // Guards the branch above: if a country's name were not found, its page would be judged as a
    // domestic card.
    EXPECT_EQ(foreign, 3);

    // One Mincho for every kanji; the rare ones from IPAmj明朝 alone.
    const QString fonts = OutputOf(QStringLiteral("pdffonts"), {pdf});
    QStringList families;
    // pdffonts prints two heading lines, which mid(2) drops. The name is the first column, and an
    // embedded subset carries a tag before a plus sign: ABCDEF+IPAMincho becomes IPAMincho.
    for (const QString& line : fonts.split(QLatin1Char('\n')).mid(2))
        if (!line.trimmed().isEmpty())
            families << line.section(QLatin1Char(' '), 0, 0).section(QLatin1Char('+'), -1);
    // A face may be embedded as several subsets and listed in any order, so duplicates go and the
    // rest is sorted before the comparison.
    families.removeDuplicates();
    families.sort();
    EXPECT_EQ(families, (QStringList{QStringLiteral("IPAMincho"), QStringLiteral("IPAmjMincho")}))
        << fonts.toStdString();

    // 寒中見舞い goes to the household in mourning too.
    const CliRun kanchu =
        AddressPdf(folder, {pdf, QStringLiteral("--book"), bookPath, QStringLiteral("--kind"),
                            QStringLiteral("寒中見舞い"), QStringLiteral("--year"), QString::number(year)});
    // The same warnings as before, hence 3 again, but now with a page for each contact in the
    // book.
    EXPECT_EQ(kanchu.status, 3);
    EXPECT_FALSE(kanchu.out.contains(QStringLiteral("喪中")));
    EXPECT_EQ(WordsByPage(pdf).size(), book.size());
}

TEST(AddressPdfCommand, AnUnfoldedReplyCardTakesBothFacesOfItsSheet)
{
    QTemporaryDir folder;
    const QString book = folder.filePath(QStringLiteral("book.sqlite3"));
    // Two contacts, neither in mourning nor without an address, so two sheets with two faces each
    // make the 4 pages expected below.
    ASSERT_TRUE(run_book::WriteRunBook(book.toStdString(), 2, 2026, {}, {}));
    // The sender the 返信 half is addressed to.
    QDir(folder.path()).mkpath(QStringLiteral("hagiro"));
    // RunCli points the configuration folder at this one, so the command finds the sender here.
    QFile profile(folder.filePath(QStringLiteral("hagiro/HAGIRO.INI")));
    ASSERT_TRUE(profile.open(QIODevice::WriteOnly));
    profile.write("[PSTYOU]\r\nPSTYUBAN=5300001\r\nPSTJUUSHO=Osaka\r\nPSTYOUNAME=Yamada Ichiro\r\n");
    // Closing flushes the file, which has to be complete before the other process reads it.
    profile.close();
    const QString pdf = folder.filePath(QStringLiteral("reply.pdf"));
    const CliRun run = AddressPdf(folder, {pdf, QStringLiteral("--book"), book, QStringLiteral("--card"),
                                           QStringLiteral("reply"), QStringLiteral("--year"), QStringLiteral("2026")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QString info = PdfInfo(pdf);
    EXPECT_TRUE(info.contains(QStringLiteral("Pages:           4"))) << info.toStdString();
    // 200 / 25.4 * 72 = 566.929 points and 148 / 25.4 * 72 = 419.528, the unfolded sheet at twice
    // the width of a single card.
    EXPECT_TRUE(info.contains(QStringLiteral("566.929 x 419.528 pts"))) << "200 x 148 mm: " << info.toStdString();
    const std::vector<std::vector<PdfWord>> pages = WordsByPage(pdf);
    // Fatal, because pages are indexed below.
    ASSERT_EQ(pages.size(), 4u);
    // Compares whole words, which works for one character because vertical text comes out as a
    // word per character.
    const auto holds = [](const std::vector<PdfWord>& words, const QString& text) {
        return std::any_of(words.begin(), words.end(), [&](const PdfWord& word) { return word.text == text; });
    };
    EXPECT_TRUE(holds(pages[0], QStringLiteral("様")));
    // 行 is the modest form that a sender prints after their own name, so it belongs on the face
    // that comes back, and 様 must be missing there.
    EXPECT_TRUE(holds(pages[1], QStringLiteral("行"))) << "the 返信 face goes back to the sender";
    EXPECT_FALSE(holds(pages[1], QStringLiteral("様")));
    // Half of the 200 mm sheet is 100 mm; the extra 0.5 mm is tolerance.
    for (const std::vector<PdfWord>& words : pages) {
        for (const PdfWord& word : words)
            EXPECT_LT(word.boxMm.right(), 100.5) << "the address stays on the left half of its face";
    }
}

}  // namespace

// The check before printing looks at the address sides of a book too: a card whose address holds
// a character no installed face has is named with that character; a book without one passes.
TEST(AddressPdfCommand, CheckListsTheAddressSidesCharactersNoFaceHolds)
{
    QTemporaryDir folder;
    const QString card = folder.filePath(QStringLiteral("empty.pst"));
    // The card itself is left blank, so whatever the check reports can only come from the address
    // sides.
    CHagiroDoc empty;
    empty.m_nOrientation = CARD_VERTICAL;
    empty.ResetTextStyles();
    ASSERT_TRUE(empty.WriteFile(card.toStdString()));
    const QString bookPath = folder.filePath(QStringLiteral("book.sqlite3"));
    // The test keeps this store open and adds contacts between runs, so each run has to see what
    // was added just before it.
    std::unique_ptr<AddressStore> store = run_book::WriteRunBook(bookPath.toStdString(), 3, CurrentCardYear(), {}, {});
    ASSERT_TRUE(store);

    // A Korean address in 한글 is set from a Japanese face that holds it: nothing is missing.
    Contact seoul;
    seoul.familyName = "김";
    seoul.givenName = "민수";
    seoul.postalCode = "03154";
    seoul.address1 = "세종대로 209, 종로구, 서울특별시";
    seoul.country = "대한민국";
    ASSERT_TRUE(store->Add(seoul).Ok());
    CliRun run = RunCli(folder, QStringLiteral("check"), {card, QStringLiteral("--book"), bookPath});
    // Nothing to report means exit code 0 and no output.
    EXPECT_EQ(run.status, 0) << run.out.toStdString() << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();

    Contact odd;
    odd.familyName = "外字";
    odd.givenName = "花子";
    odd.postalCode = "1000001";
    odd.address1 = "東京都千代田区千代田1-1";
    // The bytes are spelt out in UTF-8. A hex escape takes in each hex digit that follows, so a
    // letter from a to f or a digit right after \x81 would change the character; ハ ends it.
    odd.address2 = "\xf3\xb0\x80\x81ハイツ";  // U+F0001, a private-use character no font has
    ASSERT_TRUE(store->Add(odd).Ok());
    run = RunCli(folder, QStringLiteral("check"), {card, QStringLiteral("--book"), bookPath});
    EXPECT_EQ(run.status, 3);
    // The whole output is compared, so the Korean contact and the ordinary ones must still go
    // unmentioned.
    EXPECT_EQ(run.out, QStringLiteral("宛名面\t外字 花子\tどの書体にもない文字があります: ") +
                           QString::fromUcs4(U"\U000F0001", 1) + QLatin1Char('\n'));

    // A book that doesn't exist is an error here; it must not be created or taken for an empty one
    // that passes.
    run = RunCli(folder, QStringLiteral("check"),
                 {card, QStringLiteral("--book"), folder.filePath(QStringLiteral("none.sqlite3"))});
    EXPECT_EQ(run.status, 1);
    EXPECT_FALSE(run.err.isEmpty());
    EXPECT_EQ(RunCli(folder, QStringLiteral("check"), {card, QStringLiteral("--bogus")}).status, 1);
}
