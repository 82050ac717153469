/*
 * Prints cards on both sides in two passes, with a pause in between for the user to put the stack
 * back. PrintBothSides does this for a run of cards and can start directly with the address sides;
 * PrintSideCheck does it for one sheet with marks that show whether the sides match. Both change
 * the paper and output file of the caller's printer, and KeptPrinterSetup puts these back on every
 * way out. Failures are shown to the user here, while a cancelled run ends without a message.
 */
#include "addressui/BothSidesRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QProgressDialog>

#include "address/AddressFromContact.h"
#include "addressui/TrayGuideDialog.h"
#include "model/CHagiroDoc.h"
#include "output/BothSidesPages.h"
#include "output/PrinterOffsets.h"
#include "output/PrinterProblems.h"
#include "platform/MessageService.h"
#include "platform/PrinterFileOutput.h"

namespace {

// The two side names also become part of the file names when printing to a file.
const QString kPictureSide = QStringLiteral("絵柄面");
const QString kAddressSide = QStringLiteral("宛名面");
const QString kCaption = QStringLiteral("両面を印刷");

// The printer's paper and file as they were, put back when the run is over.
class KeptPrinterSetup {
public:
    // Takes its copy on construction, so it has to be created before the run first touches the
    // paper or the file name.
    explicit KeptPrinterSetup(QPrinter& printer)
        : m_printer(printer), m_layout(printer.pageLayout()), m_fullPage(printer.fullPage()),
          m_file(printer.outputFileName())
    {}
    ~KeptPrinterSetup()
    {
        m_printer.setFullPage(m_fullPage);
        m_printer.setPageLayout(m_layout);
        m_printer.setOutputFileName(m_file);
    }
    KeptPrinterSetup(const KeptPrinterSetup&) = delete;
    KeptPrinterSetup& operator=(const KeptPrinterSetup&) = delete;

    // Printing to a file: this side's file beside it.
    void ToSideFile(const QString& side)
    {
        // The name is built from the one kept at the start, not from the printer's current one.
        // The second side of cards.pdf thus becomes cards-宛名面.pdf and does not carry the first
        // side's name as well. An empty name means no file, and nothing changes.
        if (!m_file.isEmpty())
            m_printer.setOutputFileName(SideFileName(m_file, side));
    }

private:
    QPrinter& m_printer;
    QPageLayout m_layout;
    bool m_fullPage;
    QString m_file;
};

// A file failure names the file and the reason; an empty one means the trouble lay with the
// printer. The file name is read from the printer, so this must run before KeptPrinterSetup
// restores it.
void SayFailed(QPrinter& printer, const std::string& fileFailure, QWidget* parent)
{
    const QString text = fileFailure.empty() ? PrintFailedText(printer)
                                             : QStringLiteral("ファイル %1 に書き込めませんでした。\n%2")
                                                   .arg(printer.outputFileName(), QString::fromStdString(fileFailure));
    ShowMessage(text, kCaption, MsgIcon::Error, MsgButtons::Ok, parent);
}

// The picture sides of cards first..count-1 with a progress that can cancel.
PageRunEnd PrintPictures(QPrinter& printer, const OutputCard& picture, int first, int count, int& printed,
                         std::string& fileFailure, QWidget* parent)
{
    // The bar runs from first to count, so a run taken up at card 3 of 10 starts with an empty
    // bar.
    QProgressDialog progress(QStringLiteral("絵柄面を印刷しています..."), QStringLiteral("中止"), first, count, parent);
    progress.setWindowTitle(kCaption);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    progress.setValue(first);
    SetPictureSidePaper(printer, picture.card.IsVertical());
    PrinterFileOutput file(printer);
    if (!file.Ready(fileFailure))
        return PageRunEnd::Failed;
    const PageRunEnd end = PrintPictureSides(printer, picture, first, count, [&](int index) {
        // The index counts from the start of the whole list, but printed counts this run only:
        // with first = 3, index 5 makes 3 printed and moves the bar to 6.
        printed = index - first + 1;
        progress.setValue(index + 1);
        // Lets a click on the cancel button arrive between cards; the false returned below then
        // asks the run to stop.
        QCoreApplication::processEvents();
        return !progress.wasCanceled();
    });
    // A cancelled run finishes its file too, and if that fails the run counts as failed. After a
    // failed print Finish is skipped.
    if (end != PageRunEnd::Failed && !file.Finish(fileFailure))
        return PageRunEnd::Failed;
    return end;
}

// False means the user closed the guide without accepting, and both callers then stop before the
// address side.
bool AskToPutTheStackBack(QPrinter& printer, const QString& heading, QWidget* parent)
{
    TrayGuideDialog guide(printer.printerName(), heading, parent);
    return guide.exec() == QDialog::Accepted;
}

}  // namespace

// Puts the side before the last suffix, in the same folder: cards.v2.pdf becomes cards.v2-宛名面.pdf.
// A name without a suffix gets no dot at the end.
QString SideFileName(const QString& path, const QString& side)
{
    const QFileInfo info(path);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    return info.dir().filePath(info.completeBaseName() + QLatin1Char('-') + side + suffix);
}

