#pragma once
// The tool bar's button images, drawn here at 16 x 15 pixels and again at twice the size for
// high-density screens.

#include <QIcon>
#include <QImage>

inline constexpr int kToolButtonWidth = 16;
inline constexpr int kToolButtonHeight = 15;

// The image of a button at the given scale (1 or 2); transparent where nothing is drawn.
QImage ToolBarImage(int commandId, int scale);
QIcon ToolBarIcon(int commandId);
