// Printing on a machine without any printer, through the real card window: the print commands say
// so and offer the PDF instead, the calibration sheet can be saved as a PDF too, and a failed job
// names its printer. A both-sides run offers the PDF the same way, one file for each side.
#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>

#include "addressui/AddressPrintRunDialog.h"
#include "addressui/BothSidesRun.h"
#include "addressui/RunBook.h"
#include "addressui/TrayAnswer.h"
#include "card/PostcardDocument.h"
#include "editor/CHagiroView.h"
#include "output/CalibrationSheet.h"
#include "output/PrinterProblems.h"
#include "platform/AppPrinter.h"
#include "platform/CommandIds.h"
#include "platform/FileDialogs.h"
#include "platform/MessageService.h"

namespace {

// The page size of the PDF's first page in millimetres.
QSizeF PageSizeMm(const QString& pdf)
{
    // Leaves the measuring to the pdfinfo program, so the page size is read by something other
    // than the code that wrote it.
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {pdf});
    // Waits up to a minute. If the program is missing or prints no page size, the result is an
    // empty QSizeF with sides of -1, so the callers' checks fail and do not pass by accident.
    process.waitForFinished(60000);
    const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts"))
                                             .match(QString::fromUtf8(process.readAllStandardOutput()));
    if (!size.hasMatch())
        return {};
    // pdfinfo gives points, 72 to the inch: 283.46 points * 25.4 / 72 is 100 mm.
    return QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble()) * (25.4 / 72);
}

// Runs the three print commands through the view, each ending in a PDF of postcard size, then the
// refusal, then the calibration sheet by the same route.
TEST(NoPrinter, ThePrintCommandsSayThereIsNoPrinterAndOfferThePdfOnHagaki)
{
    QTemporaryDir folder;
    // A printing system nobody listens to: libcups finds no printer at all.
    qputenv("CUPS_SERVER", folder.filePath(QStringLiteral("no-cupsd.sock")).toLocal8Bit());
    // The rest of the test means nothing if the machine still shows a printer, so it stops here in
    // that case.
    ASSERT_TRUE(QPrinterInfo::availablePrinterNames().isEmpty());
    ScriptedMessageService messages;
    ScriptedFileDialogs dialogs;
    PostcardDocument document;
    document.SetTitle(QStringLiteral("年賀状.pst"));
    CHagiroView view(&document);
    view.OnInitialUpdate();

    // Gives every command its own file, so a PDF left by an earlier pass cannot stand in for a
    // missing one.
    int made = 0;
    for (const int command : {ID_FILE_PRINT, ID_FILE_PRINT_DIRECT, ID_FILE_PRINT_PREVIEW}) {
        // Emptied on each pass, so that one box, at index 0, belongs to this command.
        messages.Clear();
        const QString pdf = folder.filePath(QStringLiteral("card%1.pdf").arg(++made));
        // OK is the button that carries the text for saving as a PDF, so this answer leads on to
        // the file dialog.
        messages.Answer(MsgResult::Ok);
        dialogs.Answer(pdf);
        EXPECT_TRUE(view.RunCommand(command)) << command;
        ASSERT_EQ(messages.Boxes().size(), size_t{1}) << command;
        const MessageBoxRequest& box = messages.Boxes()[0].request;
        EXPECT_TRUE(box.text.startsWith(QStringLiteral("プリンタが見つかりません。"))) << box.text.toStdString();
        EXPECT_EQ(box.okText, QStringLiteral("PDFとして保存…"));
        EXPECT_EQ(dialogs.Requests().back().initialName, QStringLiteral("年賀状.pdf"));
        const QSizeF page = PageSizeMm(pdf);
        EXPECT_NEAR(page.width(), 100, 0.5) << command;
        EXPECT_NEAR(page.height(), 148, 0.5) << command;
    }
    // Cancel: no file asked for, none written.
    const size_t asked = dialogs.Requests().size();
    messages.Answer(MsgResult::Cancel);
    view.RunCommand(ID_FILE_PRINT);
    // The list still holds the requests from the loop, so the count must stay as it was, not be
    // zero.
    EXPECT_EQ(dialogs.Requests().size(), asked);

    // The calibration sheet, saved as a PDF to print elsewhere.
    messages.Clear();
    const QString sheet = folder.filePath(QStringLiteral("sheet.pdf"));
    messages.Answer(MsgResult::Ok);
    dialogs.Answer(sheet);
    // Called directly and not through a command of the view; the box and the dialog are answered
    // as before.
    OnPrintCalibrationSheet(AppPrinter(), nullptr);
    ASSERT_EQ(messages.Boxes().size(), size_t{1});
    EXPECT_TRUE(messages.Texts()[0].startsWith(QStringLiteral("プリンタが見つかりません。")));
    EXPECT_TRUE(QFile::exists(sheet));
    EXPECT_NEAR(PageSizeMm(sheet).width(), 100, 0.5);
}

