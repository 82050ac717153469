/*
 * Shows a scaled photo and lets the mouse move or redraw a trim rectangle over it. Mouse points go
 * through ToSource into photo pixels, Fitted shapes the result to the aspect and the photo, and
 * only painting goes back through ToCanvas. A press sets the anchor and the kind of drag that
 * later moves depend on, until the release ends it.
 */
#include "editor/TrimCanvas.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

const QColor kShade(0, 0, 0, 140);

}  // namespace

// The trim starts as the whole photo; Bounds reads m_source, which must stay declared before
// m_trim.
TrimCanvas::TrimCanvas(const QImage& shown, const QSize& sourceSize, QWidget* parent)
    : QWidget(parent), m_shown(shown), m_source(sourceSize), m_trim(Bounds())
{
    setFixedSize(m_shown.size());
    setCursor(Qt::CrossCursor);
}

// With a 4000 pixel wide photo shown 800 wide, x 1000 becomes 200.
QPoint TrimCanvas::ToCanvas(const QPoint& source) const
{
    return {static_cast<int>(std::lround(double(source.x()) * m_shown.width() / m_source.width())),
            static_cast<int>(std::lround(double(source.y()) * m_shown.height() / m_source.height()))};
}

QPoint TrimCanvas::ToSource(const QPoint& canvas) const
{
    const int x = static_cast<int>(std::lround(double(canvas.x()) * m_source.width() / m_shown.width()));
    const int y = static_cast<int>(std::lround(double(canvas.y()) * m_source.height() / m_shown.height()));
    // The full width and height are allowed, as a point may be the edge just past the last pixel.
    // Drags beyond the canvas stop there.
    return {std::clamp(x, 0, m_source.width()), std::clamp(y, 0, m_source.height())};
}

// The rectangle made to the aspect (its width kept, or its height where the width would not fit)
// and kept inside the photo; a drawn rectangle keeps its anchor corner.
QRect TrimCanvas::Fitted(QRect trim, std::optional<QPoint> anchor) const
{
    trim = trim.normalized();
    if (m_aspect) {
        int width = std::max(1, trim.width());
        int height = std::max(1, static_cast<int>(std::lround(width / *m_aspect)));
        // With an anchor the rectangle can only grow away from it, so the room is what lies above
        // or below that point. At aspect 2, a width of 300 wants a height of 150; with room for
        // 100 it becomes 200 by 100.
        const int roomHeight =
            anchor ? (trim.top() < anchor->y() ? anchor->y() : m_source.height() - anchor->y()) : m_source.height();
        if (height > roomHeight) {
            height = std::max(1, roomHeight);
            width = std::max(1, static_cast<int>(std::lround(height * *m_aspect)));
        }
        if (anchor) {
            const int left = trim.left() < anchor->x() ? anchor->x() - width : anchor->x();
            const int top = trim.top() < anchor->y() ? anchor->y() - height : anchor->y();
            trim = QRect(left, top, width, height);
        } else {
            trim = QRect(trim.center().x() - width / 2, trim.center().y() - height / 2, width, height);
        }
    }
    // Size before position: once the size is within the photo, the upper limits of the two moves
    // below cannot be negative.
    trim.setWidth(std::clamp(trim.width(), 1, m_source.width()));
    trim.setHeight(std::clamp(trim.height(), 1, m_source.height()));
    trim.moveLeft(std::clamp(trim.left(), 0, m_source.width() - trim.width()));
    trim.moveTop(std::clamp(trim.top(), 0, m_source.height() - trim.height()));
    return trim;
}

void TrimCanvas::SetTrim(const QRect& trim)
{
    m_trim = Fitted(trim, std::nullopt);
    update();
    emit TrimChanged(m_trim);
}

void TrimCanvas::SetAspect(std::optional<double> aspect)
{
    m_aspect = aspect;
    SetTrim(m_trim);
}

void TrimCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_shown);
    // QRect's bottom right is the last pixel inside. One is added to scale the true edge, then
    // taken off again.
    const QRect shown(ToCanvas(m_trim.topLeft()), ToCanvas(m_trim.bottomRight() + QPoint(1, 1)) - QPoint(1, 1));
    QRegion outside(rect());
    outside -= QRegion(shown);
    painter.setClipRegion(outside);
    painter.fillRect(rect(), kShade);
    painter.setClipping(false);
    painter.setPen(QPen(Qt::white, 1, Qt::DashLine));
    // A one pixel pen draws a rectangle one wider and higher than its size, hence the -1.
    painter.drawRect(shown.adjusted(0, 0, -1, -1));
}

void TrimCanvas::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = ToSource(event->position().toPoint());
    m_anchor = at;
    m_drag = m_trim.contains(at) ? Drag::Move : Drag::Draw;
}

void TrimCanvas::mouseMoveEvent(QMouseEvent* event)
{
    if (m_drag == Drag::None)
        return;
    const QPoint at = ToSource(event->position().toPoint());
    if (m_drag == Drag::Move) {
        m_trim = Fitted(m_trim.translated(at - m_anchor), std::nullopt);
        // The next move is measured from here, even if the photo's edge held the rectangle back.
        m_anchor = at;
    } else if (at.x() != m_anchor.x() && at.y() != m_anchor.y()) {
        // The far side is exclusive: dragging from 100 to 140 covers 100 to 139, a width of 40. A
        // drag with no width or height leaves the old rectangle.
        const QRect drawn(QPoint(std::min(at.x(), m_anchor.x()), std::min(at.y(), m_anchor.y())),
                          QPoint(std::max(at.x(), m_anchor.x()) - 1, std::max(at.y(), m_anchor.y()) - 1));
        m_trim = Fitted(drawn, m_anchor);
    }
    update();
    emit TrimChanged(m_trim);
}

void TrimCanvas::mouseReleaseEvent(QMouseEvent*)
{
    m_drag = Drag::None;
}
