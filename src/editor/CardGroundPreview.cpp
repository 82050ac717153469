/*
 * Draws a scaled card into a widget or an image, with a trial ground written into the widget's own
 * CHagiroDoc. SetGround stores the look, writes it into that document and schedules a repaint;
 * paintEvent and Grab then share PaintInto, so both show the same drawing. The CardItems are held
 * by reference and must outlive the widget.
 */
#include "editor/CardGroundPreview.h"

#include <QPainter>

#include <algorithm>

#include "card/CardBackground.h"
#include "card/CardItems.h"
#include "design/GroundBlock.h"

namespace {

constexpr int kPreviewLong = 330;

}  // namespace

CardGroundPreview::CardGroundPreview(const CHagiroDoc& card, const CardItems& items, QWidget* parent)
    : QWidget(parent), m_card(card), m_items(items)
{
    // The card as it is, without any item's frame.
    m_card.m_nToolMode = TOOL_DISPLAY;
    setMinimumSize(sizeHint() / 2);
}

void CardGroundPreview::SetGround(const GroundLook& ground)
{
    m_ground = ground;
    WriteCardGround(m_card, ground);
    update();
}

QSize CardGroundPreview::sizeHint() const
{
    const QSize scroll = CardGeometryFor(m_card.Orientation()).scrollSize;
    // Scales the longer side to kPreviewLong: a scroll size of 660 x 440 gives k = 0.5 and a hint
    // of 330 x 220.
    const double k = static_cast<double>(kPreviewLong) / std::max(scroll.width(), scroll.height());
    return QSize(static_cast<int>(scroll.width() * k), static_cast<int>(scroll.height() * k));
}

void CardGroundPreview::PaintInto(QPainter& painter, QSize size) const
{
    const QSize scroll = CardGeometryFor(m_card.Orientation()).scrollSize;
    const double k = std::min(static_cast<double>(size.width()) / scroll.width(),
                              static_cast<double>(size.height()) / scroll.height());
    // The smaller ratio keeps the whole card visible and this centres it: 600 x 400 in 300 x 300
    // gives k = 0.5 and a shift of 50 pixels down. The shift is in widget pixels, so it must come
    // before the scale.
    painter.translate((size.width() - scroll.width() * k) / 2, (size.height() - scroll.height() * k) / 2);
    painter.scale(k, k);
    m_items.PaintCard(painter, m_card);
}

void CardGroundPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    PaintInto(painter, size());
}

QImage CardGroundPreview::Grab() const
{
    // A widget with an empty size would give a null image that cannot be painted on, so the hint
    // is used instead.
    QImage image(size().isEmpty() ? sizeHint() : size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintInto(painter, image.size());
    return image;
}