// The picture side comes from a real view and the addresses from a freshly written book. One
// chosen path has to yield two files, one for each side.
TEST(NoPrinter, ABothSidesRunSaysThereIsNoPrinterAndSavesEachSideAsAPdf)
{
    QTemporaryDir folder;
    qputenv("CUPS_SERVER", folder.filePath(QStringLiteral("no-cupsd.sock")).toLocal8Bit());
    ASSERT_TRUE(QPrinterInfo::availablePrinterNames().isEmpty());
    std::unique_ptr<AddressStore> store =
        run_book::WriteRunBook(folder.filePath(QStringLiteral("book.sqlite3")).toStdString(), 3, 2026, {}, {});
    ASSERT_TRUE(store);
    std::vector<Contact> book;
    ASSERT_TRUE(store->ReadAll(book).Ok());
    ScriptedMessageService messages;
    ScriptedFileDialogs dialogs;
    PostcardDocument document;
    ASSERT_TRUE(document.OnNewDocument());
    CHagiroView view(&document);
    view.OnInitialUpdate();
    // Taken once the view is initialised and handed to the dialog as the picture side.
    const OutputCard picture = view.Output();

    // Owned by the test and lent to the dialog, so its output file name can be looked at after the
    // run.
    QPrinter printer(QPrinter::HighResolution);
    AddressPrintRunDialog dialog(*store, book, AddressSideSettings{}, std::nullopt, printer);
    // The same year the book was written with, so the run does not depend on the dialog's own
    // default.
    dialog.yearBox()->setValue(2026);
    dialog.SetPictureSide(picture);
    const QString pdf = folder.filePath(QStringLiteral("両面.pdf"));
    messages.Answer(MsgResult::Ok);
    dialogs.Answer(pdf);
    int trays = 0;
    int asked = 0;
    // Both helpers are set up before PrintRun, which asks its questions while it runs; the two
    // counters tell how often each was answered.
    tray_answer::AnswerTrayGuide(true, trays);
    run_book::ConfirmWhenAsked({}, asked);
    dialog.PrintRun();
    ASSERT_FALSE(messages.Boxes().empty());
    EXPECT_TRUE(messages.Texts()[0].startsWith(QStringLiteral("プリンタが見つかりません。")));
    EXPECT_EQ(messages.Boxes()[0].request.okText, QStringLiteral("PDFとして保存…"));
    // The tray guide is shown once for the whole run, while the other question comes three times.
    EXPECT_EQ(trays, 1);
    EXPECT_EQ(asked, 3);
    for (const char* side : {"絵柄面", "宛名面"}) {
        // The chosen path is only the base; the name of each side's file is derived from it. A
        // missing file fails the next check as well, since PageSizeMm then gives a width of -1.
        const QString file = SideFileName(pdf, QString::fromUtf8(side));
        EXPECT_NEAR(PageSizeMm(file).width(), 100, 0.5) << side;
    }
    EXPECT_TRUE(printer.outputFileName().isEmpty()) << "the printer is left as it was";
}

// Checks only the wording and prints nothing: a named printer with a reason, a printer without a
// name, and a QPrinter that writes to a file.
TEST(NoPrinter, AFailedJobNamesThePrinterAndWhy)
{
    const QString text = PrintFailedText(QStringLiteral("事務所のプリンタ"), QStringLiteral("用紙がありません。"));
    EXPECT_TRUE(text.contains(QStringLiteral("プリンタ「事務所のプリンタ」に印刷できませんでした。")))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("\n用紙がありません。"))) << "the reason on its own line";
    // An empty name gets a placeholder, so the brackets in the sentence are never left empty.
    EXPECT_TRUE(PrintFailedText(QString(), QStringLiteral("?")).contains(QStringLiteral("「（名前のないプリンタ）」")));
    QPrinter file(QPrinter::HighResolution);
    file.setOutputFormat(QPrinter::PdfFormat);
    file.setOutputFileName(QStringLiteral("/no-such-folder/card.pdf"));
    // For output to a file the text must name that path, which tells the user what could not be
    // written.
    EXPECT_TRUE(PrintFailedText(file).contains(QStringLiteral("/no-such-folder/card.pdf")));
}

}  // namespace
