// A pattern written straight into an export's picture is the same pixels the painter draws when it
// must copy the pattern itself (a window, a clip), and it stays inside its area.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "design/WagaraKinds.h"
#include "design/WagaraPainter.h"

namespace {

constexpr double kPxPerMm = 300 / 25.4;
constexpr QRgb kPaper = 0xff102030;

struct Drawn {
    QImage written;  // by the rows written into the picture
    QImage copied;  // by the painter's copies (a clip around the whole picture makes it copy)
};

Drawn DrawBoth(const WagaraLook& look, const QRectF& area, QPointF origin)
{
    Drawn drawn{QImage(420, 380, QImage::Format_RGB32), QImage(420, 380, QImage::Format_RGB32)};
    for (QImage* image : {&drawn.written, &drawn.copied}) {
        image->fill(kPaper);
        QPainter painter(image);
        if (image == &drawn.copied)
            painter.setClipRect(image->rect());
        PaintWagara(painter, look, area, {origin, kPxPerMm});
    }
    return drawn;
}

TEST(WagaraPixelsTest, WrittenRowsAreThePaintersCopiesForEveryPattern)
{
    const QRectF area(17, 9, 380, 350);
    for (const WagaraKindRow& row : WagaraKindTable()) {
        const Drawn drawn = DrawBoth(DefaultWagaraLook(row.kind), area, QPointF(203.37, 171.81));
        EXPECT_EQ(drawn.written, drawn.copied) << row.id;
        // Nothing outside the area: the paper's colour to its left and under it.
        EXPECT_EQ(drawn.written.pixel(16, 100), kPaper) << row.id;
        EXPECT_EQ(drawn.written.pixel(100, 359), kPaper) << row.id;
        EXPECT_NE(drawn.written.pixel(17, 9), kPaper) << row.id;
        EXPECT_NE(drawn.written.pixel(396, 358), kPaper) << row.id;
    }
}

}  // namespace
