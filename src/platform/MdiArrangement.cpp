/*
 * Works out tile rectangles with plain integer arithmetic and applies them to the MDI area's
 * windows. Each window carries its place in the row as a dynamic property: unnumbered windows get
 * one first, then the visible, unminimised ones are sorted by it and the rectangles are handed out
 * in that order. A maximised window is restored before it is placed. Cascading is left to Qt and
 * does not use the places.
 */
#include "platform/MdiArrangement.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>
#include <cmath>

namespace {

const char* const kPlaceProperty = "hagiroArrangementPlace";

// Gives every window without a place the next free one, in the order they were made.
void NumberNewWindows(QMdiArea& area)
{
    // Hidden and minimised windows are numbered too, and next starts one past the highest place in
    // use: with places 0 and 2 taken, a new window gets 3, not 1.
    const QList<QMdiSubWindow*> all = area.subWindowList(QMdiArea::CreationOrder);
    int next = 0;
    for (const QMdiSubWindow* window : all)
        if (window->property(kPlaceProperty).isValid())
            next = std::max(next, window->property(kPlaceProperty).toInt() + 1);
    for (QMdiSubWindow* window : all)
        if (!window->property(kPlaceProperty).isValid())
            window->setProperty(kPlaceProperty, next++);
}

QList<QMdiSubWindow*> ArrangedWindows(QMdiArea& area)
{
    NumberNewWindows(area);
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : area.subWindowList(QMdiArea::CreationOrder))
        if (window->isVisible() && !window->isMinimized())
            windows.append(window);
    // Two windows may hold the same place after SetArrangementPlace; the stable sort then keeps
    // them in creation order.
    std::stable_sort(windows.begin(), windows.end(), [](const QMdiSubWindow* a, const QMdiSubWindow* b) {
        return a->property(kPlaceProperty).toInt() < b->property(kPlaceProperty).toInt();
    });
    return windows;
}

// Needs at least one rectangle per window; both callers ask for exactly windows.size().
void PlaceAt(const QList<QMdiSubWindow*>& windows, const std::vector<QRect>& rects)
{
    for (qsizetype i = 0; i < windows.size(); ++i) {
        if (windows[i]->isMaximized())
            windows[i]->showNormal();
        windows[i]->setGeometry(rects[static_cast<size_t>(i)]);
    }
}

void Place(QMdiArea& area, bool sideBySide)
{
    const QList<QMdiSubWindow*> windows = ArrangedWindows(area);
    PlaceAt(windows, TileRects(area.viewport()->rect(), static_cast<int>(windows.size()), sideBySide));
}

}  // namespace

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
        // Both edges come from the full length instead of adding up a rounded width, so tiles meet
        // without gaps and the last one reaches the edge: 100 over 3 lines cuts at 33, 66 and 100.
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

std::vector<QRect> TileRectsShowingWhole(const QRect& area, int count, int whole, const QSize& wholeSize)
{
    std::vector<QRect> rects = TileRects(area, count, true);
    // A whole of -1 means the window is not among the arranged ones.
    if (count > 3 || whole < 0 || whole >= count)
        return rects;
    const QRect& equal = rects[static_cast<size_t>(whole)];
    const int others = count - 1;
    const int widest = area.width() - others * kNarrowestTileWidth;
    // With three windows in 900, equal columns are 300 and widest is 660; a wish for 500 is
    // granted and the others get 200 each. A single window already has the full width, so it
    // returns below before anything is divided by others, which is 0.
    const int width = std::max(equal.width(), std::min(wholeSize.width(), widest));
    if (width == equal.width())
        return rects;
    // The whole window takes its width; the others share what is left, in their order.
    const int rest = area.width() - width;
    int x = area.left();
    int other = 0;
    for (int i = 0; i < count; ++i) {
        // Differences of running shares, so the other columns add up to exactly rest.
        const int w = i == whole ? width : rest * (other + 1) / others - rest * other / others;
        if (i != whole)
            ++other;
        rects[static_cast<size_t>(i)] = QRect(x, area.top(), w, area.height());
        x += w;
    }
    return rects;
}

// Null gives -1, which SetArrangementPlace ignores, so the result can be handed on unchecked.
int ArrangementPlace(QMdiArea& area, const QMdiSubWindow* window)
{
    NumberNewWindows(area);
    return window ? window->property(kPlaceProperty).toInt() : -1;
}

void SetArrangementPlace(QMdiSubWindow* window, int place)
{
    if (window && place >= 0)
        window->setProperty(kPlaceProperty, place);
}

void TileSideBySide(QMdiArea& area)
{
    Place(area, true);
}

void TileSideBySideShowingWhole(QMdiArea& area, const QMdiSubWindow* window)
{
    const QList<QMdiSubWindow*> windows = ArrangedWindows(area);
    const int whole = static_cast<int>(windows.indexOf(window));
    const QSize wanted = window ? window->sizeHint() : QSize();
    PlaceAt(windows, TileRectsShowingWhole(area.viewport()->rect(), static_cast<int>(windows.size()), whole, wanted));
}

void TileOneAboveOther(QMdiArea& area)
{
    Place(area, false);
}

void CascadeWindows(QMdiArea& area)
{
    area.cascadeSubWindows();
}