// Both passes start at the same card and keep the same order, so that each address lands on the
// back of its own picture card. The report tells how far each side came.
BothSidesReport PrintBothSides(QPrinter& printer, const OutputCard& picture, const std::vector<Contact>& cards,
                               int first, FirstSide start, const AddressSideSettings& settings,
                               const AddressSender* sender, QWidget* parent)
{
    BothSidesReport report;
    // Set early, so that a run ending on the picture side still reports where it began.
    report.address.first = first;
    const int count = static_cast<int>(cards.size());
    KeptPrinterSetup kept(printer);
    // Starting with the address side skips both the pictures and the guide, so the stack must
    // already lie the right way.
    if (start == FirstSide::PictureSide) {
        kept.ToSideFile(kPictureSide);
        const PageRunEnd end =
            PrintPictures(printer, picture, first, count, report.picturesPrinted, report.address.fileFailure, parent);
        if (end != PageRunEnd::Finished) {
            report.address.end = end;
            if (end == PageRunEnd::Failed)
                SayFailed(printer, report.address.fileFailure, parent);
            return report;
        }
        const QString heading = QStringLiteral("絵柄面を%1枚印刷しました。続けて同じ順番で宛名面を印刷します。\n"
                                               "はがきの束を、下の絵のように入れ直してください。")
                                    .arg(report.picturesPrinted);
        if (!AskToPutTheStackBack(printer, heading, parent)) {
            // The picture sides are done by now, and picturesPrinted still tells how many,
            // although the run counts as cancelled.
            report.address.end = PageRunEnd::Cancelled;
            return report;
        }
    }
    report.endedOn = FirstSide::AddressSide;
    kept.ToSideFile(kAddressSide);
    // This replaces the whole address part of the report, including the first card set above.
    // picturesPrinted and endedOn lie outside it and are kept.
    report.address = PrintAddressRun(printer, cards, first, settings, sender, parent);
    if (report.address.end == PageRunEnd::Failed)
        SayFailed(printer, report.address.fileFailure, parent);
    return report;
}

bool PrintSideCheck(QPrinter& printer, const OutputCard& picture, const Contact& contact,
                    const AddressSideSettings& settings, const AddressSender* sender, QWidget* parent)
{
    KeptPrinterSetup kept(printer);
    kept.ToSideFile(kPictureSide);
    // Upright either way: the marks are for the sheet, not the card.
    SetPictureSidePaper(printer, true);
    std::string failure;
    bool printed = false;
    std::string path;
    // The callback's own result is kept in printed and checked as well, so the check goes on only
    // if the page was drawn and the output went through.
    if (!PrintThroughFile(
            printer, [&] { return printed = PrintPictureSideCheck(printer, picture); }, path, failure) ||
        !printed) {
        SayFailed(printer, failure, parent);
        return false;
    }
    const QString heading = QStringLiteral("表裏の確認用に、絵柄面を普通紙に1枚印刷しました。\n"
                                           "その紙を、下の絵のように入れ直してください。");
    if (!AskToPutTheStackBack(printer, heading, parent))
        return false;

    kept.ToSideFile(kAddressSide);
    const AddressLayoutOptions options = settings.LayoutOptions();
    const AddressPage page = PageOf(options.cardType);
    SetPostcardPaper(printer, page);
    const PrintPlacement placement = PrinterOffsets::AppPlacementFor(printer.printerName());
    PageRun run;
    run.count = 1;
    // The run has a single page, so the index is ignored. The lambda refers to contact, sender and
    // options, which all outlast the print call below.
    run.layoutOf = [&](int) { return LayOutAddressSide(RecipientOf(contact), sender, options); };
    run.overlay = [](QPainter& painter) { PaintSideCheckMarks(painter, CardFace::AddressSide); };
    PrinterFileOutput file(printer);
    file.KeepExactPageSize(page.width, page.height);
    // The order of the conditions is the order of the work: open the output, print, finish the
    // file. The first step that fails stops the rest, and one message covers all three.
    if (!file.Ready(failure) ||
        PrintAddressPages(printer, run, settings.face, {placement.dxMm, placement.dyMm}) != PageRunEnd::Finished ||
        !file.Finish(failure)) {
        SayFailed(printer, failure, parent);
        return false;
    }
    // True means only that both sides were printed. Whether the marks meet is for the user to see,
    // and the answer is not asked for.
    ShowMessage(QStringLiteral("紙を明かりに透かして見てください。\n"
                               "両面の四隅の十字と矢印が重なっていれば、はがきの入れ方は合っています。\n"
                               "矢印が逆向きのときや、両方が同じ面に印刷されたときは、"
                               "「はがきの入れ方」の給紙の設定を直してください。"),
                QStringLiteral("表裏の確認"), MsgIcon::Information, MsgButtons::Ok, parent);
    return true;
}
