#include "platform/MdiArrangement.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <cmath>

namespace {

QList<QMdiSubWindow*> ArrangedWindows(QMdiArea& area)
{
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : area.subWindowList(QMdiArea::CreationOrder))
        if (window->isVisible() && !window->isMinimized())
            windows.append(window);
    return windows;
}

void Place(QMdiArea& area, bool sideBySide)
{
    const QList<QMdiSubWindow*> windows = ArrangedWindows(area);
    const std::vector<QRect> rects = TileRects(area.viewport()->rect(), static_cast<int>(windows.size()), sideBySide);
    for (qsizetype i = 0; i < windows.size(); ++i) {
        if (windows[i]->isMaximized())
            windows[i]->showNormal();
        windows[i]->setGeometry(rects[static_cast<size_t>(i)]);
    }
}

} // namespace

std::vector<QRect> TileRects(const QRect& area, int count, bool sideBySide)
{
    std::vector<QRect> rects;
    if (count <= 0)
        return rects;
    const int lines = count <= 3 ? count : static_cast<int>(std::sqrt(static_cast<double>(count)));
    const int along = sideBySide ? area.width() : area.height();
    const int across = sideBySide ? area.height() : area.width();
    int placed = 0;
    for (int line = 0; line < lines; ++line) {
        const int inLine = count / lines + (line >= lines - count % lines ? 1 : 0);
        const int start = along * line / lines;
        const int end = along * (line + 1) / lines;
        for (int k = 0; k < inLine; ++k, ++placed) {
            const int from = across * k / inLine;
            const int to = across * (k + 1) / inLine;
            rects.push_back(sideBySide ? QRect(area.left() + start, area.top() + from, end - start, to - from)
                                       : QRect(area.left() + from, area.top() + start, to - from, end - start));
        }
    }
    return rects;
}

void TileSideBySide(QMdiArea& area) { Place(area, true); }

void TileOneAboveOther(QMdiArea& area) { Place(area, false); }

void CascadeWindows(QMdiArea& area) { area.cascadeSubWindows(); }
