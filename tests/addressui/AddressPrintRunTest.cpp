// A print run through the real dialog: the count and the skipped contacts with their reasons,
// every card printed one a page, and only the cards the user confirms marked as sent. Cancelling
// keeps the pages printed, and a run resumes from card N.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QSpinBox>
#include <QTemporaryDir>

#include <algorithm>

#include "RunBook.h"
#include "address/CardYear.h"
#include "addressui/AddressPrintRunDialog.h"
#include "addressui/CardYearCutOverEdit.h"
#include "output/AddressPages.h"
#include "platform/CardYearProfile.h"
#include "platform/ProfileFile.h"

namespace {

// These tests run the print dialog and the page printer on generated books, writing real PDF files
// and counting their pages with an outside tool. A run selects cards from the book, prints them,
// asks about each one and marks the confirmed ones in the store, which the tests then read again.
// Other tests cover cancelling and resuming, the day on which the card year changes, and the list
// of warnings. That day is a setting shared by the whole process, so the test that changes it has
// to put it back.
constexpr int kYear = 2026;

// Needs the pdfinfo command on the path. A tool that does not start, or a file it cannot read,
// gives no page line and so -1, which matches no expected count.
int PdfPages(const QString& pdf)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    info.waitForFinished();
    for (const QString& line : QString::fromUtf8(info.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        // The colon keeps out the "Page size:" line. The six characters of the prefix are cut off
        // and the padding trimmed, so "Pages:   95" gives 95.
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    }
    return -1;
}

// Fills in the caller's printer, because a QPrinter cannot be copied. Each output file in these
// tests has a printer of its own.
void PdfPrinter(QPrinter& printer, const QString& path)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    SetPostcardPaper(printer);
}

TEST(AddressPrintRun, HundredContactsPrintNinetyFivePagesAndOnlyConfirmedCardsAreMarkedSent)
{
    QTemporaryDir folder;
    // Three contacts in mourning and two without an address are the five skipped, which leaves 95
    // of the hundred to print.
    const std::set<int>& mourning = run_book::kHundredInMourning;
    const std::set<int>& noAddress = run_book::kHundredWithoutAddress;
    std::unique_ptr<AddressStore> store =
        run_book::WriteHundredBook(folder.filePath(QStringLiteral("book.sqlite3")).toStdString(), kYear);
    ASSERT_TRUE(store);
    std::vector<Contact> book;
    ASSERT_TRUE(store->ReadAll(book).Ok());
    ASSERT_EQ(book.size(), 100u);

    QPrinter printer(QPrinter::HighResolution);
    const QString pdf = folder.filePath(QStringLiteral("run.pdf"));
    PdfPrinter(printer, pdf);
    AddressPrintRunDialog dialog(*store, book, AddressSideSettings{}, std::nullopt, printer);
    dialog.yearBox()->setValue(kYear);
    ASSERT_TRUE(dialog.skipMourningBox()->isChecked()) << "mourning contacts are left out unless asked";
    EXPECT_TRUE(dialog.countLabel()->text().contains(QStringLiteral("95枚")));
    ASSERT_EQ(dialog.skippedList()->count(), 5);
    QStringList skipped;
    for (int row = 0; row < dialog.skippedList()->count(); ++row)
        skipped << dialog.skippedList()->item(row)->text();
    EXPECT_EQ(skipped.filter(QStringLiteral("喪中")).size(), 3) << skipped.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(skipped.filter(QStringLiteral("住所がありません")).size(), 2);
    EXPECT_TRUE(skipped[0].startsWith(QStringLiteral("宛名 太郎7")));
    EXPECT_EQ(dialog.warningList()->count(), 0) << "the hundred friends' cards have nothing to warn of";

    int asked = 0;
    // The numbers are positions in the run, not in the book. Position 0 is 太郎0, but 94, the last
    // of 95 cards, is 太郎99, because five contacts before it were skipped.
    run_book::ConfirmWhenAsked({0, 94}, asked);
    dialog.PrintRun();
    EXPECT_EQ(asked, 95);
    EXPECT_EQ(PdfPages(pdf), 95);

    // The marks were written to the store, so the local copy has to be read again before it is
    // counted. 95 printed less the two refused gives 93.
    ASSERT_TRUE(store->ReadAll(book).Ok());
    int sent = 0;
    for (const Contact& contact : book) {
        if (contact.Year(kYear).sent.nengajo)
            ++sent;
    }
    EXPECT_EQ(sent, 93);
    const RunSelection printed = dialog.Selection();
    EXPECT_EQ(printed.cards.size(), 95u) << "the dialog's book follows the store";
    for (const Contact& contact : book) {
        const bool unconfirmed = contact.givenName == "太郎0" || contact.givenName == "太郎99";
        // The number follows the name 太郎. The prefix is measured in bytes, as std::string counts
        // them, so the cut falls exactly before the digits.
        const int index = std::stoi(contact.givenName.substr(std::string("太郎").size()));
        const bool left = mourning.contains(index) || noAddress.contains(index);
        EXPECT_EQ(contact.Year(kYear).sent.nengajo, !unconfirmed && !left) << contact.givenName;
    }
    // Not yet sent only: the two unconfirmed cards are all that is left.
    dialog.skipSentBox()->setChecked(true);
    EXPECT_TRUE(dialog.countLabel()->text().contains(QStringLiteral("2枚")));
    dialog.kindBox()->setCurrentIndex(1);  // 暑中見舞い: none sent yet, and mourning stops no 暑中見舞い
    // The sent filter is still on but finds nothing of this kind. Only the two without an address
    // drop out of the hundred.
    EXPECT_TRUE(dialog.countLabel()->text().contains(QStringLiteral("98枚")))
        << dialog.countLabel()->text().toStdString();
}

