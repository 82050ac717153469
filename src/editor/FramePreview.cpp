/*
 * Renders a frame edit on a picture by sending it through the card's own clip type: the QImage
 * becomes a CClipDIB2, the edit is applied to it, and the shown result comes back as a QImage. The
 * widget then paints that over a checkerboard. Each Show() starts again from the untouched
 * m_picture, so successive frames do not pile up. A step that fails yields a null result, which
 * Show() turns into a text or an empty label.
 */
#include "editor/FramePreview.h"

#include <QPainter>
#include <QPixmap>

#include "card/ClipDisplay.h"
#include "codecs/RgbaLoader.h"
#include "codecs/RgbaRows.h"
#include "model/CClipDIB2.h"

namespace {

constexpr int kCheckerSquare = 8;

std::unique_ptr<CClipDIB2> ClipOf(const QImage& picture)
{
    // On a little-endian machine ARGB32 lies in memory as blue, green, red, alpha, which is the
    // channel order named in the call below. Its colours are not premultiplied by alpha.
    const QImage rows = picture.convertToFormat(QImage::Format_ARGB32);
    RgbaPicture decoded = PictureFromRgbaRows(rows.constBits(), static_cast<size_t>(rows.bytesPerLine()),
                                              ChannelOrder::Bgra, static_cast<uint32_t>(rows.width()),
                                              static_cast<uint32_t>(rows.height()), rows.hasAlphaChannel());
    LoadedPicture loaded;
    if (!SetFromRgbaPicture(std::move(decoded), kColorModeTrueColor, loaded).Ok())
        return nullptr;
    auto clip = std::make_unique<CClipDIB2>();
    if (!clip->Adopt(std::move(loaded)))
        return nullptr;
    return clip;
}

QImage Checkerboard(QSize size)
{
    QImage board(size, QImage::Format_RGB32);
    board.fill(Qt::white);
    QPainter painter(&board);
    // Odd bands start one square further right: y = 0 begins at x = 0, y = 8 at x = 8, and the
    // grey squares then follow every 16 pixels.
    for (int y = 0; y < size.height(); y += kCheckerSquare)
        for (int x = (y / kCheckerSquare % 2) * kCheckerSquare; x < size.width(); x += 2 * kCheckerSquare)
            painter.fillRect(x, y, kCheckerSquare, kCheckerSquare, QColor(0xdd, 0xdd, 0xdd));
    return board;
}

}  // namespace

QImage FramedPreviewImage(const QImage& picture, const PictureEdit& frame)
{
    if (picture.isNull())
        return {};
    const std::unique_ptr<CClipDIB2> clip = ClipOf(picture);
    if (!clip || !ApplyPictureEdit(*clip, frame, {picture.width(), picture.height()}))
        return {};
    return ClipDisplay::BuildShownImage(*clip, QRect(QPoint(0, 0), picture.size()), picture.size());
}

FramePreview::FramePreview(QImage picture, QWidget* parent) : QLabel(parent), m_picture(std::move(picture))
{
    setFixedSize(kFramePreviewSide, kFramePreviewSide);
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::StyledPanel);
}

void FramePreview::Show(const PictureEdit& frame)
{
    const QImage framed = FramedPreviewImage(m_picture, frame);
    if (framed.isNull()) {
        // Cleared too, so that Shown() does not go on returning the last frame that worked.
        m_shown = {};
        setPixmap({});
        setText(m_picture.isNull() ? QString() : QStringLiteral("この縁は付けられません"));
        return;
    }
    m_shown = Checkerboard(framed.size());
    // The temporary painter ends with this statement, before m_shown is read for the pixmap.
    QPainter(&m_shown).drawImage(0, 0, framed);
    setPixmap(QPixmap::fromImage(m_shown));
}
