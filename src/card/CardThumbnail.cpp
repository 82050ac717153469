/*
 * Builds its own set of items from a copy of the card, draws them at double size and shrinks the
 * result, so reloading cannot empty slots in the caller's records.
 */
#include "card/CardThumbnail.h"

#include <QPainter>

#include "card/CardBackground.h"
#include "card/CardItems.h"
#include "model/CHagiroDoc.h"

QImage CardThumbnail(const CHagiroDoc& card, const QSize& box)
{
    CHagiroDoc shown = card;
    shown.m_nToolMode = TOOL_DISPLAY;
    const QRect area = CardGeometryFor(shown.Orientation()).cardArea;
    CardItems items;
    items.BuildTextBlocks(shown);
    items.ReloadPictures(shown);
    items.ReplayPictures(shown, nullptr, {area.width(), area.height()});
    // Drawn at twice the card's units, then shrunk, so the small picture keeps fine lines.
    constexpr int kOversample = 2;
    QImage full(area.size() * kOversample, QImage::Format_RGB32);
    full.fill(Qt::white);
    {
        // The inner scope ends the painter before the image is read for shrinking.
        QPainter painter(&full);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.scale(kOversample, kOversample);
        // Coming after the scale, this shift is in card units and brings the area's top left
        // corner to pixel 0,0.
        painter.translate(-area.topLeft());
        painter.setClipRect(area);
        items.Draw(painter, shown, area);
    }
    return full.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
