#pragma once
// The arrangements of the Window menu over the MDI area's windows. Minimised windows keep their
// place; a maximised window is restored first, as the desktop's own tiling does.

#include <QRect>
#include <vector>

class QMdiArea;
class QMdiSubWindow;
class QSize;

// Rectangles for count windows in the area: columns side by side (vertical tiling) or rows one
// above the other (horizontal tiling). Up to three windows share one row or column; more make a
// grid whose later columns (rows) take the extra windows.
std::vector<QRect> TileRects(const QRect& area, int count, bool sideBySide);

// Side-by-side rectangles where the column of window whole is widened (at the others' expense,
// each keeping at least kNarrowestTileWidth) until it holds wholeSize, so that window shows all
// of its content. Equal columns when they are wide enough already, or for more than three windows.
std::vector<QRect> TileRectsShowingWhole(const QRect& area, int count, int whole, const QSize& wholeSize);
inline constexpr int kNarrowestTileWidth = 120;

// Where a window stands in the arrangements: the order the windows were made in, unless it took
// the place of another (a browser reopened on a new folder stays where the old one stood).
int ArrangementPlace(QMdiArea& area, const QMdiSubWindow* window);
void SetArrangementPlace(QMdiSubWindow* window, int place);

void TileSideBySide(QMdiArea& area);
// Tiles side by side so that window shows its content whole where the area allows.
void TileSideBySideShowingWhole(QMdiArea& area, const QMdiSubWindow* window);
void TileOneAboveOther(QMdiArea& area);
void CascadeWindows(QMdiArea& area);
