#pragma once
// The words of a PDF as poppler's pdftotext -bbox finds them, each with its box in millimetres
// from its page's top-left corner.

#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <vector>

namespace pdf_words {

constexpr double kMmPerPoint = 25.4 / 72;

struct PdfWord {
    QString text;
    QRectF boxMm;
};

inline QString OutputOf(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The words of every page, in order.
inline std::vector<std::vector<PdfWord>> WordsByPage(const QString& pdf)
{
    const QString html = OutputOf(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    std::vector<std::vector<PdfWord>> pages;
    for (const QString& page : html.split(QStringLiteral("<page "), Qt::SkipEmptyParts).mid(1)) {
        pages.emplace_back();
        for (auto match = word.globalMatch(page); match.hasNext();) {
            const QRegularExpressionMatch found = match.next();
            const QPointF topLeft(found.captured(1).toDouble(), found.captured(2).toDouble());
            const QPointF bottomRight(found.captured(3).toDouble(), found.captured(4).toDouble());
            pages.back().push_back({found.captured(5), QRectF(topLeft * kMmPerPoint, bottomRight * kMmPerPoint)});
        }
    }
    return pages;
}

}  // namespace pdf_words
