/*
 * Wraps layout items into rows. One routine, DoLayout(), serves both heightForWidth(), which only
 * measures, and setGeometry(), which also moves the items, so the height announced for a width
 * matches the rows then made. The layout owns its items until takeAt() hands one back, and empty
 * items (hidden widgets, for example) take no room.
 */
#include "editor/FlowLayout.h"

#include <QWidget>

#include <algorithm>

FlowLayout::FlowLayout(QWidget* parent, int spacing) : QLayout(parent), m_spacing(spacing)
{}

FlowLayout::~FlowLayout() = default;

void FlowLayout::addItem(QLayoutItem* item)
{
    m_items.emplace_back(item);
}

int FlowLayout::count() const
{
    return static_cast<int>(m_items.size());
}

QLayoutItem* FlowLayout::itemAt(int index) const
{
    return index >= 0 && index < count() ? m_items[static_cast<size_t>(index)].get() : nullptr;
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= count())
        return nullptr;
    // Released before the erase, which would otherwise delete the item the caller is about to own.
    QLayoutItem* item = m_items[static_cast<size_t>(index)].release();
    m_items.erase(m_items.begin() + index);
    return item;
}

int FlowLayout::heightForWidth(int width) const
{
    // The height of 0 does no harm, since DoLayout() breaks rows by width alone.
    return DoLayout(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::sizeHint() const
{
    // One row when there is room for it.
    int width = 0;
    int height = 0;
    for (const auto& item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        // Spacing goes between items, not before the first: widths 40 and 30 with a spacing of 6
        // give 76.
        width += (width > 0 ? m_spacing : 0) + hint.width();
        height = std::max(height, hint.height());
    }
    const QMargins margins = contentsMargins();
    return QSize(width + margins.left() + margins.right(), height + margins.top() + margins.bottom());
}

QSize FlowLayout::minimumSize() const
{
    // The widest single item as it is placed (a wrapping item at its narrowest): every narrower
    // width would cut it.
    QSize size;
    for (const auto& item : m_items)
        if (!item->isEmpty())
            size = size.expandedTo(item->hasHeightForWidth() ? item->minimumSize()
                                                             : item->sizeHint().boundedTo(item->maximumSize()));
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    DoLayout(rect, true);
}

int FlowLayout::DoLayout(const QRect& rect, bool place) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    int x = area.x();
    int y = area.y();
    int rowHeight = 0;
    for (const auto& item : m_items) {
        if (item->isEmpty())
            continue;
        QSize size = item->sizeHint().boundedTo(item->maximumSize());
        // An item that wraps its own content (a group of controls) narrows to the row.
        if (size.width() > area.width() && item->hasHeightForWidth()) {
            // Never below the item's own minimum, even if it then sticks out of the row. The
            // height is asked again because a narrower item usually grows taller.
            size.setWidth(std::max(area.width(), item->minimumSize().width()));
            size.setHeight(item->heightForWidth(size.width()));
        }
        // The first item of a row stays there however wide it is, or an empty row would come
        // before it. QRect::right() is the last pixel inside, hence the + 1: in an area from 0 to
        // 99, an item at x = 60 fits when 40 wide and wraps at 41.
        if (x > area.x() && x + size.width() > area.right() + 1) {
            x = area.x();
            y += rowHeight + m_spacing;
            rowHeight = 0;
        }
        if (place)
            item->setGeometry(QRect(QPoint(x, y), size));
        x += size.width() + m_spacing;
        rowHeight = std::max(rowHeight, size.height());
    }
    const QMargins margins = contentsMargins();
    // The top margin is already in y. With margins of 9, a spacing of 6 and two rows 20 high, y is
    // 35 and the result is 35 + 20 + 9 = 64.
    return y + rowHeight - rect.y() + margins.bottom();
}
