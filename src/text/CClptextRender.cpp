// Turning a text block into an 8-bit picture for the card export.

#include <QImage>
#include <QPainter>

#include "imaging/DibPalette.h"
#include "imaging/DibTextCanvas.h"
#include "model/ClipMessage.h"
#include "text/CClptext.h"
#include "text/TextPicture.h"

namespace {

// The signal colours the block is drawn in before its pixels are classified.
constexpr COLORREF kSignalText = RGB(0, 0, 0);
constexpr COLORREF kSignalShadow = RGB(255, 0, 0);
constexpr COLORREF kSignalOutline = RGB(0, 0, 255);

// Grows the frame by the shadow offset on the side the shadow falls.
RECT GrowByShadow(RECT frame, POINT offset)
{
    // The offset is signed: (-5, 8) moves left out by 5 and bottom down by 8. A zero takes the
    // else branch and changes nothing.
    if (offset.x > 0)
        frame.right += offset.x;
    else
        frame.left += offset.x;
    if (offset.y > 0)
        frame.bottom += offset.y;
    else
        frame.top += offset.y;
    return frame;
}

}  // namespace

// Draws the block through DrawToBitmap in the signal colours on a white canvas, then lets
// MapRenderedPixels turn those pixels into the 8-bit picture. Every early return comes before
// m_rcFrame is assigned, so a failed call leaves the frame as it was.
DibBlock CClptext::RenderToDib()
{
    m_rcFrameSave = m_rcFrame;
    // The outline may reach past the cells: the picture takes it in around the frame.
    RECT area = PictureFrame(m_rcFrame);
    if (m_bShadow == 1)
        area = GrowByShadow(area, ShadowOffset(m_nShadowAngle, m_nShadowDist));

    int width = area.right - area.left;
    int height = area.bottom - area.top;
    // A picture that is too large is cut at the right and bottom, not scaled: 900 x 700 becomes
    // 800 x 600, reported once even when both sides exceed the limit.
    if (width > kMaxPictureWidth || height > kMaxPictureHeight) {
        ReportClipMessage(ClipMessage::TextTooLarge);
        if (width > kMaxPictureWidth) {
            width = kMaxPictureWidth;
            m_rcFrameSave.right = m_rcFrameSave.left + kMaxPictureWidth;
        }
        if (height > kMaxPictureHeight) {
            height = kMaxPictureHeight;
            m_rcFrameSave.bottom = m_rcFrameSave.top + kMaxPictureHeight;
        }
    }
    if (width <= 0 || height <= 0)
        return {};

    const COLORREF frameColor = RGB(m_pWaku->m_byRed, m_pWaku->m_byGreen, m_pWaku->m_byBlue);
    DibBlock picture = DibNewTextCanvas(width, height, m_crText, m_crBack, m_crShadow, frameColor);
    if (picture.IsNull())
        return {};
    CPalette palette;
    if (DibCreatePalette(picture, palette) == 0)
        return {};

    QImage rendered(width, height, QImage::Format_RGB32);
    if (rendered.isNull())
        return {};
    rendered.fill(Qt::white);

    // DrawToBitmap places the text by m_rcRender, so the text rectangle is moved to put the area's
    // top-left corner at (0, 0); text at 50 in an area starting at 43 lands at 7.
    m_rcRender = {m_rcText.left - area.left, m_rcText.top - area.top, m_rcText.right - area.left,
                  m_rcText.bottom - area.top};
    // The drawing passes read their colours from the members, so the real ones are set aside here
    // and must be put back before anything else uses the block.
    const COLORREF textColor = m_crText;
    const COLORREF shadowColor = m_crShadow;
    const TextExtras extras = m_extras;
    m_crText = kSignalText;
    m_crShadow = kSignalShadow;
    m_extras.outlineRed = GetRValue(kSignalOutline);
    m_extras.outlineGreen = GetGValue(kSignalOutline);
    m_extras.outlineBlue = GetBValue(kSignalOutline);
    {
        // The inner scope ends the painter before the image is read below.
        QPainter painter(&rendered);
        DrawToBitmap(painter);
    }
    m_crText = textColor;
    m_crShadow = shadowColor;
    m_extras = extras;

    // This has to follow the restoring of m_crText and m_crShadow, or the signal colours would be
    // passed as the real ones.
    MapRenderedPixels(rendered, picture,
                      {m_crText, m_crShadow, RGB(extras.outlineRed, extras.outlineGreen, extras.outlineBlue)});
    // DrawToBitmap leaves the frame box out, so it is painted straight into the 8-bit picture;
    // type 0 has no box.
    if (m_pWaku->m_nType != 0)
        PaintFrameIntoDib(picture, m_pWaku->m_nType, m_pWaku->m_nBevelWidth, m_pWaku->m_byRed, m_pWaku->m_byGreen,
                          m_pWaku->m_byBlue, palette);
    m_rcFrame = m_rcFrameSave;
    return picture;
}
