#pragma once
// The 36 images of the text browser's tree, 16 x 16 each, drawn in code (indices: TextTreeNode.h).

#include <QImage>

inline constexpr int kTextTreeImageSize = 16;

// The strip of all 36 images side by side, 576 x 16.
QImage TextTreeImageStrip();

// One image of the strip; an empty image for an index outside it.
QImage TextTreeImageAt(int index);
