// 「両面を印刷」 through the real dialog, printing to a PDF file: the picture sides of the run's
// cards into one file, the drawing of the tray, then the address sides of the same contacts in
// the same order into the other; a run resumed from card k, a run stopped at the tray and taken
// up again with the address sides, and the check on plain paper with its mirrored marks.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include "NameColumn.h"
#include "RunBook.h"
#include "TrayAnswer.h"
#include "addressui/AddressPrintRunDialog.h"
#include "addressui/BothSidesRun.h"
#include "output/CardExportSupport.h"
#include "platform/MessageService.h"
#include "support/PdfWords.h"

namespace {

using namespace card_export_test;
using namespace pdf_words;

constexpr int kYear = 2026;

struct BothSidesFixture {
    QTemporaryDir folder;
    std::unique_ptr<AddressStore> store;
    std::vector<Contact> book;
    TestCard card{CARD_VERTICAL};
    QPrinter printer{QPrinter::HighResolution};
    QString pdf;

    BothSidesFixture()
    {
        store = run_book::WriteRunBook(folder.filePath(QStringLiteral("book.sqlite3")).toStdString(), 5, kYear, {}, {});
        if (store)
            store->ReadAll(book);
        card.AddText(0, RGB(0, 0, 0), 60, 100);
        pdf = folder.filePath(QStringLiteral("run.pdf"));
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    }
    OutputCard picture{card.items, card.card, card.rcCard, QStringLiteral("年賀状.pst"), {}, nullptr};

    // The both-sides run of the card over the book's contacts.
    std::unique_ptr<AddressPrintRunDialog> Dialog()
    {
        auto dialog =
            std::make_unique<AddressPrintRunDialog>(*store, book, AddressSideSettings{}, std::nullopt, printer);
        dialog->yearBox()->setValue(kYear);
        dialog->SetPictureSide(picture);
        return dialog;
    }
    QString Side(const char* side) const { return SideFileName(pdf, QString::fromUtf8(side)); }
};

// Page by page, whether the page is the card (its two squares) and the contact's given name on it.
QStringList PagesOf(const QString& pdf)
{
    QStringList pages;
    for (const std::vector<PdfWord>& words : WordsByPage(pdf)) {
        QString page;
        for (const PdfWord& word : words)
            page += word.text;
        if (page.contains(QStringLiteral("■■")))
            pages << QStringLiteral("絵柄面");
        else if (const QString name = name_column::ColumnFrom(words, QStringLiteral("郎")); !name.isEmpty())
            pages << name.mid(1, 1);
        else
            pages << page;
    }
    return pages;
}

TEST(BothSidesRun, PictureSidesThenTheSameContactsAddressSidesInOrderAndResumedFromCardK)
{
    BothSidesFixture run;
    ASSERT_EQ(run.book.size(), 5u);
    ScriptedMessageService messages;
    const std::unique_ptr<AddressPrintRunDialog> shown = run.Dialog();
    AddressPrintRunDialog& dialog = *shown;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("両面を印刷"));
    ASSERT_TRUE(dialog.firstSideBox()->isVisibleTo(&dialog));
    const QPageLayout before = run.printer.pageLayout();

    int trays = 0;
    int asked = 0;
    tray_answer::AnswerTrayGuide(true, trays);
    run_book::ConfirmWhenAsked({}, asked);
    dialog.PrintRun();
    EXPECT_EQ(trays, 1);
    EXPECT_EQ(asked, 5);
    EXPECT_EQ(PagesOf(run.Side("絵柄面")), QStringList(5, QStringLiteral("絵柄面")));
    EXPECT_EQ(PagesOf(run.Side("宛名面")), (QStringList{"0", "1", "2", "3", "4"}));
    EXPECT_TRUE(run.printer.pageLayout().isEquivalentTo(before)) << "the printer's paper is put back";
    EXPECT_EQ(run.printer.outputFileName(), run.pdf);

