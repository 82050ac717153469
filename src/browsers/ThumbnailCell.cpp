/*
 * Lays out and paints one cell of the thumbnail grid. ThumbnailCellBox turns a column and row into
 * a box, and DrawThumbnail fills that box with the frame first, then the picture and the two
 * captions on top. The picture must arrive already scaled to ThumbnailDrawSize, because it is
 * drawn here without further fitting.
 */
#include "browsers/ThumbnailCell.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

#include "model/CWaku.h"
#include "text/WakuPainter.h"

namespace {

constexpr int kCellGap = 10;
constexpr int kFrameWidth = 3;
constexpr int kPictureLeft = 5;
constexpr int kPictureTop = 6;
// This and kSizeAbove run from the box's bottom up to the top of a caption: with the bottom at 110
// the name starts at 78 and the size at 94.
constexpr int kNameAbove = 32;
constexpr int kSizeAbove = 16;

QColor ColorOf(COLORREF color)
{
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

// Writes text with its top at y, as a text output call aligned to the top does.
void TextOutTop(QPainter& painter, int x, int y, const QString& text, COLORREF color)
{
    painter.setPen(ColorOf(color));
    // drawText places the baseline, so the ascent is added to bring the top of the text to y.
    painter.drawText(QPoint(x, y + QFontMetrics(painter.font()).ascent()), text);
}

}  // namespace

QSize ThumbnailDrawSize(int width, int height, int pitch)
{
    if (width <= 0 || height <= 0)
        return {};
    const float widthRatio = static_cast<float>(pitch - 20) / static_cast<float>(width);
    const float heightRatio = static_cast<float>(pitch - 45) / static_cast<float>(height);
    const double scale = std::min(widthRatio, heightRatio);
    // Truncation shows in the result: 200 x 100 at pitch 110 scales by 0.45, just below that in
    // single precision, and gives 89 x 44. A very long picture can end with a side of 0, which
    // makes the size empty.
    return QSize(static_cast<int>(width * scale), static_cast<int>(height * scale));
}

RECT ThumbnailCellBox(int pitch, int column, int row)
{
    // At pitch 110 column 1 runs from 120 to 220, leaving the 10-unit gap after column 0.
    const int left = pitch * column + kCellGap;
    const int top = pitch * row + kCellGap;
    return RECT{left, top, left + pitch - kCellGap, top + pitch - kCellGap};
}

QString ThumbnailCaption(const QFontMetrics& metrics, const QString& fileName, int pitch)
{
    // From the picture's left edge to the inside of the cell's right bevel.
    const int room = pitch - kCellGap - kPictureLeft - kFrameWidth - 1;
    // At pitch 110 the room is 110 - 10 - 5 - 3 - 1 = 91 pixels.
    return metrics.elidedText(fileName, Qt::ElideRight, room);
}

RECT DrawThumbnail(QPainter& canvas, const ThumbnailPicture& picture, const QString& fileName, int pitch, int column,
                   int row, COLORREF frameColor)
{
    const RECT box = ThumbnailCellBox(pitch, column, row);
    CWaku frame;
    frame.Init(CWaku::kRaised, kFrameWidth, GetRValue(frameColor), GetGValue(frameColor), GetBValue(frameColor));
    WakuDrawCell(canvas, frame, box.left, box.top, box.right, box.bottom);

    if (picture.loaded == 1 && !picture.shown.isNull())
        canvas.drawImage(QPoint(box.left + kPictureLeft, box.top + kPictureTop), picture.shown);

    TextOutTop(canvas, box.left + kPictureLeft, box.bottom - kNameAbove,
               ThumbnailCaption(QFontMetrics(canvas.font()), fileName, pitch), kThumbnailNameColor);
    // Written for a picture that was not read as well; with its default fields the caption is "0 x
    // 0".
    TextOutTop(canvas, box.left + kPictureLeft, box.bottom - kSizeAbove,
               QStringLiteral("%1 x %2").arg(picture.width).arg(picture.height), kThumbnailSizeColor);
    return box;
}
