// print-pdf IN.pst OUT.pdf [PAPER]: the card built as the card window builds it and printed by
// the window's print code to a PDF file. PAPER is a paper name (A4, A5, B5, Letter, ...; A4 when
// left out) or a size in millimetres written WIDTHxHEIGHT. The page has no margins, so the
// printable area is the whole sheet.
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>

#include <optional>
#include <string>
#include <vector>

#include "cli/BatchCard.h"
#include "cli/CliCommand.h"
#include "editor/CardPrinter.h"

namespace {

std::optional<QPageSize> PaperNamed(const std::string& text)
{
    const QString name = QString::fromStdString(text).trimmed();
    static const QRegularExpression millimetres(QStringLiteral("^(\\d+(?:\\.\\d+)?)[xX](\\d+(?:\\.\\d+)?)$"));
    const QRegularExpressionMatch match = millimetres.match(name);
    if (match.hasMatch()) {
        const QSizeF size(match.captured(1).toDouble(), match.captured(2).toDouble());
        if (size.width() <= 0 || size.height() <= 0)
            return std::nullopt;
        return QPageSize(size, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    }
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
        const auto pageId = static_cast<QPageSize::PageSizeId>(id);
        if (QPageSize::key(pageId).compare(name, Qt::CaseInsensitive) == 0)
            return QPageSize(pageId);
    }
    return std::nullopt;
}

int PrintPdfCommand(const std::vector<std::string>& args)
{
    if (args.size() != 2 && args.size() != 3)
        return CliFail("usage: print-pdf IN.pst OUT.pdf [PAPER]");
    const std::optional<QPageSize> paper = PaperNamed(args.size() == 3 ? args[2] : "A4");
    if (!paper)
        return CliFail("用紙の大きさが分かりません: " + args[2]);
    StderrMessageService messages;
    BatchCard batch;
    std::string error;
    if (!BuildBatchCard(args[0], batch, error))
        return CliFail(error);

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(args[1]));
    printer.setPageLayout(QPageLayout(*paper, QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter));
    if (OnPrint(printer, batch.Slots(), batch.card, batch.rcCard) == 0)
        return CliFail("PDFファイルに印刷できません: " + args[1]);
    return 0;
}

const bool registered = RegisterCliCommand("print-pdf", {"IN.pst OUT.pdf [PAPER]", PrintPdfCommand});

} // namespace