TEST(AddressPrintRun, CancelledRunKeepsItsPagesAndResumesFromCardN)
{
    QTemporaryDir folder;
    // Declared outside the run because layoutOf captures it by reference and is called for every
    // page of both runs.
    AddressRecipient recipient;
    recipient.person = {"山田", "花子", "様"};
    recipient.address1 = "東京都";
    PageRun run;
    run.count = 10;
    run.layoutOf = [&](int) { return LayOutAddressSide(recipient, nullptr, {}); };
    std::vector<int> printed;
    // Called with the index of a page already printed; returning false ends the run. Indexes 0, 1
    // and 2 go on and 3 stops it, so the file keeps four pages.
    run.printed = [&](int index) {
        printed.push_back(index);
        return index < 3;  // cancelled while card 4 prints
    };
    QPrinter first(QPrinter::HighResolution);
    PdfPrinter(first, folder.filePath(QStringLiteral("first.pdf")));
    EXPECT_EQ(PrintAddressPages(first, run, AddressFace::IpaMincho, {}), PageRunEnd::Cancelled);
    EXPECT_EQ(PdfPages(folder.filePath(QStringLiteral("first.pdf"))), 4);

    // Counted from 0, while count remains the end of the whole run and not the number still to
    // print. Indexes 4 to 9 make six pages.
    run.first = 4;  // resumed from card 5
    printed.clear();
    // With no callback there is nothing to cancel the run, so it goes on to the end.
    run.printed = {};
    QPrinter rest(QPrinter::HighResolution);
    PdfPrinter(rest, folder.filePath(QStringLiteral("rest.pdf")));
    EXPECT_EQ(PrintAddressPages(rest, run, AddressFace::IpaMincho, {}), PageRunEnd::Finished);
    EXPECT_EQ(PdfPages(folder.filePath(QStringLiteral("rest.pdf"))), 6);
}

}  // namespace

// The day the card year moves on: the dialog shows the one in use, a change is kept in the profile
// and moves the run's year with it, and a day the month lacks is not taken.
TEST(AddressPrintRun, TheCardYearCutOverIsKeptInTheProfileAndMovesTheYear)
{
    QTemporaryDir folder;
    std::unique_ptr<AddressStore> store =
        run_book::WriteHundredBook(folder.filePath(QStringLiteral("book.sqlite3")).toStdString(), kYear);
    ASSERT_TRUE(store);
    std::vector<Contact> book;
    ASSERT_TRUE(store->ReadAll(book).Ok());
    ProfileFile profile(folder.filePath(QStringLiteral("HAGIRO.INI")));
    // The profile has no entry yet, so this reads the default of 1 November.
    EXPECT_EQ(ReadCardYearCutOver(profile).month, 11);
    EXPECT_EQ(ReadCardYearCutOver(profile).day, 1);

    QPrinter printer(QPrinter::HighResolution);
    AddressPrintRunDialog dialog(*store, book, AddressSideSettings{}, std::nullopt, printer);
    dialog.SetProfile(&profile);
    CardYearCutOverEdit& edit = *dialog.cutOverEdit();
    EXPECT_EQ(edit.monthBox()->value(), 11);
    EXPECT_EQ(edit.dayBox()->value(), 1);

    // The month goes first because each change is applied at once. 1 December and then 31 December
    // are both real days, whereas setting 31 first would ask for 31 November.
    edit.monthBox()->setValue(12);
    edit.dayBox()->setValue(31);
    EXPECT_EQ(CardYearCutOverInUse().month, 12);
    EXPECT_EQ(CardYearCutOverInUse().day, 31);
    EXPECT_EQ(profile.GetInt("Settings", "CardYearFromMonth", 0), 12);
    EXPECT_EQ(profile.GetInt("Settings", "CardYearFromDay", 0), 31);
    // Compared with the computed year and not a fixed one, because the result depends on the day
    // the test runs.
    EXPECT_EQ(dialog.yearBox()->value(), CurrentCardYear());

    // The refused change is put back in the box as well, so the dialog goes on showing the day
    // that is in use and stored.
    edit.monthBox()->setValue(11);  // 31 November: the day in use stays
    EXPECT_EQ(edit.monthBox()->value(), 12);
    EXPECT_EQ(profile.GetInt("Settings", "CardYearFromMonth", 0), 12);

    // Back to the default first, so that the month 12 found afterwards can only have come from the
    // profile.
    UseCardYearCutOver({});
    UseProfileCardYearCutOver(profile);
    EXPECT_EQ(CardYearCutOverInUse().month, 12);
    // The setting outlives this test, and a later one in the same process would work out its card
    // year from 31 December.
    UseCardYearCutOver({});
}

