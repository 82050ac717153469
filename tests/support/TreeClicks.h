#pragma once
// Mouse clicks as a user makes them, sent to a widget's viewport: the events a real mouse
// produces, so the widget's own click and double-click handling runs.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTreeWidget>

namespace test_support {

inline void SendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Opens the item's parents, scrolls it into view and double-clicks its middle.
inline void DoubleClick(QTreeWidget& tree, QTreeWidgetItem* item)
{
    for (QTreeWidgetItem* up = item->parent(); up; up = up->parent())
        up->setExpanded(true);
    tree.scrollToItem(item);
    const QPoint at = tree.visualItemRect(item).center();
    ASSERT_TRUE(tree.viewport()->rect().contains(at));
    SendMouse(tree.viewport(), QEvent::MouseButtonPress, at, Qt::LeftButton);
    SendMouse(tree.viewport(), QEvent::MouseButtonRelease, at, Qt::NoButton);
    SendMouse(tree.viewport(), QEvent::MouseButtonDblClick, at, Qt::LeftButton);
    SendMouse(tree.viewport(), QEvent::MouseButtonRelease, at, Qt::NoButton);
}

}  // namespace test_support
