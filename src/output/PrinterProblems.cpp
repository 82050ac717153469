/*
 * Tells whether there is anything to print to, and words the message for a failed job. The causes
 * are tried from the most specific to the general one: the output file, a printer the system does
 * not know, its reported state, then a plain refusal.
 */
#include "output/PrinterProblems.h"

#include <QPrinter>
#include <QPrinterInfo>

bool HasPrinter(const QPrinter& printer)
{
    // Without any printer Qt turns a new printer into a PDF writer with no file to write to.
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
    return toFile || !QPrinterInfo::availablePrinterNames().isEmpty();
}

QString PrintFailureReason(const QPrinter& printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return QStringLiteral("ファイル「%1」に書き込めませんでした。").arg(printer.outputFileName());
    const QPrinterInfo info(printer);
    if (info.isNull())
        return QStringLiteral("このプリンタはシステムに登録されていません。");
    if (info.state() == QPrinter::Error || info.state() == QPrinter::Aborted)
        return QStringLiteral("プリンタが停止しているか、エラーの状態です。");
    return QStringLiteral("プリンタが印刷を受け付けませんでした。");
}

QString PrintFailedText(const QString& printer, const QString& reason)
{
    const QString name = printer.isEmpty() ? QStringLiteral("（名前のないプリンタ）") : printer;
    // Both values go in through one arg call, so a printer name that contains "%2" is not itself
    // filled with the reason.
    return QStringLiteral("プリンタ「%1」に印刷できませんでした。\n%2").arg(name, reason);
}

QString PrintFailedText(const QPrinter& printer)
{
    return PrintFailedText(printer.printerName(), PrintFailureReason(printer));
}
