#pragma once
// Pages printed to PDF and read back with poppler's pdftoppm, and the ink found in them, in
// millimetres on the page.

#include <QImage>
#include <QRectF>
#include <QString>

#include <cstdlib>
#include <string>

namespace pdf_ink {

constexpr int kDpi = 600;
constexpr double kPixelsPerMm = kDpi / 25.4;

// Page `page` (from 1) of the PDF at kDpi, in grey.
inline QImage RenderPage(const QString& pdf, int page = 1)
{
    const QString stem = pdf + QStringLiteral("-p") + QString::number(page);
    const std::string command = "pdftoppm -r " + std::to_string(kDpi) + " -gray -png -singlefile -f " +
                                std::to_string(page) + " -l " + std::to_string(page) + " '" + pdf.toStdString() +
                                "' '" + stem.toStdString() + "'";
    if (std::system(command.c_str()) != 0)
        return {};
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
}

// The box around the ink (pixels darker than mid grey) inside `area`; empty when there is none.
inline QRectF InkIn(const QImage& page, const QRectF& areaMm)
{
    const int left = std::max(0, static_cast<int>(areaMm.left() * kPixelsPerMm));
    const int top = std::max(0, static_cast<int>(areaMm.top() * kPixelsPerMm));
    const int right = std::min(page.width() - 1, static_cast<int>(areaMm.right() * kPixelsPerMm));
    const int bottom = std::min(page.height() - 1, static_cast<int>(areaMm.bottom() * kPixelsPerMm));
    int inkLeft = right + 1, inkTop = bottom + 1, inkRight = -1, inkBottom = -1;
    for (int y = top; y <= bottom; ++y) {
        const uchar* row = page.constScanLine(y);
        for (int x = left; x <= right; ++x) {
            if (row[x] < 128) {
                inkLeft = std::min(inkLeft, x);
                inkRight = std::max(inkRight, x);
                inkTop = std::min(inkTop, y);
                inkBottom = std::max(inkBottom, y);
            }
        }
    }
    if (inkRight < 0)
        return {};
    return QRectF(inkLeft / kPixelsPerMm, inkTop / kPixelsPerMm, (inkRight - inkLeft + 1) / kPixelsPerMm,
                  (inkBottom - inkTop + 1) / kPixelsPerMm);
}

}  // namespace pdf_ink