// The run's list of warnings: a line per card and warning, named by the contact, for exactly the
// cards the run prints (a contact unticked or left out of the run drops its lines).
TEST(AddressPrintRun, TheWarningListNamesEachCardsWarningsForTheCardsPrinted)
{
    QTemporaryDir folder;
    std::unique_ptr<AddressStore> store =
        run_book::WriteRunBook(folder.filePath(QStringLiteral("book.sqlite3")).toStdString(), 2, kYear, {}, {});
    ASSERT_TRUE(store);
    // Has an address but no postal code, so the card is still printed and only warned about.
    // Without an address it would be skipped and have no line in the list.
    Contact noCode;
    noCode.familyName = "番号";
    noCode.givenName = "無子";
    noCode.address1 = "東京都千代田区千代田2-2";
    Contact badCode;
    badCode.familyName = "桁違";
    badCode.givenName = "多子";
    // Eight digits where seven are needed. The warning repeats the code as it was typed, hyphen
    // included.
    badCode.postalCode = "123-45678";
    badCode.address1 = "東京都千代田区千代田3-3";
    Contact titleAsName;  // 田中社長 様 would honour twice
    titleAsName.familyName = "田中";
    titleAsName.givenName = "社長";
    titleAsName.postalCode = "1000001";
    titleAsName.address1 = "東京都千代田区千代田4-4";
    // Pointers, because a braced list of the contacts themselves would hold const copies, which
    // Add could not change.
    for (Contact* contact : {&noCode, &badCode, &titleAsName})
        ASSERT_TRUE(store->Add(*contact).Ok());
    std::vector<Contact> book;
    ASSERT_TRUE(store->ReadAll(book).Ok());

    QPrinter printer(QPrinter::HighResolution);
    AddressPrintRunDialog dialog(*store, book, AddressSideSettings{}, std::nullopt, printer);
    dialog.yearBox()->setValue(kYear);
    QStringList lines;
    for (int i = 0; i < dialog.warningList()->count(); ++i)
        lines << dialog.warningList()->item(i)->text();
    ASSERT_GE(lines.size(), 3) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("番号 無子：郵便番号がありません")))
        << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("桁違 多子：郵便番号が7桁ではありません: 123-45678")))
        << lines.join(QLatin1Char('\n')).toStdString();
    // Only the start of this line is compared, so the rest of its wording may change without
    // breaking the test.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const QString& line) {
        return line.startsWith(QStringLiteral("田中 社長：敬称が重なっています"));
    })) << lines.join(QLatin1Char('\n')).toStdString();
    for (const QString& line : lines)
        EXPECT_FALSE(line.startsWith(QStringLiteral("宛名 "))) << "the ordinary cards have nothing to warn of";

    // Unticking a card takes its lines out of the list.
    for (int i = 0; i < dialog.contactList()->count(); ++i)
        if (dialog.contactList()->item(i)->text() == QStringLiteral("桁違 多子"))
            dialog.contactList()->item(i)->setCheckState(Qt::Unchecked);
    // The list is rebuilt as soon as the box is unticked, with no call in between.
    for (int i = 0; i < dialog.warningList()->count(); ++i)
        EXPECT_FALSE(dialog.warningList()->item(i)->text().startsWith(QStringLiteral("桁違"))) << i;
    // One line each for 番号 and 田中 remains of the three.
    EXPECT_EQ(dialog.warningList()->count(), 2);
}