    // Resumed from the third card: both sides of cards 3 to 5 only.
    dialog.startBox()->setValue(3);
    tray_answer::AnswerTrayGuide(true, trays);
    run_book::ConfirmWhenAsked({}, asked);
    dialog.PrintRun();
    EXPECT_EQ(trays, 2);
    EXPECT_EQ(PagesOf(run.Side("絵柄面")), QStringList(3, QStringLiteral("絵柄面")));
    EXPECT_EQ(PagesOf(run.Side("宛名面")), (QStringList{"2", "3", "4"}));
    EXPECT_TRUE(messages.Texts().empty()) << messages.Texts().front().toStdString();
}

TEST(BothSidesRun, StoppedAtTheTrayTheRunGoesOnWithTheAddressSidesOnly)
{
    BothSidesFixture run;
    ScriptedMessageService messages;
    const std::unique_ptr<AddressPrintRunDialog> shown = run.Dialog();
    AddressPrintRunDialog& dialog = *shown;
    dialog.startBox()->setValue(2);

    int trays = 0;
    tray_answer::AnswerTrayGuide(false, trays);
    dialog.PrintRun();
    EXPECT_EQ(trays, 1);
    EXPECT_EQ(PagesOf(run.Side("絵柄面")).size(), 4);
    EXPECT_FALSE(QFile::exists(run.Side("宛名面")));
    EXPECT_EQ(dialog.firstSideBox()->currentIndex(), 1) << "the picture sides are printed: the address sides next";
    EXPECT_EQ(dialog.startBox()->value(), 2);

    QFile::remove(run.Side("絵柄面"));
    int asked = 0;
    run_book::ConfirmWhenAsked({}, asked);
    dialog.PrintRun();
    EXPECT_EQ(trays, 1) << "no tray drawing without picture sides";
    EXPECT_FALSE(QFile::exists(run.Side("絵柄面")));
    EXPECT_EQ(PagesOf(run.Side("宛名面")), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(dialog.firstSideBox()->currentIndex(), 0);
}

// The marks' words in millimetres from the sheet's left edge, and the four crosses' ink.
TEST(BothSidesRun, ThePlainPaperCheckMarksBothSidesAtMirroredPlaces)
{
    BothSidesFixture run;
    ScriptedMessageService messages;
    const std::unique_ptr<AddressPrintRunDialog> shown = run.Dialog();
    AddressPrintRunDialog& dialog = *shown;
    ASSERT_TRUE(dialog.sideCheckButton()->isVisibleTo(&dialog));
    int trays = 0;
    tray_answer::AnswerTrayGuide(true, trays);
    dialog.sideCheckButton()->click();
    EXPECT_EQ(trays, 1);
    ASSERT_EQ(messages.Texts().size(), size_t{1});
    EXPECT_TRUE(messages.Texts()[0].contains(QStringLiteral("明かりに透かして")));

    const auto markAt = [](const QString& pdf, const QString& label) {
        const std::vector<std::vector<PdfWord>> pages = WordsByPage(pdf);
        EXPECT_EQ(pages.size(), size_t{1}) << pdf.toStdString();
        for (const PdfWord& word : pages.empty() ? std::vector<PdfWord>{} : pages[0])
            if (word.text == label)
                return word.boxMm.center().x();
        return -1.0;
    };
    const double front = markAt(run.Side("絵柄面"), QStringLiteral("絵柄面の上"));
    const double back = markAt(run.Side("宛名面"), QStringLiteral("宛名面の上"));
    ASSERT_GT(front, 0);
    ASSERT_GT(back, 0);
    // Turned over about its long side, a point x mm from the left lies 100 - x mm from it.
    EXPECT_NEAR(front + back, 100, 0.5) << front << " and " << back;
    // To look at: HAGIRO_SIDE_CHECK_DIR keeps the two sheets.
    if (const QString keep = qEnvironmentVariable("HAGIRO_SIDE_CHECK_DIR"); !keep.isEmpty())
        for (const char* side : {"絵柄面", "宛名面"})
            QFile::copy(run.Side(side), QDir(keep).filePath(QFileInfo(run.Side(side)).fileName()));
    EXPECT_LT(back, 50) << "on the address side in the stamp's corner, clear of the address";
}

}  // namespace
