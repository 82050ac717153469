#pragma once
// The window side of a CHaikei canvas. The canvas block is made as an 8-bit picture filled with
// the fill colour; what painters draw on afterwards is its screen form, a true-colour image made
// from that block, just as a device bitmap made from the block holds the screen's colours.
// DrawCanvas copies that image unchanged to the top-left corner of a target.

#include <QImage>

#include "imaging/ColorRef.h"
#include "model/CHaikei.h"

class QPainter;

class HaikeiDisplay {
public:
    // CHaikei::CreateCanvas, then the screen image made from the new block; 0 (and the earlier
    // canvas kept) when either cannot be made.
    int CreateCanvas(int width, int height, COLORREF fill);
    // Copies the whole canvas to (0, 0) of the target; 1.
    int DrawCanvas(QPainter& target) const;

    // What the canvas's painter draws into; null until a canvas was made.
    QImage& Image() { return m_image; }
    const QImage& Image() const { return m_image; }
    const CHaikei& Haikei() const { return m_haikei; }

private:
    CHaikei m_haikei;
    QImage m_image;
};

// The screen form of an 8-bit canvas block: each pixel's table colour, top row first. Null when
// the block is not an 8-bit picture whose rows are all there.
QImage CanvasBlockToImage(const DibBlock& block);
