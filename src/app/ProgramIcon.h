#pragma once
// The program's icon: a picture postcard with a stamp, a red sun and green hills. The drawing is
// kept once, as shapes on a 32-unit square; the window icon paints them at the sizes the desktop
// asks for, and the installed theme icons (PNG sizes and SVG) are made from the same shapes.

#include <QIcon>
#include <QImage>
#include <QString>

QIcon ProgramIcon();
// The icon painted on a transparent square of size pixels.
QImage ProgramIconImage(int size);
// The icon as an SVG document.
QString ProgramIconSvg();
