// The card view's move drag snapping to guides, and what it draws over the card: the guides of
// the drag and a mark around texts that leave the card area.
#include "editor/CHagiroView.h"

#include <QPainter>

namespace {

const QColor kGuideColour(230, 0, 160);
const QColor kOutsideMarkColour(230, 0, 0);
// Pixels of the screen within which a dragged edge or centre snaps to a guide.
constexpr int kSnapPixels = 4;

QRect FromRect(const RECT& rect)
{
    return QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1));
}

}  // namespace

SnapItem CHagiroView::DraggedItem() const
{
    switch (m_press.hitKind) {
    case HIT_IMAGE: return {SnapItemKind::Picture, m_press.index};
    case HIT_SENDER: return {SnapItemKind::Sender, m_press.index};
    case HIT_STAMP: return {SnapItemKind::Stamp, m_press.index};
    default: return {SnapItemKind::Text, m_press.index};
    }
}

int CHagiroView::SnapTolerance() const
{
    return (kSnapPixels * CardViewTransform::kFullSize + m_zoomPercent - 1) / m_zoomPercent;
}

QPoint CHagiroView::DragStep(const QPoint& point)
{
    const QRect now = ItemBounds(Card(), Items(), DraggedItem());
    const QPoint step = point - m_press.last;
    m_press.guides.clear();
    m_press.stepFrom = now.topLeft();
    m_press.stepIntended = m_press.intended + step;
    if (now.isEmpty() || !m_press.snap)
        return m_press.stepIntended - now.topLeft();
    const QRect intended(m_press.stepIntended, now.size());
    const SnapResult snapped =
        SnapMove(intended, QPoint(0, 0), SnapTargetsOf(Card(), Items(), CardRect(), {DraggedItem()}), SnapTolerance());
    m_press.guides = snapped.guides;
    return m_press.stepIntended + snapped.delta - now.topLeft();
}

void CHagiroView::TakeDragStep(QPoint step)
{
    // A step the card refused leaves the item, and where it would be, as they were.
    const QRect now = ItemBounds(Card(), Items(), DraggedItem());
    if (now.topLeft() == m_press.stepFrom + step)
        m_press.intended = m_press.stepIntended;
    else
        m_press.guides.clear();
}

QRegion CHagiroView::GuideArea(const std::vector<SnapGuide>& guides) const
{
    QRegion area;
    const QRect card = CardRect();
    for (const SnapGuide& guide : guides) {
        if (guide.orientation == Qt::Vertical)
            area += QRect(guide.position - 1, card.top(), 3, card.height());
        else
            area += QRect(card.left(), guide.position - 1, card.width(), 3);
    }
    return area;
}

void CHagiroView::DrawOverlays(QPainter& painter) const
{
    painter.save();
    const QRect card = CardRect();
    // Cosmetic pens: one pixel of the screen at any zoom.
    QPen guidePen(kGuideColour, 0);
    painter.setPen(guidePen);
    for (const SnapGuide& guide : m_press.guides) {
        if (guide.orientation == Qt::Vertical)
            painter.drawLine(QPointF(guide.position, card.top()), QPointF(guide.position, card.bottom()));
        else
            painter.drawLine(QPointF(card.left(), guide.position), QPointF(card.right(), guide.position));
    }
    QPen outsidePen(kOutsideMarkColour, 0, Qt::DashLine);
    painter.setPen(outsidePen);
    painter.setBrush(Qt::NoBrush);
    const CHagiroDoc& doc = Card();
    for (int slot = 0; slot < kTextSlotCount; ++slot) {
        const CClptext* text = m_session->Text(slot);
        if (doc.m_nTextState[static_cast<size_t>(slot)] != 1 || !text)
            continue;
        const QRect frame = FromRect(text->m_rcFrame);
        if (!card.contains(frame))
            painter.drawRect(frame);
    }
    if (doc.m_nToolMode == TOOL_MOVE) {
        painter.setPen(QPen(kGuideColour, 0));
        painter.setBrush(Qt::white);
        for (const QRect& handle : WrapHandles()) {
            if (!handle.isEmpty())
                painter.drawRect(handle);
        }
    }
    painter.restore();
}
