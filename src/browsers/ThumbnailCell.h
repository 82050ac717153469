#pragma once
// One cell of the image browser's grid: its box, the raised frame around it, the picture scaled
// into it and the two captions under it.

#include <QImage>
#include <QSize>
#include <QString>

#include <string>

#include "imaging/ColorRef.h"
#include "imaging/Geometry.h"

class QFontMetrics;
class QPainter;

// The cell pitch; each cell is a 100 x 100 box after a 10-unit gap on its left and top.
constexpr int kThumbnailPitch = 110;
constexpr COLORREF kThumbnailFrameColor = RGB(192, 192, 192);
constexpr COLORREF kThumbnailNameColor = RGB(0, 0, 255);
constexpr COLORREF kThumbnailSizeColor = RGB(128, 0, 0);

// A picture ready for its cell: the shown pixels already at the drawn size (transparent where
// the mask hides the picture) and the picture's natural size for the caption.
struct ThumbnailPicture {
    int loaded = 0;  // 1 when the file was read
    int width = 0;
    int height = 0;
    QImage shown;  // null when nothing is to be drawn
};

// The size a width x height picture is drawn at in a cell of the given pitch: scaled by the
// smaller of (pitch - 20) / width and (pitch - 45) / height, both single-precision ratios, so
// small pictures are enlarged; the products are truncated. A 100 x 100 picture is drawn
// 64 x 64: 65 / 100 in single precision is a little below 0.65.
QSize ThumbnailDrawSize(int width, int height, int pitch);

// The cell box of column x and row y.
RECT ThumbnailCellBox(int pitch, int column, int row);

// The file name as a cell of the given pitch shows it: cut to the cell's width with an ellipsis
// when longer (the browser shows the whole name as a tool tip).
QString ThumbnailCaption(const QFontMetrics& metrics, const QString& fileName, int pitch);

// Draws the cell of column x, row y on the canvas: the raised frame of the frame colour, the
// picture at (left + 5, top + 6) when it was read, the file name in blue (its caption above) and
// "W x H" in dark red under it, in the painter's current font. Returns the cell box.
RECT DrawThumbnail(QPainter& canvas, const ThumbnailPicture& picture, const QString& fileName, int pitch, int column,
                   int row, COLORREF frameColor);

// What the browser keeps of each listed picture once its cell has its place: the small picture
// it shows, no more.
struct ThumbnailClip {
    std::string m_strFileName;  // the file name without folder, as the file system spells it
    RECT m_rcCell{};  // the cell box on the canvas; empty while the picture has no cell
    int m_bLoaded = 0;  // 1 when the picture was read and drawn
    int m_nWidth = 0;  // natural size
    int m_nHeight = 0;
    QImage m_shown;  // the shown pixels at the drawn size (device pixels)
};
