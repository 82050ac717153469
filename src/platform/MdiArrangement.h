#pragma once
// The arrangements of the Window menu over the MDI area's windows. Minimised windows keep their
// place; a maximised window is restored first, as the desktop's own tiling does.

#include <QRect>
#include <vector>

class QMdiArea;

// Rectangles for count windows in the area: columns side by side (vertical tiling) or rows one
// above the other (horizontal tiling). Up to three windows share one row or column; more make a
// grid whose later columns (rows) take the extra windows.
std::vector<QRect> TileRects(const QRect& area, int count, bool sideBySide);

void TileSideBySide(QMdiArea& area);
void TileOneAboveOther(QMdiArea& area);
void CascadeWindows(QMdiArea& area);
